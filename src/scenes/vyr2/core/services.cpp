#include "scenes/vyr2/core/services.h"

#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/core/ui_text_translation.h"

namespace VYR2 {

void buildSoundPlayers() {
  Object& music = Scene::create("MainSoundController");
  const auto musicSource = music.add<AudioSource>();
  musicSource->loop = true;
  music.add<MainSoundController>()->audioSource = musicSource;

  Object& effects = Scene::create("SEController");
  const auto player = effects.add<SEController>();
  player->audioSource = effects.add<AudioSource>();
  player->subAudioSource = effects.addChild("Typing").add<AudioSource>();
}

namespace {

// The field's lower right is free, but aboard the ship the facility's frame fills it; there the lower left
// is free, below the machine, where the field has its objective strip.
class NoticeCorner : public Component {
 public:
  static constexpr Vec2 inField = fromTopLeft(1020, 620), aboard = fromTopLeft(116, 622);

  void onEnable() override { place(); }
  void update() override { place(); }

 private:
  void place() {
    const Vec2 at = Scene::name() == "SpaceShipScene" ? aboard : inField;
    object().localPosition.x = at.x;
    object().localPosition.y = at.y;
  }
};

}  // namespace

void buildAutosave() {
  Object& canvas = ui::windowCanvas("SaveDataManager", ui::depth::overFade);
  // Narrow enough for the room that the ship leaves.
  Object& notice = ui::banner(canvas, "autoSaveEffect", {NoticeCorner::inField, {210, 32}});
  notice.add<NoticeCorner>();
  ui::image(notice, "Glyph", hudGlyph("save"), {{-58, 0}, {22, 22}}, ui::mint)
      ->object()
      .add<Animator>("vyr2/hud/blink");
  ui::label(notice, {.at = {-38, 0}, .fontSize = 18, .align = Align::Left})
      ->object()
      .add<UITextTranslation>("オートセーブ", "Autosaved");
  notice.setActive(false);
  canvas.add<SaveDataManager>()->autoSaveEffect = notice;
}

}  // namespace VYR2
