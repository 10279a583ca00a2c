/*
 * Tests the save stores against real files in a temporary folder: their format, odd and damaged
 * contents, slots, new games and interrupted writing. The stores keep their values in memory, so a
 * test calls `relaunch` to make them read the disk again, as a new start of the game would.
 * Messages meant for the player are collected in `told`. The last tests make each file operation
 * of a save fail, or kill the process there, and check that the former file survives.
 */
#include "common/save_data.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "common/save_keys.h"
#include "platform/core/host.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"

namespace {

namespace fs = std::filesystem;
using Files::Operation;
using VYR1::SaveData;
using VYR2::SaveSponeData;

// `Gun` follows as 4, which is the number expected in the file below.
NAMED_ENUM(Tool, Knife = 3, Gun);

struct Pin {
  std::string name = "none";
  Vec2 at;
  Tool tool = Tool::Knife;
  std::vector<int> counts;
  JSON_FIELDS(name, at, tool, counts);
  bool operator==(const Pin&) const = default;
};

// The folder's name holds the process id, so test programs running side by side do not share
// files. It is removed after each test.
class SaveStores : public testing::Test {
 protected:
  void SetUp() override {
    Host::setup().dataFolder = folder;
    Host::setup().messageBox = [this](const std::string& message) { told.push_back(message); };
    SaveDataBase::filePrefix = "Brelko";
    relaunch();
  }
  void TearDown() override {
    Files::injectFault = nullptr;
    Host::setup().messageBox = nullptr;
    fs::remove_all(folder);
  }

  // Whatever was set but not saved is lost here.
  static void relaunch() {
    SaveData::ReloadSaveData();
    SaveSponeData::ReloadSaveData();
    Preferences::reload();
  }
  // Writes the text directly, so that a test can give the store contents that it would never write
  // itself.
  void launchWith(const std::string& body) {
    fs::create_directories(folder);
    std::ofstream(file) << body;
    relaunch();
  }

  const fs::path folder = fs::temp_directory_path() / ("vyr-saves-" + std::to_string(getpid()));
  const fs::path file = folder / "Brelko.VYR.savedata.json";
  std::vector<std::string> told;
};

TEST_F(SaveStores, WritesTheFileFormatAndReadsItBack) {
  const Pin pin{"右", {0.1f, -2}, Tool::Gun, {1, 2}};
  SaveData::SetBool("a", true);
  SaveData::SetFloat("b", 12.3456f);
  SaveData::SetVector2("c", {9, -2.3f});
  SaveData::SetList("d", std::vector{pin});
  ASSERT_TRUE(SaveData::Save());
  // A byte order mark, then two parallel lists in which each value is a text. 12.3456 is kept to
  // two decimals as 12.35, the list is JSON inside a text under `target`, and the enum is stored
  // by number.
  EXPECT_EQ(Files::read(file),
            "\xEF\xBB\xBF"
            R"({"keys":["a","b","c","d"],"values":["True","12.35","9,-2.3","{\"target\":[{\"name\":)"
            R"(\"右\",\"at\":{\"x\":0.1,\"y\":-2.0},\"tool\":4,\"counts\":[1,2]}]}"]})"
            "\n");
  // Set after the save, so it must be gone after the relaunch.
  SaveData::SetInt("unsaved", 1);
  relaunch();
  EXPECT_EQ(SaveData::GetList<Pin>("d"), std::vector{pin});
  EXPECT_EQ(SaveData::GetVector2("c"), (Vec2{9, -2.3f}));
  EXPECT_FALSE(SaveData::ContainsKey("unsaved"));
}

TEST_F(SaveStores, SavesMadeTogetherReachTheFileAtTheEndOfTheOutermostScope) {
  using VYR1::SaveData;
  const auto written = [] { return std::filesystem::exists(Host::dataFolder() / SaveData::FileName()); };
  {
    // The inner scope ends first, with a save asked for, yet nothing may be written until this one
    // ends too.
    const SaveData::Together outer;
    {
      const SaveData::Together inner;
      SaveData::SetInt("first", 1);
      SaveData::Save();
    }
    EXPECT_FALSE(written());
  }
  EXPECT_TRUE(written());
}

