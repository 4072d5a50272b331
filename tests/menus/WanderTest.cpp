// Random walks through the whole game; tools/drive/Wander.cpp says what must hold on the way.
#include "tests/menus/MenuTest.h"
#include "tools/drive/Dice.h"

namespace menus {
namespace {

TEST(Wander, WithNothingSetUp) { drive::Driver().run("wander 1 1000"); }

TEST(Wander, WithLinksAndPromotions) { drive::Driver(withLinks()).run("wander 2 1000"); }

TEST(Wander, TakesAnySeedThatFitsInSixtyFourBits) {
  drive::Driver game;
  for (const char* seed :
       {"2147483648", "4294967296", "18446744073709551615", "-1", "-9223372036854775808"}) {
    SCOPED_TRACE(seed);
    game.run(fmt::format("wander {} 10", seed));
  }
  for (const char* seed : {"18446744073709551616", "-9223372036854775809", "12x", ""}) {
    SCOPED_TRACE(seed);
    EXPECT_THROW(game.run(fmt::format("wander {} 10", seed)), drive::Failure);
  }
}

TEST(Wander, SeedsApartOnlyInTheirHighBitsWalkApart) {
  drive::Dice low(7);
  drive::Dice high((std::uint64_t{1} << 32) + 7);
  std::mt19937 before(7);  // what every seed below 2^32 has always walked by
  std::vector<int> lows, highs, befores;
  for (int roll = 0; roll < 16; ++roll) {
    lows.push_back(low.below(1000));
    highs.push_back(high.below(1000));
    befores.push_back(static_cast<int>(before() % 1000));
  }
  EXPECT_EQ(lows, befores);
  EXPECT_NE(lows, highs);
}

}  // namespace
}  // namespace menus
