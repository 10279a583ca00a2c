/*
 * Checks how YAML text becomes typed records and how faults in it are reported. Beast is a sample
 * record whose fromContent sets its allowed keys, its defaults and one required key. The fault
 * cases go through errorOf, which turns the thrown error into text to compare.
 */
#include "platform/io/content.h"

#include <gtest/gtest.h>

#include "platform/core/host.h"

namespace {

struct Beast {
  NESTED_NAMED_ENUM(Gait, Walk, Fly = -4, Swim, );

  Gait gait;
  std::vector<Vec2> path;
  Color color;
  int life;

  static Beast fromContent(const Content& row) {
    // Comes before the reads, so that a misspelt key such as lfie is reported instead of silently
    // leaving life at 10.
    row.allowKeys({"gait", "path", "color", "life"});
    return {row["gait"].as<Gait>(), row.get("path", std::vector<Vec2>{}), row.get("color", Color{}),
            row.get("life", 10)};
  }
};

std::string errorOf(const std::string& yaml) {
  try {
    Content::parse(yaml, "beasts.yaml").as<std::vector<Beast>>();
  } catch (const FatalError& error) {
    return error.what();
  }
  return "no error";
}

TEST(Content, ReadsRecordsWithDefaults) {
  const auto beast =
      Content::parse("{gait: Swim, path: [[1, -2.5]], color: '#ff0000'}", "beast.yaml").as<Beast>();
  EXPECT_EQ(beast.gait, Beast::Gait::Swim);
  EXPECT_EQ(beast.path, (std::vector<Vec2>{{1, -2.5f}}));
  EXPECT_EQ(beast.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(beast.life, 10);
}

TEST(Content, NamesTheFileAndLineOfEachFault) {
  // In the colour case the unquoted # starts a YAML comment, which leaves color without a value.
  // The last case is a list that contains itself through its alias.
  const std::pair<std::string, std::string> cases[] = {
      {"- gait: Fly\n  gait: Fly", "beasts.yaml:2: duplicate key 'gait'"},
      {"- gait: Fly\n  lfie: 3", "beasts.yaml:2: unknown key 'lfie'"},
      {"- gait: Fly\n- life: 3", "beasts.yaml:2: missing key 'gait'"},
      {"- gait: Run", "beasts.yaml:1: unknown name 'Run'"},
      {"- gait: Fly\n  life: 2.5", "beasts.yaml:2: expected a whole number, not '2.5'"},
      {"- color: #ff0000\n\n  gait: Fly", "beasts.yaml:1: expected a colour"},
      {"- gait: Fly\n  path: [[1]]", "beasts.yaml:2: expected [x, y]"},
      {"- gait: Fly\n- {life: 3]", "beasts.yaml:2: "},
      {"&self [*self]", "beasts.yaml:1: nested too deeply"},
  };
  for (const auto& [yaml, start] : cases) EXPECT_EQ(errorOf(yaml).substr(0, start.size()), start);
  EXPECT_THROW(Content::load("content/nowhere.yaml"), FatalError);
}

}  // namespace
