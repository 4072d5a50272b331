// Every level that has a solution file can be finished, whatever the player has done before.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "record/Value.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LevelPlayer.h"
#include "tools/drive/Solution.h"

namespace {

// Each test plays one level per parameter. SetUp enters it through `enter`, and the same text
// after "restart" resumes the saved game, so the tests mix stepping, random play and damaged
// records with restarts and still expect to finish.
class PlayThrough : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { driver.run(enter); }

  const std::string enter = fmt::format("level {}", GetParam());
  drive::Driver driver;
};

TEST_P(PlayThrough, FromTheStart) {
  driver.run(R"(
    solve
    expect level.saved undefined
    expect text.score1 10000
  )");
}

TEST_P(PlayThrough, WithARestartAfterEveryStep) {
  // The time is read before the restart and compared after it. A step that reaches "cong" ends the
  // loop first, so a finished level is not resumed.
  for (driver.run("step"); driver.get("scene") != "cong"; driver.run("step")) {
    const std::string seconds = driver.get("level.timeCount");
    driver.run("restart\n" + enter);
    ASSERT_EQ(driver.get("level.timeCount"), seconds) << "the game was not resumed";
  }
}

TEST_P(PlayThrough, ByHintsAlone) { driver.run("follow-hints"); }

TEST_P(PlayThrough, AfterRandomPlay) {
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // Steps of the solution take the monkey past locks that it would never open by itself.
    for (int round = 0; round < 5 && driver.get("scene") != "cong"; ++round) {
      // Rounds stay below 5, so each pair gets its own number: seed 2, round 3 gives 23.
      driver.run(fmt::format("monkey {} 30", seed * 10 + round));
      if (seed % 2 == 0 && driver.get("scene") != "cong") driver.run("restart\n" + enter);
      for (int steps = 0; steps < 1 + seed % 3; ++steps) driver.run("step");
    }
    driver.run("solve\nrestart\n" + enter);
  }
}

TEST_P(PlayThrough, FromARecordOfNonsense) {
  const drive::LevelPlayer player(driver);
  const record::Value nonsense[] = {record::Array{"x", 1e300, record::Array{}}, -7};
  for (const record::Value& value : nonsense) {
    SCOPED_TRACE(toString(value));
    driver.run("step\nstep\nstep");
    record::Object data = player.level().data().asObject();
    // The loop walks a clone, because `set` writes to the object whose keys it needs.
    const record::Object before = record::Value(data).clone().asObject();
    for (const auto& entry : before) data.set(entry.first, value);
    driver.run("restart\n" + enter + "\nsolve\nrestart\n" + enter);
  }
}

INSTANTIATE_TEST_SUITE_P(Level, PlayThrough, testing::ValuesIn(drive::levelsWithSolution()),
                         testing::PrintToStringParamName());

}  // namespace
