/*
 * Assembles the opening and the ending: camera, fade, sound, pictures and controls are built here,
 * and references to them are put into the scene's component, which plays them. The pictures come
 * from addSet, which leaves them off, so each builder switches on the one that has to be there
 * first. Object names looked up here must match those in the content files.
 */
#include "scenes/vyr1/story/story_scenes.h"

#include "common/system_script.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/io/content.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/story/message_window.h"
#include "scenes/vyr1/story/stage_set.h"
#include "vyr1/story/ending_scene.h"
#include "vyr1/story/opening_scene.h"

namespace VYR1 {
namespace {

// `scene` is a key of the sound file, and the order of the list there is kept.
std::vector<std::string> clipsOf(const char* scene) {
  return Content::load("content/vyr1/sound.yaml")[scene].as<std::vector<std::string>>();
}

Ref<AudioSource> buildSoundSource() {
  const auto source = Scene::create("SE").add<AudioSource>();
  // Read once, as the scene is built, and given as a share of the full volume.
  source->setVolume(SystemScript::seVolume / SystemScript::maxVolume);
  return source;
}

// The one set of the opening that is on from the start. Its file must have `clips` on its
// outermost piece, which gives the room its Animator, and pieces named as below; the four people
// need `clips` of their own.
void addBriefing(OpeningScene& opening) {
  Object& room = addSet(opening.object(), "briefing");
  room.setActive(true);
  opening.op1 = room;
  opening._ani_op = room.get<Animator>();
  opening.mobA = room.findChild("mobA")->get<Animator>();
  opening.mobB = room.findChild("mobB")->get<Animator>();
  opening.mobC = room.findChild("mobC")->get<Animator>();
  opening.syujinko = room.findChild("syujinko")->get<Animator>();
  opening.op1_kyori = room.findChild("op1_kyori");
  opening.op1_planet = room.findChild("op1_planet");
  opening.op1_map = room.findChild("op1_map");
  opening.op1_energy = room.findChild("op1_energy");
}

// Later pictures wait switched off. The fifth is a holder for three sets: the holder is off while
// "approach" inside it is on, so switching on the holder alone shows the approach and leaves the
// descent and landing hidden.
void addVoyage(OpeningScene& opening) {
  Object& root = opening.object();
  opening.op2 = addSet(root, "crew_lift_off");
  opening.op3 = addSet(root, "silent_radio");
  opening.op4 = addSet(root, "pursuit");
  opening.op5 = root.addChild("op5");
  opening.op5_ani1 = addSet(*opening.op5, "approach");
  opening.op5_ani2 = addSet(*opening.op5, "descent");
  opening.op5_ani3 = addSet(*opening.op5, "landing");
  opening.op5_ani1->setActive(true);
  opening.op5->setActive(false);
}

// `x` is in pixels from the middle of the screen. The canvas is a child of the ending, so the roll
// is shown and hidden with it.
void addStaffRoll(Object& ending, float x) {
  Object& canvas = ui::worldCanvas(ending, "EndrollCanvas", {}, Sorting::signs);
  canvas.setPosition({x / pixelsPerUnit, 0});
  ui::image(canvas, "shade", "vyr1/sets/roll_shade", {{}, {560, Screen::height}})->stretch = true;
  // An empty node at the bottom edge of the screen; blocks are laid out downwards from it, so the
  // whole roll begins out of sight.
  Object& roll = ui::node(canvas, "roll", {{0, -Screen::height / 2}, {}});
  float y = 0;
  for (const Content& block : Content::load("content/vyr1/staff_roll.yaml").items()) {
    block.allowKeys({"heading", "names", "size"});
    ui::label(roll, {.at = {0, y - 16},
                     .text = block.get("heading", Text{}).get(),
                     .fontSize = 18,
                     .color = ui::mint,
                     .shadow = true});
    const auto names = ui::label(
        roll, {.text = block["names"].as<Text>().get(), .fontSize = block.get("size", 24.f), .shadow = true});
    // The names may run over several lines, so their height is measured once the label has its
    // text. With a height of 48, the first block has its heading at -16 and its names from -36 to
    // -84, centred on -60; the next block starts at -144, which leaves 60 below the names.
    const float height = names->block().size.y;
    names->object().localPosition.y = y - 36 - height / 2;
    y -= height + 96;
  }
  canvas.add<Animator>("vyr1/story/staff_roll");
}

}  // namespace

void buildOpeningScene() {
  buildMainCamera();
  const auto opening = Scene::create("OpeningScene").add<OpeningScene>();
  opening->fade = buildFade(true);
  opening->_audioSource = buildSoundSource();
  opening->audioClip = clipsOf("opening");
  addBriefing(*opening);
  addVoyage(*opening);
  buildOpeningMessages();
  Object& canvas = ui::canvas("Canvas", ui::depth::hud);
  // Covers the screen but starts fully transparent.
  opening->fadeback = ui::solid(canvas, "fadeback", {{}, Screen::size}, {0, 0, 0, 0});
  ui::button(canvas, "skip",
             {.at = {470, -276}, .size = {150, 64}, .text = tr("スキップ", "Skip"), .fontSize = 20},
             bind(opening, &OpeningScene::skip));
}

// Builds all three endings at once and leaves them off; which one plays is not settled here.
void buildEndingScene() {
  buildMainCamera();
  Object& root = Scene::create("EndingScene");
  const auto ending = root.add<EndingScene>();
  ending->fadeCanvas = buildFade(true);
  ending->_audioSource = buildSoundSource();
  ending->audioClip = clipsOf("ending");

  Object& end1 = root.addChild("end1");
  ending->end1 = end1;
  ending->end1_scene = {addSet(end1, "dawn_lift_off"), addSet(end1, "astern"), addSet(end1, "flight_home"),
                        addSet(end1, "empty_desks")};
  // On inside a group that is off, so that switching on the group starts with this set.
  ending->end1_scene[0]->setActive(true);
  end1.setActive(false);
  ending->end2 = addSet(root, "escape");
  ending->end3 = addSet(root, "remain");
  for (const Ref<Object>& played : {ending->end1, ending->end2, ending->end3}) addStaffRoll(*played, 320);
}

}  // namespace VYR1
