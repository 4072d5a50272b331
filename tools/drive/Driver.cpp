// The reading of commands, and the finger that carries them out.
#include "tools/drive/Driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "tools/drive/Targets.h"
#include "tools/drive/Words.h"

namespace drive {
namespace {

using namespace std::chrono_literals;
using stage::Point;

// Turns the lines of a script into touches and questions. run takes the lines one by one, runLine
// looks up the word and fits its arguments to the usage, and the word's action does the rest.
// Words, keys, target prefixes and settle conditions sit in tables filled through the add methods,
// the built-in words by the constructor. Finger actions find their point through touchPoint, and a
// drag is a press, a move and a release in that order. What goes wrong is thrown, and run adds the
// line's number and text.
constexpr stage::Millis kTapTime = 20ms;
// A drag takes some frames, for the game watches the way as well as the end.
constexpr int kDragSteps = 6;
constexpr stage::Millis kDragStepTime = 34ms;

Arguments split(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// Fits what was written to the word's usage; nothing when it does not fit.
std::optional<Arguments> fitted(Arguments given, const std::string& usage) {
  const std::size_t count = split(usage).size();
  // The last argument may take any number of words, even none. With usage "key text...", count is
  // 2, so "a b c d" becomes "a" and "b c d", and "a" alone gets an empty second argument. The rest
  // is joined before resize cuts it off.
  if (usage.ends_with("...") && given.size() + 1 >= count) {
    const auto rest = fmt::format("{}", fmt::join(given.begin() + (count - 1), given.end(), " "));
    given.resize(count);
    given.back() = rest;
  }
  return given.size() == count ? std::optional(given) : std::nullopt;
}

std::optional<Point> asPoint(const std::string& target) {
  std::istringstream stream(target);
  Point point;
  char comma = 0;
  // The stream is at its end only if the second number ran to the last character, so "120,45" is a
  // point and "120,45x" is taken for a name.
  if (stream >> point.x >> comma >> point.y && comma == ',' && stream.eof()) return point;
  return std::nullopt;
}

}  // namespace

int toInt(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // An empty text or a number too large for an int sets the error; "12a" stops at the "a" instead
  // of the string's closing null.
  if (error != std::errc() || *end != '\0') throw Failure(text + " is not a number");
  return number;
}

std::uint64_t toSeed(const std::string& text) {
  const auto parse = [&](auto number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || *end != '\0') throw Failure(text + " is not a 64-bit number");
    return static_cast<std::uint64_t>(number);
  };
  // Both signed and unsigned 64-bit numbers are taken. A negative one wraps round: "-1" gives 2^64
  // - 1.
  return text.starts_with('-') ? parse(std::int64_t{}) : parse(std::uint64_t{});
}

// fmt writes the shortest form that reads back as the same double, so asPoint recovers the exact
// point.
std::string toTarget(Point point) { return fmt::format("{},{}", point.x, point.y); }

Driver::Driver(Options options) : Rig(std::move(options)) {
  addStageWords(*this);
  addShellWords(*this);
  addLevelWords(*this);
}

std::string Driver::lastSounds() const {
  return lastSounds_.empty() ? "none" : fmt::format("{}", fmt::join(lastSounds_, ","));
}

void Driver::run(std::string_view script) {
  std::istringstream stream{std::string(script)};
  run(stream);
}

void Driver::run(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      // A comment runs from "#" to the end, so no argument can contain one. Without it, find gives
      // npos and substr keeps the whole line.
      runLine(line.substr(0, line.find('#')));
      // Checked after each line, so that a fault is reported with the line that caused it.
      checkFaults();
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
    std::fflush(stdout);  // another program may be waiting for the answer
  }
}

void Driver::runLine(const std::string& line) {
  const Arguments written = split(line);
  if (written.empty()) return;
  const auto word = words_.find(written.front());
  if (word == words_.end()) throw Failure("no such command");
  const auto arguments = fitted({written.begin() + 1, written.end()}, word->second.usage);
  if (!arguments) throw Failure(fmt::format("usage: {} {}", word->first, word->second.usage));
  // What a command that only looks leaves the sounds of the command before it to be asked after.
  static const std::set<std::string, std::less<>> kLooking = {"get", "expect", "targets", "shot"};
  const bool looks = kLooking.contains(word->first);
  // Taken before the action, so that only sounds started by this command are listed. If the action
  // throws, lastSounds_ stays as it was.
  const std::uint64_t before = audio().startCount();
  word->second.action(*arguments);
  if (!looks) lastSounds_ = audio().startedSince(before);
}

