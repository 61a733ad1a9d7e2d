#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/graphics/texture.h"

namespace platform {

// Turns image files into pixels on threads of its own. A large drawing is shared out among them in
// bands of rows, so that a room's backdrop is not held up by one thread.
class Rasteriser {
 public:
  enum class Urgency { Shown, Expected };
  using Pixels = engine::Result<engine::Bitmap>;

  Rasteriser();
  // Drops the work that has not begun.
  ~Rasteriser();

  // `scale` counts for a drawing only. The texture need not outlive the call.
  std::future<Pixels> Start(const engine::Texture& texture, float scale, Urgency urgency);
  // How many of its threads take work, at least one; those beyond wait.
  void SetWorking(unsigned count);

 private:
  using Task = std::packaged_task<void()>;

  std::future<Pixels> StartWhole(const engine::Texture& texture, float scale, Urgency urgency);
  std::future<Pixels> StartBands(const engine::Texture& texture, engine::IVec2 size, int count,
                                 Urgency urgency);
  void Queue(std::vector<Task> tasks, Urgency urgency);
  void Work(unsigned index);

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Task> waiting;
  bool closing = false;
  unsigned working = 0;
  std::vector<std::thread> workers;
};

}  // namespace platform
