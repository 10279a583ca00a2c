#include "platform/render/raster_workers.h"

#include <functional>

RasterWorkers::RasterWorkers() {
  constexpr unsigned mostThreads = 3;
  const auto work = [this](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      if (takeOne()) continue;
      std::unique_lock lock(mutex_);
      ordered_.wait(lock, stop, [this] { return !waiting_.empty(); });
    }
  };
  while (threads_.size() < std::clamp(std::thread::hardware_concurrency() / 2, 1u, mostThreads))
    threads_.emplace_back(work);
}

PromisedRaster RasterWorkers::order(std::function<SharedRaster()> make, bool urgent) {
  const PromisedRaster raster = std::async(std::launch::deferred, std::move(make));
  {
    const std::scoped_lock lock(mutex_);
    waiting_.insert(urgent ? waiting_.begin() : waiting_.end(), raster);
  }
  ordered_.notify_one();
  return raster;
}

void RasterWorkers::help() {
  while (takeOne()) {
  }
  std::unique_lock lock(mutex_);
  made_.wait(lock, [this] { return making_ == 0; });
}

bool RasterWorkers::takeOne() {
  std::unique_lock lock(mutex_);
  if (waiting_.empty()) return false;
  const PromisedRaster next = std::move(waiting_.front());
  waiting_.pop_front();
  ++making_;
  lock.unlock();
  next.wait();
  lock.lock();
  if (--making_ == 0) made_.notify_all();
  return true;
}
