// Slow jobs, done one after another beside the frames of the game.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

// Its end waits for the jobs that are left, and drops their answers.
class Worker {
 public:
  // `job` runs on the worker's thread; `onDone` gets its result from poll(), or an empty result if
  // it threw.
  template <class Job, class OnDone>
  void run(Job job, OnDone onDone) {
    const auto result = std::make_shared<decltype(job())>();
    enqueue([result, job = std::move(job)] { *result = job(); },
            [result, onDone = std::move(onDone)] { onDone(std::move(*result)); });
  }

  bool busy() const { return !answers_.empty(); }
  // Hands out the results that are ready. A caller without frames to draw may have it wait for the
  // oldest job, until that is `patience` old.
  void poll(std::chrono::milliseconds patience = {});

 private:
  struct Answer {
    std::future<void> jobDone;
    std::function<void()> give;
    std::chrono::steady_clock::time_point asked;
  };

  void enqueue(std::function<void()> job, std::function<void()> answer);
  void work(const std::stop_token& stop);

  std::deque<Answer> answers_;  // the caller's thread alone touches these
  std::mutex mutex_;            // guards `jobs_`
  std::deque<std::packaged_task<void()>> jobs_;
  std::condition_variable_any jobAdded_;
  std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};  // last, to end first
};

}  // namespace platform
