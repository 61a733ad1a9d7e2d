/*
 * Turns the enabled renderers into draw lists, one for the screen and one for each render texture
 * that the screen shows. Compose sorts once, and all cameras then paint from that one sorted list,
 * each skipping what it does not see. The screen must be painted before the offscreen lists,
 * because its batches decide which targets are needed. The sorted entries hold plain pointers and
 * are rebuilt for each frame.
 */
#include "engine/graphics/stage.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/graphics/sprite.h"

namespace engine {
namespace {

constexpr int kMaskLayer = -1;  // masks are laid down before all that they act on

bool Shows(const DrawList& list, const Texture& texture) {
  return std::any_of(list.batches.begin(), list.batches.end(),
                     [&](const DrawList::Batch& batch) { return batch.style.texture == &texture; });
}

float UsualMagnification() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || camera->size <= 0) return 1;
  // Screen pixels per world unit, over kPixelsPerUnit. A view 1080 pixels high with size 5 is 10
  // units high, so 108 pixels a unit.
  return camera->PixelRect().Size().y / (2 * camera->size * kPixelsPerUnit);
}

}  // namespace

void Stage::Add(Renderer& renderer) {
  if (renderer.stageSlot >= 0) return;
  renderer.stageSlot = static_cast<int>(renderers.size());
  renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
  if (renderer.stageSlot < 0) return;
  // The last renderer fills the gap, so removal takes constant time and leaves the vector
  // unordered; Sort makes the order.
  renderers[renderer.stageSlot] = renderers.back();
  renderers.back()->stageSlot = renderer.stageSlot;
  renderers.pop_back();
  // Must come last: when the renderer is itself the last one, the line that moves the slot has
  // just written to it.
  renderer.stageSlot = -1;
}

void Stage::Compose(Frame& frame) {
  Sort();
  frame.usualMagnification = UsualMagnification();
  frame.screen.Reset(world.screen.size);
  // Cameras without a target share the screen's list, so each gets its own mask id, from 1 up. An
  // offscreen list has one camera and can always use 1.
  int maskId = 0;
  for (const Camera* camera : Camera::All()) {
    if (!camera->target) Paint(frame.screen, *camera, ++maskId);
  }
  ComposeOffscreen(frame);
}

void Stage::ComposeOffscreen(Frame& frame) {
  std::size_t count = 0;
  for (const Camera* camera : Camera::All()) {
    if (!camera->target || !Shows(frame.screen, camera->target->texture)) continue;
    if (count == frame.offscreen.size()) frame.offscreen.emplace_back();
    Frame::Offscreen& offscreen = frame.offscreen[count++];
    offscreen.target = &camera->target->texture;
    offscreen.list.Reset(camera->target->Size());
    Paint(offscreen.list, *camera, 1);
  }
  // Drops entries left from an earlier frame that showed more targets.
  frame.offscreen.resize(count);
}

void Stage::Sort() {
  sorted.clear();
  for (Renderer* renderer : renderers) {
    // A NaN in a key would break the strict ordering that std::sort requires.
    if (!std::isnan(renderer->node->Position().z)) sorted.push_back({renderer, KeyOf(*renderer)});
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

Stage::Key Stage::KeyOf(const Renderer& renderer) {
  const int layer = renderer.IsMask() ? kMaskLayer : RankOfLayer(renderer);
  // Depth is negated so that far sorts first: z 5 gives -5, ahead of z 2 with -2. The serial
  // settles ties, so equal depths keep a steady order.
  return {layer, renderer.order, -renderer.node->Position().z, renderer.Serial()};
}

// An unknown layer comes last, where the mistake is seen.
int Stage::RankOfLayer(const Renderer& renderer) {
  const SortingLayers* layers = SortingLayers::instance.Get();
  if (!layers) return 0;
  const int rank = layers->names.IndexOf(renderer.sortingLayer);
  if (rank >= 0) return rank;
  // The insert succeeds only the first time, so each unknown name is logged once and not every
  // frame.
  if (reportedLayers.insert(renderer.sortingLayer).second) {
    LogError("{}: no sorting layer \"{}\"{}", renderer.Where(), renderer.sortingLayer,
             DidYouMean(renderer.sortingLayer, layers->names));
  }
  return layers->names.Count();
}

void Stage::Paint(DrawList& list, const Camera& camera, int maskId) {
  Painter painter(list, camera, maskId);
  painter.DrawRect(nullptr, Rect::Around(camera.node->Position(), camera.HalfExtent() * 2.0f),
                   camera.background);
  for (const Entry& entry : sorted) {
    Renderer& renderer = *entry.renderer;
    Guarded(&renderer, [&] {
      // Leaves only the lambda; the loop goes on to the next renderer.
      if (!renderer.IsSeenBy(camera)) return;
      painter.Begin(renderer);
      renderer.Draw(painter);
    });
  }
}

void Stage::CollectSpriteTextures(std::vector<const Texture*>& textures) const {
  textures.clear();
  world.Root().Search(Inactive::Include, [&](const Node& node) {
    const Sprite* sprite = node.Peek<Sprite>();
    // An image that several sprites share is listed once for each of them.
    if (sprite && sprite->image) textures.push_back(sprite->image->GetTexture());
    return false;
  });
}

}  // namespace engine
