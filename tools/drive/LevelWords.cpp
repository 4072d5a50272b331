// The commands, keys and targets that need a loaded level.
#include <fmt/format.h>

#include "record/Value.h"
#include "shell/Shell.h"
#include "tools/drive/LevelPlayer.h"
#include "tools/drive/Words.h"

namespace drive {
namespace {

// The clips of the slots that hold an item, from the first on. Each shows its item's frame.
std::vector<stage::Clip> filledSlots(const engine::Level& level) {
  std::vector<stage::Clip> slots;
  for (const stage::Clip& clip : level.gameMc().find("mcContent.mcContainer").children()) {
    // An item shows as a child named "mj"; a visible slot without one is empty and is left out.
    if (clip.visible() && clip.find("mj")) slots.push_back(clip);
  }
  return slots;
}

std::string listItems(const engine::Level& level) {
  std::vector<int> items;
  for (const stage::Clip& slot : filledSlots(level)) items.push_back(slot.currentFrame());
  return items.empty() ? "none" : fmt::format("{}", fmt::join(items, ","));
}

// Scrolls the bar, as a player would, until the item is within reach.
stage::Clip findItem(Driver& driver, int item) {
  for (const stage::Clip& slot : filledSlots(LevelPlayer(driver).level())) {
    // The frame number of a slot is the item's number, the same one that the "items" key lists.
    if (slot.currentFrame() != item) continue;
    const stage::Clip window = slot.parent().parent();
    // Measured anew on each call, because the slot moves while the bar scrolls.
    const auto y = [&] { return slot.toStage({}).y; };
    const auto scroll = [&](const char* arrow, const std::function<bool()>& arrived) {
      // Nothing to do when the slot is already in view. With a finger already down the bar is left
      // as it is, since scrolling needs a press of its own.
      if (arrived() || driver.stage().isPressed() || !driver.canReach(arrow)) return;
      // The arrow is held while the clock runs, and let go as soon as the slot has arrived.
      driver.press(arrow);
      driver.waitUntil("the bar to scroll", arrived);
      driver.release();
    };
    // If the top of "Hhit1" is at 100 and the slot at 60, the up arrow is held until the slot
    // reaches 100 or more. The second call does the same against the lower edge of "Hhit4".
    scroll("mcUpLeft", [&] { return y() >= window["Hhit1"].bounds().y; });
    scroll("mcDownRight", [&] { return y() <= window["Hhit4"].bounds().bottom(); });
    return slot;
  }
  // An empty clip says that no slot holds the item.
  return {};
}

}  // namespace

void addLevelWords(Driver& driver) {
  using Args = const Arguments&;
  using Text = const std::string&;
  // Looked up on each use and not kept, because a restart destroys the game and the level with it.
  // With no level loaded, the words and keys that use it throw a Failure.
  const auto level = [&]() -> engine::Level& { return LevelPlayer(driver).level(); };

  driver.addWord("solve", {"", [&](Args) { LevelPlayer(driver).solve(); }});
  driver.addWord("step", {"", [&](Args) { LevelPlayer(driver).step(); }});
  driver.addWord("follow-hints", {"", [&](Args) { followHints(driver); }});
  driver.addWord("sheet", {"FILE...", [&](Args args) { writeContactSheet(driver, args[0]); }});
  driver.addWord("monkey", {"SEED COUNT",
                            [&](Args args) { monkey(driver, toSeed(args[0]), toInt(args[1])); }});
  // The lambda `level` is captured by value here and in the keys below, since it is local and the
  // driver keeps these functions after this call returns.
  driver.addWord("room", {"LABEL", [&driver, level](Args args) {
                            if (level().scene() != args[0]) driver.tap(args[0]);
                          }});

  driver.addKey("scene", [=](Text) { return level().scene(); });
  driver.addKey("locked", [=](Text) { return level().locked() ? "true" : "false"; });
  driver.addKey("items", [=](Text) { return listItems(level()); });
  driver.addKey("level.", [=](Text key) { return record::toString(level().data()[key]); });

  driver.addTargetPrefix("item:", [&](Text id) { return findItem(driver, toInt(id)); });
  // No loaded level counts as settled, so that `settle` also works in the menus, where asking the
  // player for the level would throw.
  driver.addSettleCondition([&] {
    const shell::LoadedLevel& loaded = driver.shell().level;
    return !loaded || !loaded->busy();
  });
}

}  // namespace drive
