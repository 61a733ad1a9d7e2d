/*
 * Lets the player pick up a record, and runs that record's own events when it is let go in its
 * right place. A press selects the record that was hit; the next release takes that selection,
 * asks the record's collision detector whether it touches its correct target, and either shows the
 * record again or hides it and brings back the one placed before. Placing a record does not call
 * Win; FinishMinigame does, and only while a minigame is active.
 */
#include "game/level_puzzles/worlds_a_k/vinyls.h"

#include "engine/graphics/sprite.h"
#include "game/level/kit/pz_collision_detection.h"
#include "game/level/minigames/minigame_controller.h"

namespace game::worlds_a_k {
namespace {

using level::MinigameController;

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
    : LevelPuzzle({.winSound = SoundItem::None,
                   .skipLog = "",
                   .skipSound = SoundItem::None,
                   .skipDelay = 0}) {}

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
    // The null test keeps an empty selection from matching an entry whose own vinyl is unset.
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
  // The selection is used up here, so a second release without a new press does nothing; `record`
  // points into `vinyls` and stays valid.
  selectedVinyl = nullptr;
  if (!detector->activeCorrectCollision) return ShowRecord(*record->vinyl, true);
  // The earlier record comes back before the new one is hidden. When the same record is placed
  // twice running, the other order would leave it visible.
  ReturnPlacedVinyl();
  placedVinyl = record->vinyl;
  ShowRecord(*record->vinyl, false);
  for (const level::PzEvent& event : record->vinylEvent) {
    Start(LateInvoke(event.delayTime, event.eventToInvoke));
  }
}

void VinylsPlayMG::ReturnPlacedVinyl() {
  if (placedVinyl) ShowRecord(*placedVinyl, true);
}

// The callbacks are taken by value so that the coroutine owns them for as long as it waits.
Routine VinylsPlayMG::LateInvoke(float delayTime, Callbacks callbacks) {
  co_await Seconds(delayTime);
  callbacks();
}

void VinylsPlayMG::FinishMinigame(bool includeEvents) {
  if (!MinigameController::instance || !MinigameController::instance->IsMiniGameActive()) return;
  if (includeEvents) Log("<color=yellow>Nije bio moguc poziv Finish eventa.</color>");
  Win();
}

}  // namespace game::worlds_a_k
