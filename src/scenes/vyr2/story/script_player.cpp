#include "scenes/vyr2/story/script_player.h"

#include "scenes/kit/speech_window.h"

namespace VYR2 {
namespace {

// The labels grow to the left, over the place of a face that is not shown.
void anchorAtRight(Label& label, Vec2 at) {
  label.object().pivot.x = 1;
  label.object().localPosition = at;
}

void addQuoteWindow(EventManager& manager, Object& canvas) {
  const bool framed = manager.quoteWindowType == QuoteWindowType::Game;
  const ui::SpeechWindow window = ui::speechWindow(canvas, framed ? ui::Speech::Sliding : ui::Speech::Plain);
  anchorAtRight(*window.name, framed ? Vec2{484, 276} : Vec2{484, 273});
  anchorAtRight(*window.text, framed ? Vec2{465, 196} : Vec2{467, 198});
  window.root->setActive(framed);
  manager.quoteWindow = window.root;
  manager.nameText = window.name;
  manager.quoteText = window.text;
  manager.faceImage = window.face;
  manager.faceNoise = window.noise;
  manager.endObject = window.endMark;
  manager.obi_Animation = window.frame;
}

// The window has no panel of its own, which would hide the actors: its buttons hang from its top edge.
void addChoiceWindow(EventManager& manager, Object& canvas) {
  constexpr Vec2 buttonSize{560, 76};
  constexpr float spacing = 14;
  Object& window = ui::node(canvas, "SelectWindow", {{0, 104}, {buttonSize.x, 0}});
  window.pivot.y = 1;
  window.setActive(false);
  manager.selectWindow = window;
  manager.addChoiceButton = [&window, buttonSize](int index) {
    const Vec2 at{0, -buttonSize.y / 2 - index * (buttonSize.y + spacing)};
    return ui::button(window, "Choice", {.at = at, .size = buttonSize, .fontSize = 24});
  };
}

}  // namespace

Ref<EventManager> buildScriptPlayer(QuoteWindowType type, Ref<Fade> fade) {
  Object& canvas = ui::windowCanvas("EventCanvas", ui::depth::overFade);
  const Ref<EventManager> manager = Scene::create("EventManager").add<EventManager>();
  manager->quoteWindowType = type;
  manager->fade = fade;
  manager->textEffectText = ui::label(canvas, {.size = {1000, 420}, .fontSize = 32, .name = "Caption"});
  addQuoteWindow(*manager, canvas);
  addChoiceWindow(*manager, canvas);
  return manager;
}

}  // namespace VYR2
