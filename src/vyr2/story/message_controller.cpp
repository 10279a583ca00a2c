/*
 * Runs the message window from its first line to its close. SetMessage stores the game state,
 * switches to Message and starts the first line; each release of the input then completes the
 * typing, brings the next line or calls dismiss, which empties the window and restores the stored
 * state. The speaker decides which pair of labels is used. Several parts of the window are
 * optional and are tested before use.
 */
#include "vyr2/story/message_controller.h"

#include <algorithm>

#include "common/typewriter.h"
#include "platform/input/input.h"
#include "platform/io/content.h"
#include "platform/motion/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/story/character_data.h"

namespace VYR2 {

namespace {

constexpr float hideDelay = 3;

void write(const Ref<Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// A row may leave out everything but its key: fullName falls back to name, and an empty face means
// no picture.
CharacterData readCharacter(const Content& row) {
  row.allowKeys({"name", "fullName", "face"});
  const Text name = row.get("name", Text{});
  const Text fullName = row.get("fullName", name);
  return {.characterList = row.key().as<CharacterList>(),
          .name = name.ja,
          .name_en = name.en,
          .fullName = fullName.ja,
          .fullName_en = fullName.en,
          .imagePath = row.get("face", "")};
}

}  // namespace

void MessageController::SettingCharacter() {
  // Emptied first, so that a second call does not list each speaker twice.
  GameManager::characterDatas.clear();
  for (const auto& [id, row] : Content::load("content/vyr2/story/messages.yaml").entries("speakers")) {
    GameManager::characterDatas.push_back(readCharacter(row));
  }
}

// Needs at least one line, as at(0) throws on an empty list. A speaker without a row still gets
// his message, but no name or face is set.
void MessageController::SetMessage(std::vector<std::string> lines, CharacterList speaker) {
  preGameState = std::exchange(GameManager::gameState, GameState::Message);
  // Must be set before showSpeaker and ShowMessage, which choose the labels by it.
  characterList = speaker;
  messageObject->setActive(true);
  const auto row = std::ranges::find(GameManager::characterDatas, speaker, &CharacterData::characterList);
  if (row != GameManager::characterDatas.end()) showSpeaker(*row);
  messages = std::move(lines);
  messageIndex = 1;
  ShowMessage(messages.at(0));
}

bool MessageController::speaksAtLeft() const {
  return characterList == CharacterList::None || characterList == CharacterList::AllTrainee;
}

void MessageController::showSpeaker(const CharacterData& speaker) {
  write(speaksAtLeft() ? nameText_left : nameText, tr(speaker.name, speaker.name_en));
  // A noise speaker never gets a picture, even where the window has no noise image.
  if (isNoise(characterList)) {
    if (faceImage_noise) faceImage_noise->setActive(true);
  } else if (faceImage && !speaker.imagePath.empty()) {
    faceImage->picture = speaker.imagePath;
    faceImage->object().setActive(true);
  }
}

void MessageController::ShowMessage(const std::string& line) {
  coroutineShowMessage.stop();
  endObject->setActive(false);
  // Both sides are emptied, since only one of them is typed into.
  write(messageText, "");
  write(messageText_left, "");
  // A window without a left text label types into the usual one instead.
  const TypingDesk desk{speaksAtLeft() && messageText_left ? messageText_left : messageText, endObject,
                        [] { SEController::SetSE(Sound::Typing); }};
  coroutineShowMessage = startRoutine(typeLine(desk, line, messageAnimating));
}

void MessageController::update() {
  // A release during typing is used up by clearing the flag. With no messages the window is
  // closed, and releases mean nothing.
  if (!Input::released() || std::exchange(messageAnimating, false) || messages.empty()) return;
  if (messageIndex < messages.size()) return ShowMessage(messages[messageIndex++]);
  dismiss();
}

void MessageController::dismiss() {
  coroutineShowMessage.stop();
  // With a frame animation the object stays on so that the frame can play out; HideMessageObject
  // switches it off later.
  if (!obi_Animation) messageObject->setActive(false);
  for (const Ref<Label>& label : {nameText, nameText_left, messageText, messageText_left}) write(label, "");
  if (faceImage) {
    faceImage->picture = {};
    faceImage->object().setActive(false);
  }
  if (faceImage_noise) faceImage_noise->setActive(false);
  endObject->setActive(false);
  messageIndex = 0;
  // From here on update ignores releases, so dismiss cannot run twice for one message.
  messages.clear();
  GameManager::isWaiting = false;
  GameManager::gameState = preGameState;
  Pointer::windowClosed();
}

void MessageController::FlameIn() {
  if (obi_Animation) obi_Animation->setTrigger("frameIn");
}

void MessageController::FlameOut() {
  if (obi_Animation) obi_Animation->setTrigger("frameOut");
  after(hideDelay, [this] { HideMessageObject(); });
}

void MessageController::HideMessageObject() {
  // Another message may have opened during the three seconds, and its window must stay.
  if (GameManager::gameState != GameState::Message) messageObject->setActive(false);
}

}  // namespace VYR2
