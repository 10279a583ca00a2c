/*
 * Shows a message line by line: setMessage opens the window and types the first line, and update
 * moves on with each press. After the last line the opening just hides the window, while in the
 * field finishStory takes over. A filled messages list marks a message as being read; once
 * forgetLines has emptied it, presses do nothing here.
 */
#include "vyr1/story/message.h"

#include "common/sound_players.h"
#include "common/typewriter.h"
#include "platform/input/input.h"
#include "platform/io/content.h"
#include "platform/motion/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "vyr1/story/window_closing.h"

namespace VYR1 {
namespace {

void place(Label& label, Vec2 at, Vec2 size) {
  label.object().localPosition = at;
  label.object().size = size;
}

Picture portraitOf(const std::string& face) {
  return Content::load("content/vyr1/messages.yaml")["faces"][face].as<std::string>();
}

}  // namespace

bool Message::showing() const { return textObject->object().activeSelf(); }

// mes needs at least one line, because typeNextLine fetches it with at(), which throws on an empty
// list. An empty face leaves the portrait as it is.
void Message::setMessage(Lines mes, const std::string& name, const std::string& face) {
  if (openingflag()) {
    showOpeningForm(name, !face.empty());
  } else {
    dismissDialogs();
    dismissMenu();
    dismissBigMap();
    dismissOwnTerminal();
    selectWindow->setActive(false);
  }
  if (!face.empty()) {
    faceGra->picture = portraitOf(face);
    faceGra->object().setActive(true);
  }
  textObject->object().setActive(true);
  messages = std::move(mes);
  messageIndex = 0;
  typeNextLine();
}

void Message::showOpeningForm(const std::string& name, bool withFace) {
  messageBackObject->setActive(true);
  nameObject->text = name;
  nameObject->object().setActive(true);
  // The portrait costs the name about 130 units of width (962.6 to 832.46), and its position moves
  // right by half of that (-3.8 to 61.219).
  if (withFace) {
    place(*nameObject, {61.219f, 273}, {832.46f, 47});
    place(*textObject, {67, 196}, {821, 95});
  } else {
    place(*nameObject, {-3.8f, 273}, {962.6f, 47});
    place(*textObject, {2.8f, 196}, {950, 95});
  }
}

// The old routine is stopped first, so that two never type into the same label. The index moves on
// at once and thus names the next line while this one is being typed.
void Message::typeNextLine() {
  typewriter.stop();
  endObject->setActive(false);
  const TypingDesk desk{textObject, endObject, [] { setSE::SE(setSE::Typing); }};
  typewriter = startRoutine(typeLine(desk, messages.at(messageIndex++), messageAnimating));
}

void Message::update() {
  // A press during typing only clears messageAnimating and does not advance; the next press does.
  if (!Input::pressed() || std::exchange(messageAnimating, false) || messages.empty()) return;
  if (messageIndex < messages.size()) return typeNextLine();
  // The lines go before the story moves on, so while a choice waits for its answer, further
  // presses cannot finish the message again.
  forgetLines();
  Pointer::windowClosed();
  if (openingflag()) return hide();
  finishStory();
}

// finishStory is not run, so the step is not marked as told. The ending is dropped, or the next
// message to finish would start it.
void Message::endMessage() {
  endingKind.reset();
  forgetLines();
  hide();
}

void Message::forgetLines() {
  typewriter.stop();
  messageAnimating = false;
  messages.clear();
  messageIndex = 0;
  eventwait = false;
}

void Message::hide() {
  textObject->object().setActive(false);
  faceGra->object().setActive(false);
  endObject->setActive(false);
  if (openingflag()) {
    messageBackObject->setActive(false);
    nameObject->object().setActive(false);
  } else {
    selectWindow->setActive(false);
    messageObi->setTrigger("frameOut");
  }
}

}  // namespace VYR1
