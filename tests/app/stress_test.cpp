#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/programs.h"

namespace {

void expectNoFailure(const std::string& kind, int size, int sizeWhenSanitized) {
  const Outcome outcome =
      runCommand(fmt::format("vyr-stress {} {}", kind, sanitized ? sizeWhenSanitized : size));
  EXPECT_EQ(outcome.status, 0) << outcome.output;
}

}  // namespace

TEST(Stress, TheMonkeyLeavesAWayBack) { expectNoFailure("monkey", 24000, 6000); }
TEST(Stress, AKillLeavesTheOldSaveOrTheNew) { expectNoFailure("kills", 10, 2); }
TEST(Stress, DamagedSavesPlayOn) { expectNoFailure("damage", 20, 6); }
TEST(Stress, AFullOrReadOnlyDiskIsToldAndLosesNothing) { expectNoFailure("disk", 4, 4); }
TEST(Stress, RoundTripsKeepMemoryLevel) { expectNoFailure("trips", 20, 5); }
