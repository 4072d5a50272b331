// The commands that need nothing but the stage.
#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string>

#include "tools/drive/Targets.h"
#include "tools/drive/Words.h"

namespace drive {
namespace {

// Gives scripts the words for pointer input, the clock, the life of the game and looking at the
// stage. Most words just pass their arguments on to the driver, while `get`, `expect` and `until`
// all read through the driver's keys, so a key added elsewhere works in them too. The `targets`
// word prints a line for each reacting clip: its path, the point to touch, and the width and
// height of its box.
void listTargets(Driver& driver) {
  for (const auto& [clip, point] : reactingTargets(driver.stage())) {
    const stage::Rect box = clip.bounds();
    fmt::print("{} {:.0f} {:.0f} {:.0f} {:.0f}\n", clip.path(), point.x, point.y, box.width,
               box.height);
  }
}

void expect(Driver& driver, const std::string& key, const std::string& expected) {
  const std::string value = driver.get(key);
  // The comparison is on exact text, so "1" and "01" differ. The message carries the value found.
  if (value != expected) throw Failure(fmt::format("{} is \"{}\"", key, value));
}

stage::Clip mustBeShown(Driver& driver, const std::string& path) {
  const stage::Clip clip = driver.shown(path);
  // Keys that read a clip's properties fail here with its path, before an empty clip is asked for
  // anything.
  if (!clip) throw Failure(path + " is not shown");
  return clip;
}

}  // namespace

void addStageWords(Driver& driver) {
  using Args = const Arguments&;
  driver.addWord("tap", {"T", [&](Args args) { driver.tap(args[0]); }});
  driver.addWord("press", {"T", [&](Args args) { driver.press(args[0]); }});
  driver.addWord("move", {"T", [&](Args args) { driver.move(args[0]); }});
  driver.addWord("release", {"", [&](Args) { driver.release(); }});
  driver.addWord("drag", {"T T", [&](Args args) { driver.drag(args[0], args[1]); }});

  // Milliseconds of the game's virtual clock, which run as fast as the game can be advanced.
  driver.addWord("wait", {"MS", [&](Args args) { driver.wait(stage::Millis{toInt(args[0])}); }});
  driver.addWord("settle", {"", [&](Args) { driver.settle(); }});
  // The value takes the rest of the line and so may hold spaces. The key is read again after each
  // step of the clock, and a Failure from reading it ends the wait at once: "text." of a clip not
  // yet shown does not wait for it.
  driver.addWord("until", {"KEY VALUE...", [&](Args args) {
                             driver.waitUntil(args[0] + " to be " + args[1],
                                              [&] { return driver.get(args[0]) == args[1]; });
                           }});

  driver.addWord("back", {"", [&](Args) { driver.game().back(); }});
  driver.addWord("background", {"", [&](Args) { driver.game().background(); }});
  driver.addWord("foreground", {"", [&](Args) { driver.game().foreground(); }});
  // Replaces the game object, so references to the old shell or stage end here. The words keep
  // only the driver and ask it for the game each time.
  driver.addWord("restart", {"", [&](Args) { driver.restart(); }});

  driver.addWord("shot", {"FILE...", [&](Args args) { driver.shot(args[0]); }});
  driver.addWord("targets", {"", [&](Args) { listTargets(driver); }});
  driver.addWord("get", {"KEY", [&](Args args) { fmt::print("{}\n", driver.get(args[0])); }});
  driver.addWord("expect", {"KEY VALUE...", [&](Args args) { expect(driver, args[0], args[1]); }});

  using Path = const std::string&;
  driver.addKey("sounds", [&](Path) { return driver.lastSounds(); });
  // A missing clip is an answer here, not a failure as in the keys below, so a script can wait
  // with `until` for one to appear or go.
  driver.addKey("shown.", [&](Path path) { return driver.shown(path) ? "true" : "false"; });
  driver.addKey("text.", [&](Path path) { return mustBeShown(driver, path).text(); });
  driver.addKey("label.", [&](Path path) { return mustBeShown(driver, path).currentLabel(); });
  driver.addKey("frame.", [&](Path path) {
    return std::to_string(mustBeShown(driver, path).currentFrame());
  });
  driver.addKey("glow.", [&](Path path) -> std::string {
    const std::optional<stage::Glow> glow = mustBeShown(driver, path).glow();
    // Six hex digits with leading zeros and no prefix: 0xff80 reads "00ff80".
    return glow ? fmt::format("{:06x}", glow->colour) : "none";
  });
}

}  // namespace drive
