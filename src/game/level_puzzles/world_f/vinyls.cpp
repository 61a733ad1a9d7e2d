/*
 * Places the record that was pressed when it is let go on the player, and runs its events after
 * their delays. Pressed stores the record in selectedVinyl, Released has PlaceVinyl ask the
 * record's detector whether it lies right, and a placed record is hidden while the one before it
 * is shown again. Its events go into pending, which RunPending counts down frame by frame.
 */
#include "game/level_puzzles/world_f/vinyls.h"

#include "engine/graphics/sprite.h"
#include "game/level/kit/pz_collision_detection.h"
#include "game/level/minigames/minigame_controller.h"

namespace game::world_f {
namespace {

using level::MinigameController;

// Only the sprites are switched, so the record's node stays active with its other components.
void ShowRecord(const Node& record, bool shown) {
  if (const auto picture = record.Get<Sprite>()) picture->SetEnabled(shown);
  if (record.ChildCount() == 0) return;
  if (const auto label = record.Child(0)->Get<Sprite>()) label->SetEnabled(shown);
}

}  // namespace

void VinylsPlayMG::VinylObject::Describe(Type<VinylObject>& type) {
  type.Fields(FIELD(vinyl), FIELD(vinylEvent));
}

// It plays nothing of its own. A skip finishes the open minigame at once, as FinishMinigame does,
// rather than leaving the player before a board that can no longer be won.
VinylsPlayMG::VinylsPlayMG()
    : LevelPuzzle(
          {.logs = {}, .winSound = SoundItem::None, .skipSound = SoundItem::None, .skipDelay = 0}) {
}

void VinylsPlayMG::Describe(Type<VinylsPlayMG>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(vinyls), FIELD(selectedVinyl), FIELD(placedVinyl))
      .Operations(OPERATION(SelectVinyl), OPERATION(PlaceVinyl), OPERATION(ReturnPlacedVinyl),
                  OPERATION(FinishMinigame))
      .Expects([](const VinylsPlayMG& self, Expectations& expect) {
        for (const VinylObject& record : self.vinyls) {
          if (record.vinyl && !record.vinyl->Get<level::PzCollisionDetection>()) {
            expect.Mistake(
                fmt::format("{}: a record needs a PzCollisionDetection", record.vinyl->name));
          }
        }
      });
}

void VinylsPlayMG::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (hit) SelectVinyl(hit.GetNode());
}

void VinylsPlayMG::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  PlaceVinyl();
}

const VinylsPlayMG::VinylObject* VinylsPlayMG::Find(const Ref<Node>& record) const {
  for (const VinylObject& entry : vinyls) {
    if (record && entry.vinyl == record) return &entry;
  }
  return nullptr;
}

void VinylsPlayMG::SelectVinyl(const Ref<Node>& hitObject) {
  if (Find(hitObject)) selectedVinyl = hitObject;
}

void VinylsPlayMG::PlaceVinyl() {
  const VinylObject* record = Find(selectedVinyl);
  if (!record) return;
  const auto detector = record->vinyl->Get<level::PzCollisionDetection>();
  if (!detector) return;
  // Cleared for a good and a bad drop alike, so a later release without a new press places
  // nothing.
  selectedVinyl = nullptr;
  if (!detector->activeCorrectCollision) return ShowRecord(*record->vinyl, true);
  // The order matters when the same record is placed twice running: it is shown here and hidden
  // again below. The other way round it would stay in sight.
  ReturnPlacedVinyl();
  placedVinyl = record->vinyl;
  ShowRecord(*record->vinyl, false);
  for (const level::PzEvent& event : record->vinylEvent) {
    LateInvoke(event.delayTime, event.eventToInvoke);
  }
}

void VinylsPlayMG::ReturnPlacedVinyl() {
  if (placedVinyl) ShowRecord(*placedVinyl, true);
}

void VinylsPlayMG::OnEnable() {
  LevelPuzzle::OnEnable();
  if (!pending.empty()) Start("RunPending", RunPending());
}

// Each event counts its own delay from the release, side by side with the others, and only while
// the close-up is open: shut, it would leave the player before a record that plays in vain.
void VinylsPlayMG::LateInvoke(float delayTime, Callbacks callbacks) {
  pending.Add({delayTime, std::move(callbacks)});
  // A second routine would take each frame's time off every delay twice.
  if (pending.Count() == 1) Start("RunPending", RunPending());
}

Routine VinylsPlayMG::RunPending() {
  while (!pending.empty()) {
    List<Callbacks> due;
    // Going backwards keeps RemoveAt from shifting the indexes still to be visited, and inserting
    // at the front restores the order: with delays 0, 1 and 0, the first and third events run, in
    // that order.
    for (int index = pending.Count() - 1; index >= 0; --index) {
      if (pending[index].delayTime > 0) continue;
      due.Insert(0, pending[index].eventToInvoke);
      pending.RemoveAt(index);
    }
    for (const Callbacks& callbacks : due) callbacks();
    if (pending.empty()) break;
    co_await NextFrame();
    const Ref<level::MinigameObject> own = OwnMinigame();
    const bool shut =
        own && !own->isInScene && MinigameController::instance->currentMinigame != own;
    // The countdown stands still while shut: an event with 0.6 seconds left still has 0.6 when the
    // close-up opens again.
    if (shut) continue;
    for (Pending& event : pending) event.delayTime -= DeltaTime();
  }
}

void VinylsPlayMG::FinishMinigame(bool includeEvents) {
  if (!MinigameController::instance || !MinigameController::instance->IsMiniGameActive()) return;
  // includeEvents changes only the log; the win follows either way.
  if (includeEvents) Log("<color=yellow>Nije bio moguc poziv Finish eventa.</color>");
  Win();
}

}  // namespace game::world_f
