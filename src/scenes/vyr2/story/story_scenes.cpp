/*
 * Builds the three story scenes, each from a controller object and a shared theatre of camera,
 * script player, props and first script. The theatre hands back its EventManager, through which a
 * scene then wires what its controller needs: a skip button, cast members looked up by name, or
 * the fade. The controller has to exist first, because it joins the cast itself.
 */
#include "scenes/vyr2/story/story_scenes.h"

#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr2/story/device.h"
#include "scenes/vyr2/story/goal_banner.h"
#include "scenes/vyr2/story/script_player.h"
#include "scenes/vyr2/story/stage.h"
#include "vyr2/story/ending_controller.h"
#include "vyr2/story/script_book.h"
#include "vyr2/story/skippable_scene.h"

namespace VYR2 {
namespace {

// `name` is that of the scene's stage file, of its folder of scripts and of the script that it starts with.
Ref<EventManager> buildTheatre(const std::string& name, Object& controller) {
  buildMainCamera();
  const Ref<EventManager> manager = buildScriptPlayer(QuoteWindowType::Normal, buildFade(true));
  const ScriptBook& book = ScriptBook::named(name);
  manager->playOnAwake = true;
  manager->setEventDataList = book.scripts().at(name).eventDataList;

  Stage stage(manager, book);
  stage.cast("controller", controller);
  const Content sets = Content::load("content/vyr2/story/stages/" + name + ".yaml");
  // The stage file measures heights from the ground, so the parent of all props is lowered by the
  // depth of the soil.
  stage.addProps(Scene::create("Sets", {0, -Scenery::soilDepth}), sets.entries());
  return manager;
}

void addSkipButton(Ref<SkippableScene> controller, Ref<EventManager> manager) {
  Object& canvas = ui::windowCanvas("SkipCanvas", ui::depth::overFade);
  const ui::ButtonOptions look{.at = {465, -262}, .size = {160, 68}, .text = tr("スキップ", "Skip")};
  controller->eventManager = manager;
  controller->skipButton =
      ui::button(canvas, "SkipButton", look, bind(controller, &SkippableScene::SkipButton))->object();
  controller->skipButton->setActive(false);
}

}  // namespace

void buildOpeningScene() {
  const auto controller = Scene::create("OpeningController").add<OpeningController_VYR2>();
  addSkipButton(controller, buildTheatre("opening", controller->object()));
}

void buildPrologueScene() {
  const auto controller = Scene::create("PrologueController").add<PrologueController_VYR2>();
  const Ref<EventManager> manager = buildTheatre("prologue", controller->object());
  addSkipButton(controller, manager);
  // The cast is filled while the theatre is built, so these lookups have to follow it, and the
  // names must match the prologue's stage file.
  controller->gilbert = manager->cast.at("gilbert");
  controller->yelena = manager->cast.at("yelena");
  // Undoes the lowering of "Sets": a crash site placed directly under it at y 0 lies at
  // -soilDepth, and adding soilDepth brings this camera back to y 0.
  controller->prologue2Camera =
      buildMainCamera(manager->cast.at("crashSite")->position().xy() + Vec2{0, Scenery::soilDepth});
  // Off from the start, which leaves the view to the camera that buildTheatre made.
  controller->prologue2Camera->object().setActive(false);
}

void buildEndingScene() {
  const auto controller = Scene::create("EndingController").add<EndingController_VYR2>();
  controller->fade = buildTheatre("ending", controller->object())->fade;
  buildDevice();
  buildGoalBanner();
}

}  // namespace VYR2
