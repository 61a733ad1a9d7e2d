// The words for finding one's way around a room: the view, the inventory bar and close-ups.
#include "engine/graphics/camera.h"
#include "engine/physics/queries.h"
#include "engine/ui/pointer.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/interaction/interactable_collection.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/inventory/inventory_controller.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/level/progress/level_manager.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "lab/aim.h"
#include "lab/vocabulary.h"

namespace lab {
namespace {

using namespace game::level;

// In fractions of the screen: clear of the buttons, the bar and the edges that scroll a drag.
constexpr Rect kComfortable{{0.18f, 0.12f}, {0.78f, 0.88f}};
constexpr int kMostGestures = 12;
constexpr float kGestureSeconds = 0.25f;
constexpr float kArrowSeconds = 0.5f;

Vec2 ScreenSize() { return CurrentScreen().size; }

// A point of bare backdrop, as far as may be from where a drag in this direction is going.
Vec2 GripFor(Vec2 direction) {
  constexpr int kSteps = 12;
  std::optional<Vec2> best;
  for (int y = 0; y <= kSteps; ++y) {
    for (int x = 0; x <= kSteps; ++x) {
      const Vec2 share = kComfortable.min + kComfortable.Size() * Vec2(x, y) / float(kSteps);
      const Vec2 point = share * ScreenSize();
      if (InterfaceAt(point) || !HitAt(Camera::Main()->ScreenToWorld(point)).Get<Background>()) {
        continue;
      }
      if (!best || Dot(point, direction) < Dot(*best, direction)) best = point;
    }
  }
  if (!best) throw Fault("no backdrop is in reach to pan by");
  return *best;
}

// The drag, in pixels, that brings a node to the middle, as far as the room's bounds allow.
Vec2 DragToCentre(const Node& node) {
  const CameraMoveController& controller = *CameraMoveController::instance;
  const Camera& camera = *controller.mainCam;
  const Vec3 wanted = camera.ScreenToWorld(ScreenPointOf(node, Aim::ToDrop));
  return ScreenSize() / 2.0f - Vec2(camera.WorldToScreen(controller.ClampBaseOnViewport(wanted)));
}

void Look(Player& player, const Ref<Node>& node) {
  constexpr float kLeastDrag = 4;  // pixels
  player.WaitUntil([] { return !CameraMoveController::instance->movingCamera; });
  for (int gesture = 0; gesture < kMostGestures; ++gesture) {
    if (kComfortable.Contains(ScreenPointOf(*node, Aim::ToDrop) / ScreenSize())) return;
    const Vec2 drag = DragToCentre(*node);
    if (Length(drag) < kLeastDrag) return;
    const Vec2 from = GripFor(drag);
    const Vec2 to{Clamp(from.x + drag.x, 0, ScreenSize().x - 1),
                  Clamp(from.y + drag.y, 0, ScreenSize().y - 1)};
    player.Drag(from, to, kGestureSeconds);
  }
  throw Fault("the view does not pan to " + node->Path());
}

Finding IsHolding(const std::string& item) {
  const auto slot = AssetBar::instance->GetAssetInAssetbar(item);
  if (!slot) return {false, "no slot of that name"};
  if (!slot->node->IsActive()) return {false, "that it is not in the bar"};
  if (slot->hasParent() || slot->hasAppeared()) return {true, "it in the bar"};
  return {false, "it on its way to the bar"};
}

void ScrollTo(Player& player, const Ref<Node>& slot) {
  const AssetBar& bar = *AssetBar::instance;
  for (int gesture = 0; gesture < kMostGestures; ++gesture) {
    const Ref<Node> edge = bar.EdgeHiding(*slot);
    if (!edge) return;
    player.Tap(ScreenPointOf(*bar.node->Find(edge == bar.topPosition ? "@ArrowUp" : "@ArrowDown")));
    player.Wait(kArrowSeconds);
  }
  throw Fault("the bar does not scroll to " + slot->name);
}

// The place is found after the pull, during which the room may scroll a little.
void Use(Player& player, Line& line) {
  player.Game();
  const std::string item = line.Word();
  if (!line.Accept("on")) throw Fault("\"on\" is missing");
  if (!player.WaitUntil([&] { return IsHolding(item).holds; }, 3)) {
    throw Fault(fmt::format("cannot use {}: found {}", item, IsHolding(item).found));
  }
  const Ref<Node> slot = AssetBar::instance->GetAssetInAssetbar(item)->node;
  ScrollTo(player, slot);

  const Vec3 pull{-1.5f * InventoryController::dragThreshold, 0, 0};
  player.Press(ScreenPointOf(*slot));
  player.MoveTo(Camera::Main()->WorldToScreen(slot->Position() + pull));
  player.MoveTo(TakePlace(player, line, Aim::ToDrop), kGestureSeconds);
  player.Frames(2);
  if (line.Accept("for")) player.Wait(line.Number());
  player.Release();
  player.Frames(1);
}

Finding IsInZone(const std::string& id) {
  const ZoomZoneController& zones = *ZoomZoneController::instance;
  const std::string top = zones.GetOpenedZoomZoneId();
  if (zones.moving || CameraMoveController::instance->movingCamera) {
    return {false, top + ", still in motion"};
  }
  return {top == id, top};
}

// Whether some of the collider shows on the screen, and none of it lies under the interface (the
// bar, the overlay's buttons), once the room has been dragged by `pan` world units.
bool IsClear(const Collider& collider, const Camera& camera, Vec2 pan) {
  constexpr int kSteps = 6;  // samples along each side, the edges among them
  const Rect screen{{0, 0}, ScreenSize()};
  const Rect bounds = collider.Bounds();
  bool shows = false;
  for (int y = 0; y <= kSteps; ++y) {
    for (int x = 0; x <= kSteps; ++x) {
      const Vec2 point = bounds.min + bounds.Size() * Vec2(x, y) / float(kSteps);
      const Vec2 onScreen = camera.WorldToScreen(WithZ(point - pan, 0));
      if (!collider.Contains(point) || !screen.Contains(onScreen)) continue;
      if (InterfaceAt(onScreen)) return false;
      shows = true;
    }
  }
  return shows;
}

// How much of the collider lies under the interface, of what is on the screen as the view stands,
// from 0 to 1: 1 for a thing wholly under it, 0 for a thing off the screen.
float CutShare(const Collider& collider, const Camera& camera) {
  constexpr int kSteps = 6;  // samples along each side, the edges among them
  const Rect screen{{0, 0}, ScreenSize()};
  const Rect bounds = collider.Bounds();
  int seen = 0, covered = 0;
  for (int y = 0; y <= kSteps; ++y) {
    for (int x = 0; x <= kSteps; ++x) {
      const Vec2 point = bounds.min + bounds.Size() * Vec2(x, y) / float(kSteps);
      const Vec2 onScreen = camera.WorldToScreen(WithZ(point, 0));
      if (!collider.Contains(point) || !screen.Contains(onScreen)) continue;
      ++(InterfaceAt(onScreen) ? covered : seen);
    }
  }
  return covered ? float(covered) / float(seen + covered) : 0.0f;
}

// The room's tappable things, backdrop aside, as each of them is named.
List<Ref<Collider>> TappableColliders() {
  List<Ref<Collider>> all;
  for (const Ref<FetchablesHolder>& holder : LevelManager::instance->holders) {
    for (const Ref<InteractableCollection>& thing :
         holder->node->GetAllBelow<InteractableCollection>()) {
      if (thing->node->Get<Background>()) continue;
      for (const Ref<Collider>& collider : thing->node->GetAll<Collider>()) {
        if (collider->IsEnabled()) all.Add(collider);
      }
    }
  }
  return all;
}

List<std::string> NamesOf(const List<Ref<Collider>>& colliders) {
  List<std::string> names;
  for (const Ref<Collider>& collider : colliders) {
    const std::string& name = collider->node->Get<InteractableCollection>()->interactableName;
    if (!names.Contains(name)) names.Add(name);
  }
  return names;
}

// The room's tappable things that the interface cuts in the view as it stands, part of each seen
// and part under it, each with the share that is under it.
List<std::string> PartlyCoveredThings() {
  const Camera& camera = *CameraMoveController::instance->mainCam;
  List<std::string> covered;
  for (const Ref<Collider>& collider : TappableColliders()) {
    const float share = CutShare(*collider, camera);
    if (share <= 0) continue;
    const std::string& name = collider->node->Get<InteractableCollection>()->interactableName;
    covered.Add(name + " " + std::to_string(int(std::lround(share * 100))) + "%");
  }
  return covered;
}

// The room's tappable things that lie under the interface wherever the room is dragged to, at the
// widest view. The camera stays where it is, and with it the canvases that follow it.
List<std::string> CoveredThings() {
  constexpr float kPanStep = 0.25f;  // world units
  CameraMoveController& controller = *CameraMoveController::instance;
  const Camera& camera = *controller.mainCam;
  const float start = controller.GetCameraPosition().x;
  const float reach = controller.getMaxXAtZero(controller.GetStartOrtographicSize());
  List<Ref<Collider>> uncleared = TappableColliders();
  const int places = static_cast<int>(std::ceil(2 * reach / kPanStep));
  for (int place = 0; place <= places && !uncleared.empty(); ++place) {
    const Vec2 pan{Lerp(-reach, reach, float(place) / std::max(places, 1)) - start, 0};
    uncleared.RemoveIf(
        [&](const Ref<Collider>& collider) { return IsClear(*collider, camera, pan); });
  }
  return NamesOf(uncleared);
}

}  // namespace

void AddRoomWords(Vocabulary& words) {
  words.commands["look"] = [](Player& player, Line& line) {
    Look(player, player.Require(line.Word()));
  };
  words.commands["use"] = Use;
  words.conditions["holding"] = [](Player& player, Line& line) {
    player.Game();
    return IsHolding(line.Word());
  };
  words.conditions["zone"] = [](Player& player, Line& line) {
    player.Game();
    return IsInZone(line.Word());
  };
  words.conditions["reachable"] = [](Player& player, Line&) {
    player.Game();
    const List<std::string> covered = CoveredThings();
    return Finding{covered.empty(), covered.empty() ? "all clear" : Join(covered, ", ")};
  };
  words.conditions["uncovered"] = [](Player& player, Line&) {
    player.Game();
    const List<std::string> covered = PartlyCoveredThings();
    return Finding{covered.empty(), covered.empty() ? "all clear" : Join(covered, ", ")};
  };
}

}  // namespace lab
