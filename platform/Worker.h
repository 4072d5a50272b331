// Slow jobs, done one after another beside the frames of the game.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace platform {

// Its end waits for the jobs that are left, and drops their answers.
class Worker {
 public:
  // `job` runs on another thread and must not throw; `onDone` gets its result from poll().
  template <class Job, class OnDone>
  void run(Job job, OnDone onDone) {
    const auto result = std::make_shared<decltype(job())>();
    enqueue([result, job = std::move(job)] { *result = job(); },
            [result, onDone = std::move(onDone)] { onDone(std::move(*result)); });
  }

  bool busy() const { return !tasks_.empty(); }
  // Hands out the results that are ready. A caller without frames to draw may have it wait for the
  // oldest job, until that is `patience` old.
  void poll(std::chrono::milliseconds patience = {});

 private:
  struct Task {
    std::shared_future<void> done;
    std::function<void()> answer;
    std::chrono::steady_clock::time_point queued;
  };

  void enqueue(std::function<void()> job, std::function<void()> answer);

  std::deque<Task> tasks_;
};

}  // namespace platform