TEST_F(SaveStores, ReadsOddTexts) {
  // Eight keys but seven values, so `surplus` has none and counts as absent.
  launchWith(
      R"({"keys":["twice","twice","float","half","empty","cut","pin","surplus"],"values":)"
      R"(["1","0","5.00","1,x","{\"target\":[]}","{\"tar","{\"name\":7,\"tool\":99,\"counts\":[5]}"]})");
  EXPECT_EQ(SaveData::GetInt("twice", 9), 0);
  EXPECT_TRUE(SaveData::GetBool("twice", false));
  // A text that is there but is no whole number gives 0, not the default 9. Likewise the broken
  // vector gives zeros, not {4, 4}.
  EXPECT_EQ(SaveData::GetInt("float", 9), 0);
  EXPECT_EQ(SaveData::GetVector2("half", {4, 4}), Vec2{});
  // Lists differ: an empty or broken one gives the default.
  EXPECT_EQ(SaveData::GetList<int>("empty", {7}), std::vector{7});
  EXPECT_EQ(SaveData::GetList<int>("cut", {7}), std::vector{7});
  EXPECT_FALSE(SaveData::FindClass<Pin>("cut"));
  // The name of the wrong type and the unknown tool 99 keep their defaults, while the valid
  // `counts` is still read.
  EXPECT_EQ(SaveData::GetClass<Pin>("pin"), (Pin{"none", {}, Tool::Knife, {5}}));
  EXPECT_EQ(SaveData::GetInt("surplus", 9), 9);
  EXPECT_THROW(SaveData::SetInt("", 1), std::invalid_argument);
  EXPECT_FALSE(SaveData::ContainsKey(""));
}

TEST_F(SaveStores, KeepsEveryDamagedFileAside) {
  // An empty file, one cut short, valid JSON of the wrong shape, and nesting deep enough to
  // exhaust a parser that recurses without a limit.
  const std::vector<std::string> bodies = {"", R"({"keys":["a"],"val)", "[1]", std::string(99999, '[')};
  for (const std::string& body : bodies) {
    launchWith(body);
    EXPECT_TRUE(SaveData::Keys().empty());
  }
  ASSERT_EQ(told.size(), bodies.size());
  for (size_t i = 0; i < bodies.size(); ++i) {
    // Numbered from 1 in order of discovery, so a later damaged file never replaces an earlier
    // one. The player is told the name.
    const std::string aside = file.string() + ".damaged-" + std::to_string(i + 1);
    EXPECT_EQ(Files::read(aside), bodies[i]);
    EXPECT_NE(told[i].find(aside), std::string::npos);
  }
}

