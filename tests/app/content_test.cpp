/*
 * Checks the shipped content as a whole: that pictures and animations load, that the font covers
 * the texts, and that the labels of each scene fit in both language settings.
 */
#include "platform/core/host.h"
#include "platform/core/utf8.h"
#include "platform/io/files.h"
#include "platform/motion/animation_controller.h"
#include "platform/ui/label.h"
#include "support/game.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> filesUnder(const std::string& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(Host::resourceFolder() / folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // An empty or misnamed folder would otherwise let the tests that loop over it pass without
  // checking anything.
  EXPECT_FALSE(files.empty()) << folder;
  return files;
}

// The name by which the loaders know a file: `assets/art/title/rule.svg` under `assets/art`
// becomes `title/rule`.
std::string nameOf(const fs::path& file, const std::string& folder) {
  return file.lexically_relative(Host::resourceFolder() / folder).replace_extension();
}

void expectTextsFit(const Object& object) {
  const auto label = object.get<Label>();
  // The message reads the label only on failure, which implies that there is one.
  EXPECT_FALSE(label && label->overflows()) << Scene::name() << ": " << label->text;
  for (const Object* child : object.children()) expectTextsFit(*child);
}

}  // namespace

TEST(Content, EveryPictureAndAnimationLoads) {
  for (const fs::path& file : filesUnder("assets/art")) Picture(nameOf(file, "assets/art")).parts();
  for (const fs::path& file : filesUnder("assets/clips"))
    AnimationController::load(nameOf(file, "assets/clips"));
}

TEST(Content, TheFontHasEveryCharacter) {
  for (const char* folder : {"content", "src"}) {
    for (const fs::path& file : filesUnder(folder)) {
      for (const char32_t character : Utf8::decode(*Files::read(file))) {
        // ASCII is taken for granted, which also passes over line breaks. Comments in `src` count
        // as well as strings.
        EXPECT_TRUE(character < 0x80 || Font::has(character))
            << file << ": " << Utf8::encode({&character, 1});
      }
    }
  }
}

class EveryScene : public testing::TestWithParam<bool> {};

TEST_P(EveryScene, StartsAndItsTextsFit) {
  Game game({.english = GetParam(), .debug = true});
  for (const std::string& name : Scene::definedNames()) {
    // The scenes run one after another in the same game, each for 30 steps before its labels are
    // measured.
    game.loadScene(name);
    game.wait(30);
    for (const Object* root : Scene::roots()) expectTextsFit(*root);
  }
}

INSTANTIATE_TEST_SUITE_P(InEnglishOrNot, EveryScene, testing::Bool());
