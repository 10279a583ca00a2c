// The tutorials and the objective strip.
#include <set>

#include "common/system_script.h"
#include "platform/render/picture.h"
#include "platform/render/text_layout.h"
#include "platform/ui/label.h"
#include "vyr2/field_game.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/next_event_target.h"
#include "vyr2/story/tutorial_manager.h"
#include "vyr2/story/tutorial_window.h"

namespace VYR2 {
namespace {

// The mark that a tutorial has been read is saved under the name of its kind, so removing the
// marks lets every kind come due again.
void forgetTutorials() {
  for (TutorialKind kind : enumValues<TutorialKind>()) SaveData::Remove(enumName(kind));
}

// Opens and closes all that are due, by the player's bubble; gives their numbers.
std::vector<int> readAllDue(FieldGame& game) {
  std::vector<int> read;
  // The first wait gives the bubble time to appear, and the two steps between rounds let the next
  // one follow. The loop ends at the first look that finds no bubble, so an empty result means
  // that none was due.
  for (game.waitSeconds(0.6f); game.control("tutorialButton"); game.wait(2)) {
    game.tap("tutorialButton");
    // Taken while the window is open. One is added because the enumerators count from 0 and the
    // names from 1.
    read.push_back(static_cast<int>(TutorialManager::tutorialKind) + 1);
    game.tap("CloseTutorial");
  }
  return read;
}

TEST(Tutorials, ComeOneAfterAnotherAsThePlaceAndTheStoryCallForThem) {
  FieldGame game;
  // The order counts as well as the choice: in NormalArea2 the seventh must come before the sixth,
  // and both before the first.
  const std::pair<AreaList, std::vector<int>> cases[] = {{AreaList::UnderGroundBossArea, {}},
                                                         {AreaList::NormalArea2, {7, 6, 1, 2, 3, 4, 11, 12}},
                                                         {AreaList::NormalArea1, {6, 1, 2, 3, 4, 11, 12}},
                                                         {AreaList::BaseCamp, {1, 2, 3, 4, 11, 12}}};
  for (const auto& [area, due] : cases) {
    forgetTutorials();
    game.enter(area);
    EXPECT_EQ(readAllDue(game), due) << enumName(area);
    // The device lists what has been read since the marks were removed, so after the 8 of
    // NormalArea2 it must show 7 for NormalArea1, with nothing carried over.
    EXPECT_EQ(G::deviceTutorialList.size(), due.size());
  }
  // The six of the camp were read in the last round and are not forgotten here, so only the two
  // that these changes call for may come.
  DeviceController::GoalClear(ClearConditionList::RideBuggy, true);
  ItemManager::AddChestItem(ItemList::SmallBaseCamp, 1);
  SaveData::ReloadSaveData();
  game.enter(AreaList::BaseCamp);
  EXPECT_EQ(readAllDue(game), (std::vector{5, 13}));
}

TEST(Tutorials, APendingAlertIsNotRaisedTwiceAndSurvivesARereading) {
  using Alert = TutorialManager::Alert;
  FieldGame game;
  SaveData::Remove("Tutorial3");
  game.waitSeconds(1);
  // Tutorial3 alone has lost its mark. A second has passed and its alert is up, so raising it
  // again must report that and not queue another, while Tutorial1 raises nothing.
  EXPECT_EQ(G::tutorial->SetAlert(TutorialKind::Tutorial3), Alert::AlreadyPending);
  EXPECT_EQ(G::tutorial->SetAlert(TutorialKind::Tutorial1), Alert::NotRaised);
  // Reading another tutorial from the device uses the same window. The waiting alert must still
  // open its own tutorial afterwards, which the mark of Tutorial3 shows.
  G::tutorial->OpenFromDevice(TutorialKind::Tutorial1);
  game.tap("CloseTutorial");
  game.tap("alertPopup");
  EXPECT_TRUE(SaveData::GetBool("Tutorial3"));
}

TEST(Tutorials, TheirBannerGoesWithItsTutorialAndCallsTheOneAfterItTheNext) {
  FieldGame game(AreaList::NormalArea1);
  // Read afresh at each call, since the banner fades as the steps pass.
  const auto banner = [] { return G::tutorial->alertAnimation->tint.a; };
  // Two are made due, so that the banner has one to announce first and one to call the next.
  SaveData::Remove("Tutorial6");
  SaveData::Remove("Tutorial1");
  game.waitSeconds(2);
  ASSERT_GT(banner(), 0.5f);
  EXPECT_EQ(G::tutorial->alertText->text, "チュートリアル");
  game.tap("tutorialButton");
  game.tap("CloseTutorial");
  // Closing the first changes the title to that of the one still due, and the line with it from
  // the plain word to the one for a next tutorial.
  EXPECT_EQ(G::tutorial->alertTitleText->text, "移動");
  EXPECT_EQ(G::tutorial->alertText->text, "次のチュートリアル");
  game.waitSeconds(2);
  game.tap("tutorialButton");
  game.tap("CloseTutorial");
  game.wait(2);
  EXPECT_EQ(banner(), 0) << "none is due, and the one read is not announced any longer";
}

TEST(Tutorials, TheBubbleOpensOnlyForAPressThatBeganOnIt) {
  FieldGame game(AreaList::NormalArea1);
  SaveData::Remove("Tutorial6");
  game.waitSeconds(1);
  // Where it lies now, or lay last, once it has gone.
  Vec2 lastSeen;
  // Once the bubble has gone there is no control to ask, so the last place known stands in for it.
  const auto bubble = [&] {
    if (const auto shown = game.control("tutorialButton")) lastSeen = shown->tapPoint;
    return lastSeen;
  };
  // The press begins 160 units away from the bubble and then follows it for 20 steps, so at the
  // release the finger lies on the bubble though it did not begin there.
  game.press(bubble() + Vec2{0, -160});
  for (int step = 0; step < 20; ++step) {
    game.move(bubble());
    game.wait(1);
  }
  game.release();
  EXPECT_FALSE(game.control("CloseTutorial")) << "a finger that walks him until the bubble lies under it";
  game.wait(30);
  // The same place opens the tutorial when the press begins on it, so it was the start of the
  // first press that counted and not its aim.
  game.tap(bubble());
  EXPECT_TRUE(game.control("CloseTutorial"));
}

TEST(Tutorials, EveryPageHasItsPictureAndFitsInBothLanguages) {
  FieldGame game;
  // Guards the loops below, which would pass without checking a thing if the list were empty.
  ASSERT_EQ(TutorialDataBase::all().size(), 13u);
  // The window shows all pages in this one label, so the reference holds for every tutorial and
  // both languages.
  const Label& text = *G::tutorial->window->descriptionText;
  for (const int language : {SystemScript::Japanese, SystemScript::English}) {
    SystemScript::language = language;
    for (const TutorialDataBase& tutorial : TutorialDataBase::all()) {
      G::tutorial->OpenFromDevice(tutorial.tutorialKind);
      game.wait(1);
      EXPECT_FALSE(game.control("BackButton"));
      for (const TutorialData& page : tutorial.dataList) {
        // Only the beginning is compared, which lets the label add something after the
        // description.
        EXPECT_TRUE(text.text.starts_with(page.description.get()));
        EXPECT_FALSE(text.overflows()) << page.title.get();
        // Addresses are compared to find the last page, so the loop must go by reference. The last
        // page has no button to tap, as the check after the loop confirms.
        if (&page != &tutorial.dataList.back()) game.tap("NextButton");
      }
      EXPECT_FALSE(game.control("NextButton"));
      game.tap("CloseTutorial");
    }
  }
}

// What the texts set between these marks.
std::vector<std::string> quotedIn(const std::string& text, std::string_view open, std::string_view close) {
  std::vector<std::string> quoted;
  for (size_t start = text.find(open); start != text.npos; start = text.find(open, start)) {
    // The search for the closing mark starts behind the opening one. In English both are the same
    // character, and the opening mark would otherwise be found as its own end.
    start += open.size();
    const size_t end = text.find(close, start);
    if (end == text.npos) break;
    quoted.push_back(text.substr(start, end - start));
    // Going on behind the closing mark keeps it from opening a new quote: from "A" or "B" come A
    // and B, but not the word between them.
    start = end + close.size();
  }
  return quoted;
}

// The words on every label, shown or not.
void collectWords(const Object& object, std::set<std::string>& words) {
  // Tags are taken out so that a label with coloured words still matches the plain name in a
  // tutorial.
  if (const Ref<Label> label = object.get<Label>()) words.insert(withoutTags(label->text));
  for (const Object* child : object.children()) collectWords(*child, words);
}

TEST(Tutorials, NameTheControlsByTheWordsOnThem) {
  FieldGame game;
  for (const int language : {SystemScript::Japanese, SystemScript::English}) {
    SystemScript::language = language;
    // Loaded anew for each language, after it is set, so that the words gathered belong to the
    // language of the texts.
    game.loadScene("Main_VYR2");
    game.wait(20);
    // The goal list makes its buttons as it opens.
    DeviceController::GoalClear(
        language ? ClearConditionList::RideBuggy : ClearConditionList::VisitUnderGround, true);
    game.tapWhenShown("GoalListOpen");
    std::set<std::string> words;
    for (const Object* root : Scene::roots()) collectWords(*root, words);
    for (const TutorialDataBase& tutorial : TutorialDataBase::all()) {
      for (const TutorialData& page : tutorial.dataList) {
        const std::string& text = page.description.get();
        for (const std::string& name :
             language == SystemScript::English ? quotedIn(text, "\"", "\"") : quotedIn(text, "「", "」"))
          EXPECT_TRUE(words.contains(name)) << page.title.get() << " names " << name;
      }
    }
  }
}

TEST(Objective, FollowsTheLatestStepOfTheStory) {
  using enum EventFlagList;
  Game game;
  EXPECT_EQ(NextEventTarget::NextTarget(), "拠点の周りを調査しよう");
  const std::pair<EventFlagList, const char*> steps[] = {
      {FIRST_HALFBATTERY, "拠点に戻ろう"},
      {COULDNOT_FIND_ANIK, "アニックを探しに行こう"},
      {FIND_ANIK, "拠点に戻ろう"},
      {SHOULD_REPAIR_SPACESHIP, "宇宙船を直すために素材を集めよう"},
      {REPAIRED_SPACESHIP, "高エネルギーを探しに行こう"},
      {KILL_WHITENONHEAD, "地下遺跡から脱出しよう"},
      {BROKEN_UNDERGROUND, "高エネルギーを補充して脱出しよう"}};
  // The flags add up and none is taken back, so each text must win over those of all the flags
  // before it.
  for (const auto& [flag, text] : steps) {
    EventFlag::Set(flag, true);
    // Set at the sixth step and kept for the seventh, so the first five are asked without the
    // energy and the last two with it.
    G::haveHighEnergy |= flag == KILL_WHITENONHEAD;
    EXPECT_EQ(NextEventTarget::NextTarget(), text);
  }
}

TEST(Objective, LeavesWithPlayAndStaysAwayByChoiceUntilItChanges) {
  FieldGame game;
  const Object& strip = Scene::find<NextEventTarget>()->object();
  // Without a button it only waits. The pause lets the strip come to rest, so that whole heights
  // can be compared.
  const auto heightAfter = [&](const char* button) {
    if (button) game.tap(button);
    game.waitSeconds(1.5f);
    return strip.localPosition.y;
  };
  const float shown = heightAfter(nullptr);
  // The menu moves the strip by 64 and its second tap brings it back. The strip's own button then
  // puts it away by the same distance but must stay within reach, and a new objective brings the
  // strip back with no tap at all.
  EXPECT_EQ(heightAfter("MenuButtonTap"), shown - 64);
  EXPECT_EQ(heightAfter("MenuButtonTap"), shown);
  EXPECT_EQ(heightAfter("ObjectiveButton"), shown - 64);
  EXPECT_TRUE(game.control("ObjectiveButton"));
  EventFlag::Set(EventFlagList::REPAIRED_SPACESHIP, true);
  EXPECT_EQ(heightAfter(nullptr), shown);
}

}  // namespace
}  // namespace VYR2
