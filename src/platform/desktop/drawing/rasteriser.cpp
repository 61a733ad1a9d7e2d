#include "platform/desktop/drawing/rasteriser.h"

#include <SDL_thread.h>

#include "platform/desktop/drawing/image_files.h"

namespace platform {

using namespace engine;

namespace {

// Each band parses the whole file again, so a drawing is shared out only when every band has at
// least this many pixels to fill. The library's cost for each shape grows with the rows that it
// spans the raster's height over, which is why a backdrop gains most.
constexpr int kLeastBandPixels = 1 << 18;

// The pixels of one drawing that several workers fill, band by band. The first band to start
// makes room for them all, on its worker rather than on the thread that orders the drawing.
class Bands {
 public:
  Bands(IVec2 size, int count) : bitmap{size, Bitmap::Format::Rgba, {}}, left(count) {}

  std::span<std::uint8_t> RowsOf(Rows rows) {
    const std::lock_guard lock(mutex);
    if (bitmap.pixels.empty()) bitmap.pixels.resize(4UL * bitmap.size.x * bitmap.size.y);
    return std::span(bitmap.pixels)
        .subspan(4UL * bitmap.size.x * rows.first, 4UL * bitmap.size.x * rows.count);
  }

  std::future<Rasteriser::Pixels> Future() { return done.get_future(); }

  // The last band to finish hands the drawing over.
  void Finish(const Result<>& band) {
    const std::lock_guard lock(mutex);
    if (!band && failure.empty()) failure = band.Error();
    if (--left > 0) return;
    if (failure.empty()) return done.set_value(std::move(bitmap));
    done.set_value(Failure{failure});
  }

 private:
  Bitmap bitmap;
  std::promise<Rasteriser::Pixels> done;
  std::mutex mutex;
  int left;
  std::string failure;
};

IVec2 PixelsAt(IVec2 natural, float scale) {
  const Vec2 size = Vec2(natural) * scale;
  return {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)};
}

}  // namespace

Rasteriser::Rasteriser() {
  PrepareImageDecoders();
  // At least two, so that small images get past a backdrop.
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U);
  working = count;
  for (unsigned i = 0; i < count; ++i) workers.emplace_back([this, i] { Work(i); });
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
  if (texture.kind == Texture::Kind::Vector) {
    const IVec2 size = PixelsAt(texture.bitmap.size, scale);
    const int bands =
        std::min({static_cast<int>(workers.size()), size.y, size.x * size.y / kLeastBandPixels});
    if (bands > 1) return StartBands(texture, size, bands, urgency);
  }
  return StartWhole(texture, scale, urgency);
}

std::future<Rasteriser::Pixels> Rasteriser::StartWhole(const Texture& texture, float scale,
                                                       Urgency urgency) {
  std::packaged_task<Pixels()> task(
      [held = texture.file, kind = texture.kind, natural = texture.bitmap.size, scale]() mutable {
        // Let go before the pixels are ready: the cache drops them once nobody holds the file.
        const auto file = std::move(held);
        if (kind == Texture::Kind::Encoded) return DecodePngOrJpeg(*file);
        return RasteriseSvg(*file, natural, PixelsAt(natural, scale));
      });
  std::future<Pixels> pixels = task.get_future();
  std::vector<Task> tasks;
  tasks.emplace_back(std::move(task));
  Queue(std::move(tasks), urgency);
  return pixels;
}

std::future<Rasteriser::Pixels> Rasteriser::StartBands(const Texture& texture, IVec2 size,
                                                       int count, Urgency urgency) {
  const auto bands = std::make_shared<Bands>(size, count);
  std::vector<Task> tasks;
  for (int i = 0; i < count; ++i) {
    const int first = size.y * i / count;
    const Rows rows{first, size.y * (i + 1) / count - first};
    tasks.emplace_back(
        [bands, held = texture.file, natural = texture.bitmap.size, size, rows]() mutable {
          Result<> band = Done();
          try {
            const auto file = std::move(held);
            band = RasteriseSvgRows(*file, natural, size, rows, bands->RowsOf(rows));
          } catch (const std::exception& fault) {
            band = Failure{fault.what()};  // the drawing must still be handed over
          }
          bands->Finish(band);
        });
  }
  std::future<Pixels> pixels = bands->Future();
  Queue(std::move(tasks), urgency);
  return pixels;
}

void Rasteriser::Queue(std::vector<Task> tasks, Urgency urgency) {
  const std::lock_guard lock(mutex);
  const auto place = urgency == Urgency::Shown ? waiting.begin() : waiting.end();
  waiting.insert(place, std::make_move_iterator(tasks.begin()),
                 std::make_move_iterator(tasks.end()));
  // One waking thread might be one of those told to wait.
  if (tasks.size() == 1 && working == workers.size()) return wake.notify_one();
  wake.notify_all();
}

void Rasteriser::SetWorking(unsigned count) {
  {
    const std::lock_guard lock(mutex);
    working = std::clamp(count, 1U, static_cast<unsigned>(workers.size()));
  }
  wake.notify_all();
}

void Rasteriser::Work(unsigned index) {
  while (true) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return closing || (index < working && !waiting.empty()); });
    if (closing) break;
    Task task = std::move(waiting.front());
    waiting.pop_front();
    lock.unlock();
    task();
  }
  // The decoders keep their last error for each thread.
  SDL_TLSCleanup();
}

}  // namespace platform
