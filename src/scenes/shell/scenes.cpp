/*
 * Registers the boot and title builders under their scene names, and builds the music and effect
 * players, whose clips come from one YAML file.
 */
#include "scenes/shell/scenes.h"

#include "common/sound_players.h"
#include "platform/io/content.h"
#include "platform/scene/scene.h"

namespace {

// Each clip is filed under the integer in its key and not under its position, so the entries may
// stand in another order.
ClipTable readClips(const Content& table) {
  ClipTable clips;
  for (const auto& [number, clip] : table.entries()) clips[clip.key().as<int>()] = clip.as<std::string>();
  return clips;
}

}  // namespace

void defineShellScenes() {
  Scene::define("AttentionScene", buildBootScene);
  Scene::define("title", buildTitleScene);
}

void buildShellServices() {
  const Content sound = Content::load("content/vyr1/sound.yaml");

  Object& music = Scene::create("MainSound");
  music.add<AudioSource>()->loop = true;
  music.add<MainSoundScript>()->audioClip = readClips(sound["music"]);

  Object& effects = Scene::create("SE");
  effects.add<AudioSource>();
  const auto player = effects.add<setSE>();
  player->audioClip = readClips(sound["effects"]);
  player->audioClip_pickel = sound["pickaxe"].as<std::vector<std::string>>();
  player->audioClip_enemy = sound["enemy"].as<std::vector<std::string>>();
}
