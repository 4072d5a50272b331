// All that a level has under way, and the input lock that hangs on it.
#pragma once

#include <memory>
#include <vector>

#include "engine/Condition.h"
#include "engine/RootAccess.h"
#include "stage/Scope.h"

namespace engine {

// Conditions that each hold while something is under way, and are forgotten once it has ended.
class Pending {
 public:
  void add(Condition underWay);
  void clear() { list_.clear(); }
  bool any() const;

 private:
  std::vector<Condition> list_;
};

// Every lock names its cause and is lifted when no cause is left, so input cannot stay locked for
// good. It is still a flag: one `enabletrue` undoes any number of locks.
class InputLock {
 public:
  InputLock(stage::Scope& scope, stage::Clip gameMc) : scope_(scope), gameMc_(gameMc) {}

  void enablefalse(Condition cause);
  void enabletrue();
  // Looks at the causes now, without waiting for the next frame.
  void review();
  bool locked() const { return !gameMc_.childInputEnabled(); }

 private:
  stage::Scope& scope_;
  stage::Clip gameMc_;
  Pending causes_;
  stage::TaskId watch_ = stage::TaskId::None;
};

enum class Input { On, Locked };

// The steps that carry play forward by themselves.
class Timing {
 public:
  Timing(stage::Scope& scope, InputLock& lock) : scope_(scope), lock_(lock) {}

  void after(stage::Millis delay, Input input, stage::Action action);
  void tween(const stage::Clip& clip, stage::Millis duration, const stage::Tween& to, Input input,
             stage::Action done);
  void play(const stage::Clip& clip, Input input);
  // The scene's one pending timeout: a new one replaces it, and it lapses when dropped.
  void timeout(stage::Millis delay, stage::Action action);
  void dropTimeout();
  // The same callback for the shell to keep, which does nothing once the game has ended.
  RootAccess::Grant whileThisGame(RootAccess::Grant grant) const;

  // Ends every timer, tween, lock and callback of the game.
  void cancelAll();
  // While held nothing is started: no timer, tween, timeout or play.
  void hold(bool held) { held_ = held; }
  bool busy() const { return steps_.any(); }

 private:
  void begin(Condition underWay, Input input);
  stage::Action begin(Input input, stage::Action done);

  stage::Scope& scope_;
  InputLock& lock_;
  Pending steps_;
  std::shared_ptr<bool> timeoutDropped_;
  bool held_ = false;
  std::shared_ptr<int> game_ = std::make_shared<int>();
};

}  // namespace engine
