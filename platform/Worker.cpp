// Slow jobs, done one after another beside the frames of the game.
#include "platform/Worker.h"

namespace platform {

void Worker::enqueue(std::function<void()> job, std::function<void()> answer) {
  const auto previous = busy() ? tasks_.back().done : std::shared_future<void>();
  auto done = std::async(std::launch::async, [previous = previous, job = std::move(job)]() mutable {
    if (previous.valid()) std::exchange(previous, {}).wait();
    job();
  });
  tasks_.push_back({done.share(), std::move(answer), std::chrono::steady_clock::now()});
}

void Worker::poll(std::chrono::milliseconds patience) {
  while (busy()) {
    Task& oldest = tasks_.front();
    if (oldest.done.wait_until(oldest.queued + patience) != std::future_status::ready) return;
    const std::function<void()> answer = std::move(oldest.answer);
    tasks_.pop_front();
    answer();
  }
}

}  // namespace platform
