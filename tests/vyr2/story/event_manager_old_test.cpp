/*
 * Runs the older event manager against a real speech window and checks when its messages start,
 * how many lines they take and that they do not repeat. The fixture wires the window's parts into
 * a MessageController; the tests then change the battery or the play time and read whatever comes
 * up with readToTheEnd.
 */
#include "vyr2/story/event_manager_old.h"

#include "common/save_data.h"
#include "scenes/kit/speech_window.h"
#include "support/game.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/story/message_controller.h"

namespace VYR2 {
namespace {

class OlderMessages : public testing::Test {
 protected:
  void SetUp() override {
    GameManager::batteryLevel = 7;
    // One above the 105 at which the battery message starts, so nothing is due at first.
    GameManager::battery = 106;
    game.stage([this] {
      Object& canvas = ui::windowCanvas("Messages", ui::depth::speech);
      const ui::SpeechWindow window = ui::speechWindow(canvas, ui::Speech::Plain);
      message = canvas.add<MessageController>();
      message->messageObject = window.root;
      message->messageText = window.text;
      message->nameText = window.name;
      message->faceImage = window.face;
      message->endObject = window.endMark;
      canvas.add<EventManagerOld>()->message = message;
    });
  }

  // The number of lines that it took.
  int readToTheEnd() {
    int lines = 0;
    // The first frame lets a due message open. Without one the loop ends at once with 0, and the
    // limit of 10 stops a message that never closes.
    for (game.wait(1); GameManager::gameState == GameState::Message && lines < 10; ++lines) {
      game.waitFor([&] { return message->endObject->activeSelf(); });
      game.tap(Vec2{569, 400});
    }
    return lines;
  }

  Game game;
  Ref<MessageController> message;
};

TEST_F(OlderMessages, HalfABatteryIsMentionedOnce) {
  EXPECT_EQ(readToTheEnd(), 0);
  GameManager::battery = 105;
  game.wait(1);
  EXPECT_EQ(message->nameText->text, "忠（あつし）");
  EXPECT_EQ(readToTheEnd(), 1);
  EXPECT_EQ(GameManager::gameState, GameState::Main);
  EXPECT_TRUE(SaveData::GetBool("STORYKEY_FIRSTHALFBATTERY", false));
  EXPECT_EQ(readToTheEnd(), 0);
}

TEST_F(OlderMessages, EightMinutesAreCountedWithinTheHour) {
  GameManager::playTime = 61 * 60;
  EXPECT_EQ(readToTheEnd(), 0);
  // 68 minutes are 8 past the hour and start the message; 61 are only 1 past, although more than 8
  // in total.
  GameManager::playTime = 68 * 60;
  EXPECT_EQ(readToTheEnd(), 3);
  EXPECT_TRUE(SaveData::GetBool("STORYKEY_PLAYTIME8MINUTESPASS", false));
}

TEST_F(OlderMessages, TheLateHidingSparesANewerMessage) {
  message->FlameOut();
  message->SetMessage({"ケケ"}, CharacterList::Monster);
  game.waitSeconds(4);
  EXPECT_TRUE(game.shows("ケケ"));
  EXPECT_FALSE(message->faceImage->object().active());
}

}  // namespace
}  // namespace VYR2
