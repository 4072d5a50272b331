// Spreads independent jobs over the processor's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace pack {

// Calls `job` on every item. If some throw, one of their exceptions is passed on.
template <class Items, class Job>
void inParallel(Items& items, Job job) {
  std::vector<decltype(&*items.begin())> queue;
  for (auto& item : items) queue.push_back(&item);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index; (index = next++) < queue.size();) job(*queue[index]);
  };
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
}

}  // namespace pack
