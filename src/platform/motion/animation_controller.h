#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/object.h"

// The keys of one channel, by rising time.
template <class Value>
using Keys = std::vector<std::pair<float, Value>>;

struct AnimationTrack {
  enum class Curve { Smooth, Linear, Step };
  enum Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Flash, Show, ChannelCount };

  std::array<Keys<float>, ChannelCount> channels;
  Keys<Color> tint;
  Keys<Picture> frames;
  Curve curve = Curve::Smooth;
  float lag = 0;

  // The offset is in the drawing's pixels.
  Pose poseAt(float time, bool visibleAtRest) const;
  Picture frameAt(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  bool randomPhase = false;
  std::map<std::string, AnimationTrack> tracks;  // by the name of the part
  Keys<std::string> events;

  // Where a track stands when the state has lasted `time`.
  float timeWithin(float time, const AnimationTrack& track) const;
};

struct AnimationTransition {
  struct Condition {
    std::string parameter;
    int value;
    bool equal;
  };

  std::vector<std::string> from;  // empty for any
  std::string to;
  std::vector<Condition> conditions;
  bool atEnd = false;
};

// One file of assets/clips/, with all that it includes.
struct AnimationController {
  struct Parameter {
    std::string name;
    bool trigger;
  };

  // Read once a process. A fault is a fatal error with its file and line.
  static const AnimationController& load(std::string_view name);

  // -1 if there is none.
  int indexOf(std::string_view parameter) const;

  std::vector<Parameter> parameters;
  std::map<std::string, AnimationClip, std::less<>> clips;
  std::vector<AnimationTransition> transitions;
  std::string start;
};
