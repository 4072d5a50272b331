// Plays the game by written commands, one to a line.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/drive/Rig.h"

namespace drive {

using Arguments = std::vector<std::string>;

class Driver : public Rig {
 public:
  struct Word {
    std::string usage;  // a name for each argument; a last one ending in "..." takes all the rest
    std::function<void(const Arguments&)> action;
  };

  // Each is given what follows its name or prefix: "puzzle3" of "level.puzzle3".
  using KeyReader = std::function<std::string(const std::string& rest)>;
  using ClipFinder = std::function<stage::Clip(const std::string& rest)>;

  explicit Driver(Options options = {});

  // Runs lines of commands. Throws a Failure that names the line.
  void run(std::string_view script);
  void run(std::istream& script);

  // A target is "X,Y", the end of a clip's path, or a prefix such as "item:" and a name.
  void press(const std::string& target);
  void move(const std::string& target);
  void release();
  void tap(const std::string& target);
  // Taps the first of them that a finger can reach, and gives whether there was one.
  bool tapFirst(std::span<const char* const> targets);
  void drag(const std::string& from, const std::string& to);
  bool canReach(const std::string& target);
  // The outermost clip of that name that can be seen; false when there is none.
  stage::Clip shown(const std::string& target);

  std::string get(const std::string& key);
  // The sounds that the last command started, oldest first, joined by commas; "none" for none.
  // Commands that only look (get, expect, targets, shot) leave it to the command before them.
  std::string lastSounds() const;
  // Waits until nothing is under way.
  void settle();

  void addWord(std::string name, Word word);
  // A name that ends in a dot is a prefix.
  void addKey(std::string name, KeyReader reader);
  void addTargetPrefix(std::string prefix, ClipFinder finder);
  // One more thing that `settle` waits for.
  void addSettleCondition(std::function<bool()> isSettled);

 private:
  void runLine(const std::string& line);
  std::vector<std::string> lastSounds_;
  std::vector<stage::Clip> candidates(const std::string& target);
  std::optional<stage::Point> touchPoint(const std::string& target);

  std::map<std::string, Word> words_;
  std::map<std::string, KeyReader> keys_;
  std::map<std::string, ClipFinder> targetPrefixes_;
  std::vector<std::function<bool()>> settleConditions_;
};

// Fails unless the whole text is a number.
int toInt(const std::string& text);
// Fails unless the whole text is a number that fits in 64 bits, with or without a sign.
std::uint64_t toSeed(const std::string& text);
std::string toTarget(stage::Point point);

}  // namespace drive
