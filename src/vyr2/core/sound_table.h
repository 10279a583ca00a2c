#pragma once

#include <string>
#include <string_view>

class AudioSource;

// The clips of content/vyr2/sound.yaml. A number that is not listed gives silence.
namespace VYR2::SoundTable {

std::string music(int number);
std::string effect(int number);
std::string pickaxeStroke();  // one at random
std::string enemy(int number);
std::string opening(int number);
std::string chime(std::string_view name);

// Plays a source's own clip once, at the effect volume.
void playOnce(AudioSource& source);

}  // namespace VYR2::SoundTable
