/*
 * Looks up clips in sound.yaml, by number as a key or by position in a list, and plays a source's
 * clip at the player's effect volume.
 */
#include "vyr2/core/sound_table.h"

#include "common/system_script.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/io/content.h"

namespace VYR2::SoundTable {

namespace {

Content section(std::string_view name) { return Content::load("content/vyr2/sound.yaml")[name]; }

std::string numbered(std::string_view name, int number) {
  return section(name).get(std::to_string(number), "");
}

std::string listed(std::string_view name, int index) {
  const std::vector<Content>& clips = section(name).items();
  // Both ends are checked, so a negative index also takes the fallback. pickaxeStroke relies on
  // this if its list is empty.
  return index >= 0 && index < std::ssize(clips) ? clips[index].as<std::string>() : "";
}

}  // namespace

std::string music(int number) { return numbered("music", number); }
std::string effect(int number) { return numbered("effects", number); }
std::string enemy(int number) { return listed("enemy", number); }
std::string opening(int number) { return listed("opening", number); }
std::string chime(std::string_view name) { return section("chimes")[name].as<std::string>(); }

std::string pickaxeStroke() {
  return listed("pickaxe", Random::range(0, static_cast<int>(section("pickaxe").items().size())));
}

void playOnce(AudioSource& source) {
  // Scaled by `maxVolume`, so the top setting gives 1. It is read at each call, so a changed
  // setting applies from the next clip.
  source.setVolume(SystemScript::seVolume / SystemScript::maxVolume);
  source.playOneShot(source.clip);
}

}  // namespace VYR2::SoundTable
