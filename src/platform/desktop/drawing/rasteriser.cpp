#include "platform/desktop/drawing/rasteriser.h"

#include <SDL_thread.h>

#include "platform/desktop/drawing/image_files.h"

namespace platform {

using namespace engine;

Rasteriser::Rasteriser() {
  PrepareImageDecoders();
  // At least two, so that small images get past a backdrop.
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U);
  for (unsigned i = 0; i < count; ++i) workers.emplace_back([this] { Work(); });
}

Rasteriser::~Rasteriser() {
  {
    const std::lock_guard lock(mutex);
    closing = true;
  }
  wake.notify_all();
  for (std::thread& worker : workers) worker.join();
}

std::future<Rasteriser::Pixels> Rasteriser::Start(const Texture& texture, float scale,
                                                  Urgency urgency) {
  std::packaged_task<Pixels()> task(
      [held = texture.file, kind = texture.kind, natural = texture.bitmap.size, scale]() mutable {
        // Let go before the pixels are ready: the cache drops them once nobody holds the file.
        const auto file = std::move(held);
        if (kind == Texture::Kind::Encoded) return DecodePngOrJpeg(*file);
        const Vec2 size = Vec2(natural) * scale;
        return RasteriseSvg(*file, natural,
                            {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)});
      });
  std::future<Pixels> pixels = task.get_future();
  const std::lock_guard lock(mutex);
  waiting.insert(urgency == Urgency::Shown ? waiting.begin() : waiting.end(), std::move(task));
  wake.notify_one();
  return pixels;
}

void Rasteriser::Work() {
  while (true) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return closing || !waiting.empty(); });
    if (closing) break;
    std::packaged_task<Pixels()> task = std::move(waiting.front());
    waiting.pop_front();
    lock.unlock();
    task();
  }
  // The decoders keep their last error for each thread.
  SDL_TLSCleanup();
}

}  // namespace platform
