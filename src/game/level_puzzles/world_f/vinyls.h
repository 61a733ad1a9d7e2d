#pragma once

#include "game/level/events/pz_event.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_f {

using namespace level_puzzles;

// A record player onto which records are dragged. A record let go on the player lies there out of
// sight, gives back the one that lay there before, and starts its own events; one of them may end
// the minigame. Other components drag the records and bring them back.
class VinylsPlayMG : public LevelPuzzle {
 public:
  struct VinylObject {
    static void Describe(Type<VinylObject>& type);

    // With a picture, perhaps a first child with one of its own, and a PzCollisionDetection that
    // tells whether it touches the player.
    Ref<Node> vinyl;
    List<level::PzEvent> vinylEvent;  // only their delays and calls
  };

  VinylsPlayMG();
  static void Describe(Type<VinylsPlayMG>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void SelectVinyl(const Ref<Node>& hitObject);
  void PlaceVinyl();
  void ReturnPlacedVinyl();
  // Does nothing unless a minigame is open.
  void FinishMinigame(bool includeEvents);

  List<VinylObject> vinyls;

 private:
  struct Pending {
    float delayTime;  // seconds still to wait
    Callbacks eventToInvoke;
  };

  void OnEnable() override;
  const VinylObject* Find(const Ref<Node>& record) const;
  void LateInvoke(float delayTime, Callbacks callbacks);
  Routine RunPending();

  List<Pending> pending;  // the placed records' events, which wait while the close-up is shut
  Ref<Node> selectedVinyl;
  Ref<Node> placedVinyl;
};

}  // namespace game::world_f