TEST_F(SaveStores, StopsAtAFileThatCannotBeRead) {
  // A folder in the file's place exists but cannot be read. Unlike damaged text, it must stop the
  // game and stay where it is, not count as an empty save.
  fs::create_directories(file);
  EXPECT_THROW(SaveData::GetInt("a"), FatalError);
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(SaveStores, SlotsRestoreTheSpawnStateOfTheirTime) {
  // With nothing saved yet, slot 1 records an empty state, which loading it must bring back.
  ASSERT_TRUE(SaveSponeData::SaveData1());  // before there is a live file
  SaveSponeData::SetBool("taken", true);
  SaveSponeData::Save();
  SaveSponeData::SetBool("unsaved", true);
  // The slot copies what is in the live file, so the value that was only set stays out of it.
  ASSERT_TRUE(SaveSponeData::SaveAuto());
  EXPECT_EQ(Files::read(folder / "Brelko.VYR.savesponedata_auto.json").value(),
            Files::read(folder / ".VYR.savesponedata.json"));

  // Slot 2 was never saved, so loading it changes nothing, and even the unsaved key remains.
  SaveSponeData::LoadData2();
  EXPECT_EQ(SaveSponeData::Keys().size(), 2u);
  SaveSponeData::LoadData1();
  EXPECT_TRUE(SaveSponeData::Keys().empty());
  SaveSponeData::LoadAuto();
  // The restored state must be on the disk as well as in memory.
  relaunch();
  EXPECT_EQ(SaveSponeData::Keys(), std::vector<std::string>{"taken"});
}

TEST_F(SaveStores, NewGamesKeepWhatTheyShould) {
  // Gives every key a value, so that whatever remains after each reset was kept on purpose.
  for (const KEY key : enumValues<KEY>()) SaveData::SetInt(KeyHelper::getKey(key), 1);
  SaveData::SetBool("STORYKEY_FIRSTLOOKIBM", true);
  SaveData::SetInt("KILLENEMYNUM", 1);
  StoryKeyHelper::keyInitialize();
  GoalKeyHelper::keyInitialize();
  KeyHelper::keyInitializeToContinue();
  // Continuing keeps more, the item list among it; the full reset further down leaves seven keys.
  EXPECT_EQ(SaveData::Keys().size(), 16u);
  EXPECT_TRUE(SaveData::ContainsKey("KEY_ITEMLIST"));
  KeyHelper::keyInitialize();
  // The test itself never saves, so the resets must have written their result for it to be found
  // again.
  relaunch();
  EXPECT_EQ(SaveData::Keys(),
            (std::vector<std::string>{"KEY_CLEARENDING", "KEY_FIRSTCHECKLANGUAGE", "KEY_FIRSTPLAYING",
                                      "KEY_INITMUSICVOLUME", "KEY_INITSEVOLUME", "KEY_SETLANGUAGE",
                                      "KEY_VYR2INFO"}));
}

TEST_F(SaveStores, PreferencesLastUntilWiped) {
  Preferences::setInt("digs", 2);
  Preferences::saveIfChanged();
  relaunch();
  EXPECT_EQ(Preferences::getInt("digs", 9), 2);
  Preferences::wipe();
  relaunch();
  EXPECT_EQ(Preferences::getInt("digs", 9), 9);
}

// Each test starts with level 1 on the disk and level 2 only in memory, so the file shows which
// save went through.
class InterruptedSave : public SaveStores, public testing::WithParamInterface<Operation> {
 protected:
  void SetUp() override {
    SaveStores::SetUp();
    SaveData::SetInt("level", 1);
    ASSERT_TRUE(SaveData::Save());
    oldBody = Files::read(file).value();
    SaveData::SetInt("level", 2);
  }

  std::string oldBody;
};

TEST_P(InterruptedSave, FailureKeepsTheOldFileAndTellsOnce) {
  // Only the operation under test fails, as if the disk were full; 0 lets the others proceed.
  Files::injectFault = [](Operation operation) { return operation == GetParam() ? ENOSPC : 0; };
  EXPECT_FALSE(SaveData::Save());
  EXPECT_FALSE(SaveData::Save());
  EXPECT_EQ(Files::read(file), oldBody);
  // The save file is alone in the folder, so a failed save leaves no half-written file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

  Files::injectFault = nullptr;
  // The same value is still waiting in memory, so a later save succeeds without setting it again.
  EXPECT_TRUE(SaveData::Save());
  relaunch();
  EXPECT_EQ(SaveData::GetInt("level"), 2);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find(file.string() + ": No space"), std::string::npos);
}

TEST_P(InterruptedSave, DeathKeepsTheOldFile) {
  // The child inherits the unsaved level and dies inside its save, while the parent lives on to
  // inspect the file.
  const pid_t child = fork();
  if (child == 0) {
    Files::injectFault = [](Operation at) { return at == GetParam() ? raise(SIGKILL) : 0; };
    // Reached only if the kill never came. `_exit` then ends the child without running the rest of
    // the tests, and the check for a signal fails.
    _exit(SaveData::Save());
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Files::read(file), oldBody);
}

INSTANTIATE_TEST_SUITE_P(EachOperation, InterruptedSave,
                         testing::Values(Operation::Create, Operation::Write, Operation::Flush,
                                         Operation::Close, Operation::Rename));

}  // namespace
