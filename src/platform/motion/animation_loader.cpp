/*
 * Reads a controller file into parameters, clips and transitions, and caches the result for the
 * rest of the process. `load` calls `read`, which starts from a copy of the included controller
 * and lays the file's own content over it. Parameters and clips are read before transitions,
 * because those are checked against both. Faults are reported through the node where they are
 * found.
 */
#include <array>
#include <set>

#include "platform/io/content.h"
#include "platform/io/text.h"
#include "platform/motion/animation_controller.h"

namespace {

using Track = AnimationTrack;

// The order must match `AnimationTrack::Channel`, since `readTrack` uses the index here as the
// channel. A new channel needs its name in the `allowKeys` list of `readTrack` too.
constexpr std::array<std::string_view, Track::ChannelCount> channelNames{
    "x", "y", "rot", "scale", "sx", "sy", "alpha", "flash", "show"};

// A list's keys mark both ends of the clip, unless each is `held` for an equal share of it.
template <class Value, class Read>
Keys<Value> readKeys(const Content& node, float length, bool held, Read read) {
  Keys<Value> keys;
  // A lone value becomes one key at 0, which sampling holds at all times.
  if (node.isScalar()) return {{0, read(node)}};
  if (node.isList()) {
    // With length 1, three items fall at 0, 0.5 and 1, or at 0, 1/3 and 2/3 when held. The lower
    // bound of 1 keeps a list of one item from dividing by zero.
    const float gaps = std::max<float>(1, static_cast<float>(node.items().size()) - (held ? 0 : 1));
    for (const Content& item : node.items()) {
      keys.emplace_back(length * static_cast<float>(keys.size()) / gaps, read(item));
    }
    return keys;
  }
  for (const auto& [time, value] : node.entries())
    keys.emplace_back(value.key().template as<float>(), read(value));
  // Sampling needs keys in rising order. The stable sort keeps the file's order among keys of
  // equal time.
  std::ranges::stable_sort(keys, {}, [](const auto& key) { return key.first; });
  return keys;
}

Picture readPicture(const Content& node) {
  const auto name = node.as<std::string>();
  if (!Picture::exists(name)) node.fail("there is no picture \"" + name + "\"");
  return name;
}

Track readTrack(const Content& node, float length) {
  node.allowKeys(
      {"x", "y", "rot", "scale", "sx", "sy", "alpha", "flash", "show", "tint", "frame", "ease", "lag"});
  Track track;
  const std::string ease = node.get("ease", "smooth");
  if (ease != "smooth" && ease != "linear" && ease != "step")
    node["ease"].fail("expected smooth, linear or step");
  track.curve = ease == "smooth" ? Track::Curve::Smooth
                : ease == "step" ? Track::Curve::Step
                                 : Track::Curve::Linear;
  track.lag = node.get("lag", 0.f);
  for (size_t i = 0; i < channelNames.size(); ++i) {
    if (!node.has(channelNames[i])) continue;
    // Values that switch instead of blending are spaced as held, or the last one would start only
    // at the very end of the clip. Show is sampled in steps whatever the curve, so it counts here
    // too, as do the frames below.
    const bool held = i == Track::Show || track.curve == Track::Curve::Step;
    track.channels[i] =
        readKeys<float>(node[channelNames[i]], length, held, std::mem_fn(&Content::as<float>));
  }
  if (node.has("tint"))
    track.tint = readKeys<Color>(node["tint"], length, false, std::mem_fn(&Content::as<Color>));
  if (node.has("frame")) track.frames = readKeys<Picture>(node["frame"], length, true, readPicture);
  return track;
}

void retime(AnimationClip& clip, float length) {
  // `exchange` stores the new length and yields the old one. Going from 2 to 1 gives a factor of
  // 0.5, so a key at 1.5 moves to 0.75. Track lags are not scaled.
  const float factor = length / std::exchange(clip.length, length);
  const auto stretch = [&](auto& keys) {
    for (auto& key : keys) key.first *= factor;
  };
  stretch(clip.events);
  for (auto& [part, track] : clip.tracks) {
    std::ranges::for_each(track.channels, stretch);
    stretch(track.tint);
    stretch(track.frames);
  }
}

std::vector<std::string> oneOrMany(const Content& node) {
  return node.isScalar() ? std::vector{node.as<std::string>()} : node.as<std::vector<std::string>>();
}

std::string stateName(const AnimationController& controller, const Content& node, const std::string& name) {
  if (!controller.clips.contains(name)) node.fail("there is no clip \"" + name + "\"");
  return name;
}

AnimationClip readClip(const AnimationController& controller, const std::string& name, const Content& node) {
  node.allowKeys({"like", "length", "loop", "randomPhase", "tracks", "events"});
  AnimationClip clip;
  // Copies a clip that is already in the controller, so `like` can name only an included clip or
  // one read earlier from this file.
  if (node.has("like"))
    clip = controller.clips.at(stateName(controller, node, node["like"].as<std::string>()));
  // The copy brings the other clip's name along, and `Animator::state` reports this field, so it
  // has to be overwritten.
  clip.name = name;
  if (node.get("length", clip.length) <= 0) node.fail("a clip needs a length above 0");
  // Copied keys are stretched before the clip's own tracks are read. Those are laid out over the
  // new length already and would be scaled a second time if this came later.
  retime(clip, node.get("length", clip.length));
  clip.loop = node.get("loop", clip.loop);
  clip.randomPhase = node.get("randomPhase", clip.randomPhase);
  // A track given here replaces the copied track of the same part as a whole; its channels are not
  // merged.
  for (const auto& [part, track] : node.entries("tracks")) clip.tracks[part] = readTrack(track, clip.length);
  if (node.has("events")) clip.events.clear();
  for (const auto& [time, methods] : node.entries("events")) {
    for (const std::string& method : oneOrMany(methods))
      clip.events.emplace_back(methods.key().as<float>(), method);
  }
  return clip;
}

// "move", "!move", "kind=2" or "kind!=2".
AnimationTransition::Condition readCondition(const Content& node, std::string_view text) {
  const size_t sign = text.find('=');
  // A bare name means "not 0" and is stored as value 0 with `equal` false; "!move" means "equal to
  // 0".
  if (sign == text.npos) return {std::string(text.substr(text.starts_with('!'))), 0, text.starts_with('!')};
  const bool equal = sign == 0 || text[sign - 1] != '!';
  const auto value = parseInt(text.substr(sign + 1));
  if (!value) node.fail("expected a whole number after =");
  // `sign - !equal` drops the "!" as well: in "kind!=2" the "=" is at 5, so the name is the first
  // 4 characters.
  return {std::string(text.substr(0, sign - !equal)), *value, equal};
}

AnimationTransition readTransition(const AnimationController& controller, const Content& node) {
  node.allowKeys({"from", "to", "when", "atEnd"});
  AnimationTransition transition{.to = stateName(controller, node, node["to"].as<std::string>()),
                                 .atEnd = node.get("atEnd", false)};
  for (const std::string& from : oneOrMany(node["from"])) {
    // "any" adds nothing, and the empty list is what the animator reads as any state.
    if (from != "any") transition.from.push_back(stateName(controller, node, from));
  }
  if (!node.has("when")) return transition;
  for (const std::string& text : oneOrMany(node["when"])) {
    const auto& condition = transition.conditions.emplace_back(readCondition(node, text));
    if (controller.indexOf(condition.parameter) < 0)
      node.fail("there is no parameter " + condition.parameter);
  }
  return transition;
}

void readParameters(AnimationController& controller, const Content& file) {
  for (const auto& [name, node] : file.entries("parameters")) {
    const auto kind = node.as<std::string>();
    if (kind != "bool" && kind != "int" && kind != "trigger") node.fail("expected bool, int or trigger");
    // A parameter that came with the include keeps its index and only has its kind set again, so
    // no name appears twice.
    if (controller.indexOf(name) < 0) controller.parameters.push_back({name, false});
    controller.parameters[controller.indexOf(name)].trigger = kind == "trigger";
  }
}

AnimationController read(const Content& file) {
  file.allowKeys({"include", "parameters", "start", "clips", "transitions"});
  AnimationController controller;
  if (file.has("include")) controller = AnimationController::load(file["include"].as<std::string>());
  readParameters(controller, file);
  // The right side is evaluated before the assignment, so a clip that overrides an included one
  // can still name that older clip in `like`.
  for (const auto& [name, node] : file.entries("clips"))
    controller.clips[name] = readClip(controller, name, node);
  std::vector<AnimationTransition> own;
  for (const Content& node : file.items("transitions")) own.push_back(readTransition(controller, node));
  // The animator takes the first transition that holds, so putting the file's own ones in front
  // gives them priority over included ones.
  controller.transitions.insert(controller.transitions.begin(), own.begin(), own.end());
  // Without a start from the include, the first clip in the file is the default. The check below
  // then makes sure that the start exists, which the animator's constructor depends on.
  if (controller.start.empty() && !file.entries("clips").empty())
    controller.start = file.entries("clips")[0].first;
  controller.start = stateName(controller, file, file.get("start", controller.start));
  return controller;
}

}  // namespace

const AnimationController& AnimationController::load(std::string_view name) {
  // A map doesn't move its elements when it grows, so references already handed out stay valid as
  // more controllers load.
  static std::map<std::string, AnimationController, std::less<>> loaded;
  static std::set<std::string_view> loading;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const Content file = Content::load("assets/clips/" + std::string(name) + ".yaml");
  if (!loading.insert(name).second) file.fail("the file includes itself");
  // The pointer is null, but its deleter still runs when the scope ends, by return or by
  // exception, so the name always leaves `loading`.
  const std::shared_ptr<void> done(nullptr, [&](void*) { loading.erase(name); });
  return loaded.emplace(name, read(file)).first->second;
}