std::vector<stage::Clip> Driver::candidates(const std::string& target) {
  for (const auto& [prefix, find] : targetPrefixes_) {
    // A matching prefix settles the matter, even if its finder comes back with an empty clip.
    // Given a prefix "item:", the target "item:2" hands "2" to the finder.
    if (target.starts_with(prefix)) return {find(target.substr(prefix.size()))};
  }
  return findShown(stage(), target);
}

// The first candidate, whether or not a finger can reach it; an empty clip if there is none.
stage::Clip Driver::shown(const std::string& target) {
  const std::vector<stage::Clip> clips = candidates(target);
  return clips.empty() ? stage::Clip{} : clips.front();
}

// Written coordinates are taken as they are, without asking what lies there. Of several clips that
// match, the first within reach is used, which need not be the one that shown returns.
std::optional<Point> Driver::touchPoint(const std::string& target) {
  if (const auto point = asPoint(target)) return point;
  for (const stage::Clip& clip : candidates(target)) {
    if (const auto point = reach(stage(), clip)) return point;
  }
  return std::nullopt;
}

bool Driver::canReach(const std::string& target) { return touchPoint(target).has_value(); }

void Driver::press(const std::string& target) {
  if (game().hasEnded()) throw Failure("the game has ended");
  const std::optional<Point> point = touchPoint(target);
  if (point) return stage().press(*point);
  // Looked up again only to tell a target that is missing from one that is covered.
  const stage::Clip clip = shown(target);
  if (!clip) throw Failure(target + " is not shown");
  throw Failure(fmt::format("{} is out of reach: a finger there meets \"{}\"", target,
                            stage().hitTest(clip.bounds().centre()).path()));
}

// What is dropped on need not take input itself, and what is carried may cover it.
void Driver::move(const std::string& target) {
  std::optional<Point> point = touchPoint(target);
  if (!point && stage().isPressed() && shown(target)) point = shown(target).bounds().centre();
  if (!point) throw Failure(target + " is out of reach");
  const Point from = stage().pointer();
  // From x = 0 to 600 the loop stops at 100, 200 and so on to 500, and the move below makes the
  // sixth step. With no finger down, or once the press ends on the way, the pointer goes straight
  // to the end.
  for (int step = 1; stage().isPressed() && step < kDragSteps; ++step) {
    stage().move(from + (*point - from) * (static_cast<double>(step) / kDragSteps));
    wait(kDragStepTime);
  }
  stage().move(*point);
  wait(kDragStepTime);
}

void Driver::release() { stage().release(stage().pointer()); }

void Driver::tap(const std::string& target) {
  press(target);
  wait(kTapTime);
  release();
}

// Taps one target at most, so the order of the list is its priority.
bool Driver::tapFirst(std::span<const char* const> targets) {
  const auto found = std::ranges::find_if(targets, [&](auto target) { return canReach(target); });
  if (found != targets.end()) tap(*found);
  return found != targets.end();
}

void Driver::drag(const std::string& from, const std::string& to) {
  press(from);
  move(to);
  release();
}

std::string Driver::get(const std::string& key) {
  const std::size_t dot = key.find('.');
  // The dot belongs to the key: "a.b.c" asks the reader "a." for "b.c", while a key without a dot
  // gets an empty rest.
  const std::size_t length = dot == key.npos ? key.size() : dot + 1;
  const auto reader = keys_.find(key.substr(0, length));
  if (reader == keys_.end()) throw Failure("no such key");
  return reader->second(key.substr(length));
}

void Driver::settle() {
  waitUntil("the game to settle", [this] {
    // An ended game counts as settled, whatever the conditions below would say.
    if (game().hasEnded()) return true;
    return !stage().isAnimating() && !stage().busy() && !isDownloading() &&
           !game().awaitsGameServices() &&
           std::ranges::all_of(settleConditions_, [](const auto& holds) { return holds(); });
  });
}

// A second word of the same name replaces the first, as with keys and prefixes; settle conditions
// add up instead.
void Driver::addWord(std::string name, Word word) { words_[std::move(name)] = std::move(word); }

void Driver::addKey(std::string name, KeyReader reader) {
  keys_[std::move(name)] = std::move(reader);
}

void Driver::addTargetPrefix(std::string prefix, ClipFinder finder) {
  targetPrefixes_[std::move(prefix)] = std::move(finder);
}

void Driver::addSettleCondition(std::function<bool()> isSettled) {
  settleConditions_.push_back(std::move(isSettled));
}

}  // namespace drive
