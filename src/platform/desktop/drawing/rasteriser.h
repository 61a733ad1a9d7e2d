#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/graphics/texture.h"

namespace platform {

// Turns image files into pixels on threads of its own.
class Rasteriser {
 public:
  enum class Urgency { Shown, Expected };
  using Pixels = engine::Result<engine::Bitmap>;

  Rasteriser();
  // Drops the work that has not begun.
  ~Rasteriser();

  // `scale` counts for a drawing only. The texture need not outlive the call.
  std::future<Pixels> Start(const engine::Texture& texture, float scale, Urgency urgency);

 private:
  void Work();

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::packaged_task<Pixels()>> waiting;
  bool closing = false;
  std::vector<std::thread> workers;
};

}  // namespace platform
