#include "scenes/kit/stagecraft.h"

#include "common/small_widgets.h"
#include "platform/motion/tween.h"
#include "scenes/kit/ui.h"

Ref<Camera> buildMainCamera(Vec2 at, float orthographicSize) {
  Object& object = Scene::create("Main Camera", {at, -10});
  object.tag = "MainCamera";
  const auto camera = object.add<Camera>();
  camera->orthographicSize = orthographicSize;
  return camera;
}

Ref<Fade> buildFade(bool covered) {
  Object& canvas = ui::windowCanvas("FadeCanvas", ui::depth::fade);
  canvas.add<FadeMask>()->color = Color::hex("#000000");
  canvas.add<Control>();
  const auto fade = canvas.add<Fade>();
  fade->cutoutRange = covered ? 1 : 0;
  fade->order = -1000;
  return fade;
}

void buildTouchEffect() {
  // Under the fade, so that a screen that a fade covers shows nothing else: its frame then makes the
  // pictures that will show when it uncovers.
  const Ref<Object> canvas = ui::windowCanvas("TouchEffect", ui::depth::touch);
  canvas->add<TouchEffect>()->effect = {
      "Ripple", [=](Object& ripple) {
        // Onto the canvas, so that it shows over windows too.
        const Vec2 at = Camera::main()->worldToScreen(ripple.position().xy()) - canvas->size / 2;
        ripple.setParent(canvas.get(), false);
        ripple.localPosition = at;
        ripple.size = {72, 72};
        ripple.localScale = {0.4f, 0.4f};
        ripple.add<Image>("ui/ripple");
        Tween(ripple).scale(ripple, {1, 1}, 0.35f).join().fade(ripple, 0, 0.35f).ease(Ease::InQuad);
      }};
}

Ref<Sprite> addSprite(Object& parent, std::string name, Picture picture, Vec3 at, int sortingOrder) {
  return parent.addChild(std::move(name), at).add<Sprite>(picture, sortingOrder);
}

Ref<Animator> addFigure(Object& object, Picture picture, std::string_view controller, int sortingOrder) {
  object.add<Sprite>(picture, sortingOrder)->rig();
  return object.add<Animator>(controller);
}
