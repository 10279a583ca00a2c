#include "scenes/vyr1/story/message_window.h"

#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "scenes/kit/speech_window.h"
#include "vyr1/story/message.h"
#include "vyr1/story/set_story.h"

namespace VYR1 {
namespace {

// Keeps the taps that move a message on from the field's buttons: the last one would press what lies there.
class TapGuard : public Component {
 public:
  explicit TapGuard(Ref<Message> message) : message(message) {}

  void update() override { object().get<Control>()->setEnabled(message->showing()); }

 private:
  Ref<Message> message;
};

// An answer may end the game, so whoever is tapping through the lines must not give one by accident.
class SlowAnswers : public Component {
 public:
  void onEnable() override {
    constexpr float pause = 0.6f;
    accept(false);
    after(pause, [this] { accept(true); });
  }

  std::vector<Ref<Button>> buttons;

 private:
  void accept(bool accepting) {
    for (const Ref<Button>& button : buttons) button->interactable = accepting;
  }
};

Ref<Message> buildWindow(ui::Speech kind) {
  Object& canvas = ui::windowCanvas("MessageCanvas", ui::depth::speech);
  const ui::SpeechWindow window = ui::speechWindow(canvas, kind);
  const auto message = canvas.add<Message>();
  message->textObject = window.text;
  message->nameObject = window.name;
  message->endObject = window.endMark;
  message->messageBackObject = window.back;
  message->faceGra = window.face;
  message->messageObi = window.frame;
  window.text->object().setActive(false);
  window.name->object().setActive(false);
  return message;
}

void addChoice(Ref<Message> message) {
  Object& window = ui::modalPanel(message->object(), "selectWindow", {660, 136}, {0, 20});
  // Behind the speech, so that the question is not dimmed.
  window.setSiblingIndex(0);
  const auto answers = window.add<SlowAnswers>();
  const auto answer = [&](const char* name, float x, void (Message::*handler)()) {
    answers->buttons.push_back(
        ui::button(window, name, {.at = {x, 0}, .size = {290, 84}, .fontSize = 26}, bind(message, handler)));
    return answers->buttons.back()->title;
  };
  message->selectWindow = window;
  message->select1Btn = answer("select1BtnTap", -156, &Message::select1BtnTap);
  message->select2Btn = answer("select2BtnTap", 156, &Message::select2BtnTap);
}

void addTapGuard(Ref<Message> message) {
  Object& guard = ui::node(message->object(), "TapGuard", {{}, Screen::size});
  guard.setSiblingIndex(0);
  guard.add<Control>()->setEnabled(false);
  guard.add<TapGuard>(message);
}

}  // namespace

void buildStoryMessages() {
  const Ref<Message> message = buildWindow(ui::Speech::Sliding);
  // Thoughts have no name over them, and take its room.
  Label& text = *message->textObject;
  text.object().localPosition.y = 222;
  text.object().size.y = 130;
  text.vertical = Label::Vertical::Middle;
  addChoice(message);
  addTapGuard(message);
  message->object().add<SetStory>()->obiAni = message->messageObi;
}

void buildOpeningMessages() { buildWindow(ui::Speech::Plain)->messageBackObject->setActive(false); }

}  // namespace VYR1
