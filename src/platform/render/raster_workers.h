#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include "platform/render/output.h"

// A raster that is made by whoever asks for it first: a worker, or the frame that cannot do without it.
using PromisedRaster = std::shared_future<SharedRaster>;

// Makes rasters beside the game's thread. What is drawn never depends on how far they have got.
class RasterWorkers {
 public:
  RasterWorkers();

  // `make` must touch nothing that the game may change.
  PromisedRaster order(std::function<SharedRaster()> make, bool urgent);
  // Joins in until every order is made.
  void help();

 private:
  bool takeOne();

  std::mutex mutex_;
  std::condition_variable_any ordered_;
  std::condition_variable made_;
  std::deque<PromisedRaster> waiting_;
  int making_ = 0;
  std::vector<std::jthread> threads_;
};
