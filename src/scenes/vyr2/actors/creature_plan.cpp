/*
 * Turns the creature table into plans in memory and serves them by kind. The first call to
 * creaturePlan reads the whole file and later calls index the same list, so a bad row shows at the
 * first lookup, not when that creature appears.
 */
#include "scenes/vyr2/actors/creature_plan.h"

#include "platform/io/content.h"
#include "scenes/vyr2/items/field_items.h"

namespace VYR2 {
namespace {

constexpr int usualDropPoints = 3;

void readSounds(CreaturePlan& plan, const Content& row) {
  const Content family =
      Content::load("content/vyr2/sound.yaml")["families"][row["sounds"].as<std::string>()];
  plan.attackSound = family["attack"].as<std::string>();
  // The family's death sound is the fallback, but it is read even when the row has a voice, so a
  // family needs both entries.
  plan.deathSound = row.get("voice", family["death"].as<std::string>());
}

CreaturePlan read(EnemyKind kind, const Content& row) {
  row.allowKeys({"figure", "body", "scale", "flies", "sounds", "voice", "life", "hit", "speed", "ranges",
                 "drops", "dropPoints"});
  const Content ranges = row["ranges"].allowKeys({"discover", "lose", "attack"});
  CreaturePlan plan{.kind = kind,
                    .figure = "creatures/" + row["figure"].as<std::string>(),
                    .body = row["body"].as<Vec2>(),
                    .scale = row.get("scale", 1.f),
                    .flies = row.get("flies", 0.f),
                    .life = row["life"].as<float>(),
                    .speed = row["speed"].as<float>(),
                    .hit = row["hit"].as<int>(),
                    .discoverRange = ranges["discover"].as<float>(),
                    .loseRange = ranges["lose"].as<float>(),
                    .attackRange = ranges["attack"].as<float>(),
                    .dropPoints = row.get("dropPoints", usualDropPoints)};
  if (row.has("drops")) plan.drops = dropTable(row["drops"]);
  readSounds(plan, row);
  return plan;
}

std::vector<CreaturePlan> readAll() {
  const Content file = Content::load("content/vyr2/creatures.yaml");
  std::vector<CreaturePlan> plans;
  // Plans are stored in enum order, which lets creaturePlan use the kind's value as an index. This
  // holds while the values run from 0 without gaps.
  for (const EnemyKind kind : enumValues<EnemyKind>()) plans.push_back(read(kind, file[enumName(kind)]));
  // The known kinds have found their rows by now, so a different count means a surplus row.
  if (file.entries().size() != plans.size()) file.fail("one of these creatures is of no known kind");
  return plans;
}

}  // namespace

const CreaturePlan& creaturePlan(EnemyKind kind) {
  static const std::vector<CreaturePlan> plans = readAll();
  return plans.at(static_cast<size_t>(kind));
}

}  // namespace VYR2
