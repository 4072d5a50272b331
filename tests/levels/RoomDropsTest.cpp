// An item let go in a room view on the hot spot of a close-up.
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

// Where one rule of the close-up takes the item now, it opens and the item lands there at once.
TEST_F(RoomDrops, LandInTheCloseUpThatTakesTheItem) {
  struct Case {
    int level;
    int item;
    const char* hotSpot;
  };
  for (const Case& c :
       {Case{6, 2, "zoom5"}, Case{9, 2, "zoom4"}, Case{16, 5, "zoom5"}, Case{24, 2, "zoom2"}}) {
    SCOPED_TRACE(fmt::format("level {}", c.level));
    driver.run(fmt::format("level {}\ntap downbtn1", c.level));
    playUntilHeld(c.item);
    ASSERT_EQ(driver.get("scene"), "main1");

    driver.drag(fmt::format("item:{}", c.item), c.hotSpot);
    driver.settle();
    EXPECT_NE(driver.get("scene"), "main1");  // the close-up, or what its target leads on to
    EXPECT_FALSE(holds(c.item)) << "the item did not land";
  }
}

// A close-up whose rules cannot take the item yet (an earlier step is still to be done there, or
// its clue unseen) does not open for it: the room stays, and nothing of the close-up is kept,
// heard or counted as a visit.
TEST_F(RoomDrops, AreRefusedInTheRoomWhereTheCloseUpCannotTakeTheItemYet) {
  struct Case {
    int level;
    int item;
    const char* hotSpot;
  };
  for (const Case& c : {Case{4, 2, "zoom3"}, Case{8, 1, "zoom3"}, Case{9, 1, "zoom2"},
                        Case{15, 5, "zoom7"}, Case{16, 6, "zoom6"}, Case{17, 7, "zoom8"},
                        Case{19, 2, "zoom3"}, Case{22, 2, "zoom4"}, Case{25, 2, "zoom4"}}) {
    SCOPED_TRACE(fmt::format("level {}", c.level));
    driver.run(fmt::format("level {}\ntap downbtn1", c.level));
    playUntilHeld(c.item);
    ASSERT_EQ(driver.get("scene"), "main1");
    const std::string visited = driver.get("main.SarrShownHint");

    driver.run(fmt::format("drag item:{} {}", c.item, c.hotSpot));
    EXPECT_EQ(driver.get("sounds"), "none");
    driver.settle();
    EXPECT_EQ(driver.get("scene"), "main1");
    EXPECT_EQ(driver.get("level.labelname"), "main1");
    EXPECT_EQ(driver.get("main.SarrShownHint"), visited);
    EXPECT_TRUE(holds(c.item));
    EXPECT_FALSE(driver.get("locked") == "true");
  }
}

}  // namespace
