/*
 * Assembles the speech window on a given canvas and returns references to its parts, which the
 * caller then fills, shows and animates. Everything visible hangs under "frame", inside the root,
 * and is made from back to front: band, panel, face, noise, labels, end mark. The two kinds differ
 * in the band and in the animator on the root, which the sliding one alone has.
 */
#include "scenes/kit/speech_window.h"

#include "platform/input/input.h"
#include "platform/motion/animator.h"

namespace ui {

namespace {

constexpr Box panelBox{{0, 222}, {1090, 176}};
// Noise uses this box too, so it covers the face exactly.
constexpr Box faceBox{{-438, 222}, {170, 170}};
// Hides the gauges, which would otherwise peep out round the panel.
constexpr Box bandBox{{0, 217}, {Screen::width, 206}};

Object& animatedImage(Object& parent, const std::string& name, Picture picture, Box box, const char* clips) {
  // The picture is a child of the animated object, so activating the holder shows both and runs
  // its animator.
  Object& holder = node(parent, name, box);
  image(holder, "picture", picture, {{}, box.size});
  holder.add<Animator>(clips);
  holder.setActive(false);
  return holder;
}

void addLabels(SpeechWindow& window, Object& parent) {
  window.name = label(parent, {.at = {61, 273},
                               .size = {832, 47},
                               .fontSize = 22,
                               .color = pink,
                               .align = Align::Left,
                               .bold = true,
                               .name = "Name"});
  window.text = label(parent, {.at = {67, 196},
                               .size = {821, 95},
                               .fontSize = 26,
                               .align = Align::Left,
                               .vertical = Label::Vertical::Top,
                               .name = "Speech"});
}

}  // namespace

SpeechWindow speechWindow(Object& canvas, Speech kind) {
  // For a plain window `frame` stays unset, so check the kind or the reference before using it.
  SpeechWindow window;
  window.root = node(canvas, "SpeechWindow");
  Object& frame = node(*window.root, "frame");
  if (kind == Speech::Sliding) {
    solid(frame, "Band", bandBox, night);
    window.frame = window.root->add<Animator>("speech/frame");
  }
  window.back = image(frame, "Back", "ui/panel", panelBox)->object();
  window.face = image(frame, "Face", {}, faceBox);
  window.face->object().setActive(false);
  window.noise = animatedImage(frame, "Noise", "portraits/noise_1", faceBox, "speech/noise");
  addLabels(window, frame);
  window.endMark =
      animatedImage(frame, "EndMark", "ui/speech_next", {{508, 164}, {28, 24}}, "speech/end_mark");
  return window;
}

}  // namespace ui
