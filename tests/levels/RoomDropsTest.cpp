// An item let go in a room view on the hot spot of the close-up that takes it.
#include "tests/levels/LevelTest.h"

namespace {

class RoomDrops : public LevelTest {
 protected:
  bool holds(int item) {
    std::istringstream items(driver.get("items"));
    for (std::string each; std::getline(items, each, ',');) {
      if (each == std::to_string(item)) return true;
    }
    return false;
  }

  // Follows the solution until the item is held, and goes back to the room.
  void playUntilHeld(int item) {
    while (!holds(item)) {
      if (driver.get("scene") == "cong") throw drive::Failure("the item was never held");
      driver.run("step");
    }
    driver.settle();
    for (const char* wayOut : {"closeBtn", "downbtn", "downbtn1"}) {
      if (driver.canReach(wayOut)) driver.tap(wayOut);
    }
    driver.settle();
  }
};

// The close-up opens as the item flies back, and takes the item once it is dropped there.
TEST_F(RoomDrops, OpenTheCloseUpThatTakesTheItem) {
  struct Case {
    int level;
    int item;
    const char* hotSpot;
    const char* target;  // in the close-up
  };
  for (const Case& c : {Case{6, 2, "zoom5", "mc5.q1"}, Case{9, 2, "zoom4", "mc3"},
                        Case{16, 5, "zoom5", "mc5"}, Case{24, 2, "zoom2", "mc2"}}) {
    SCOPED_TRACE(fmt::format("level {}", c.level));
    driver.run(fmt::format("level {}\ntap downbtn1", c.level));
    playUntilHeld(c.item);
    ASSERT_EQ(driver.get("scene"), "main1");
    const std::string item = fmt::format("item:{}", c.item);

    driver.drag(item, c.hotSpot);
    driver.settle();
    EXPECT_EQ(driver.get("scene"), c.hotSpot);
    ASSERT_TRUE(holds(c.item)) << "the item was not used on the way";

    driver.drag(item, c.target);
    driver.settle();
    EXPECT_FALSE(holds(c.item));
  }
}

}  // namespace
