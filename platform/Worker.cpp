// Slow jobs, done one after another beside the frames of the game.
#include "platform/Worker.h"

namespace platform {

void Worker::enqueue(std::function<void()> job, std::function<void()> answer) {
  std::packaged_task<void()> task(std::move(job));
  answers_.push_back({task.get_future(), std::move(answer), std::chrono::steady_clock::now()});
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(task));
  jobAdded_.notify_one();
}

void Worker::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // After a stop the wait no longer blocks, but still tells whether a job is left.
  while (jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
    std::packaged_task<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

void Worker::poll(std::chrono::milliseconds patience) {
  while (busy()) {
    Answer& oldest = answers_.front();
    if (oldest.jobDone.wait_until(oldest.asked + patience) != std::future_status::ready) return;
    const std::function<void()> give = std::move(oldest.give);
    answers_.pop_front();
    give();
  }
}

}  // namespace platform
