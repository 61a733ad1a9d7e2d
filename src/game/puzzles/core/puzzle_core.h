#pragma once

#include "engine/physics/queries.h"
#include "game/level/minigames/mini_game_input_controller.h"
#include "game/prelude.h"

namespace game::core {

// When a move takes its first step. Most moves step at once, by the time of the frame in which they
// start, so that each step counts the frame that it ends; a glide, and a path played from its
// start, stay where they are in that frame and step by the frames that have passed before.
enum class FirstStep { Moves, Waits };

// Places a moving piece for the share of its way, from 0 up to 1, that has passed. `target` is
// where the way ends, in the world as it is now. The end itself is placed by the move.
struct Way {
  template <std::invocable<float, Vec3> Place>
  Way(Place place, FirstStep first = FirstStep::Moves)  // NOLINT: a lambda is a way
      : place(std::move(place)), first(first) {}

  std::function<void(float share, Vec3 target)> place;
  FirstStep first;
};

// Whether a moving piece can be touched on its way; one whose contacts matter there keeps them.
enum class Touch { Off, Kept };

// What the two bases of the puzzles share: a puzzle finishes once, and its pieces move in one way,
// which ends on the target whenever the close-up shuts, so that the picture never lags the rules.
class PuzzleCore : public level::MiniGameInputController {
 public:
  static void Describe(Type<PuzzleCore>& type);

  // Won or skipped.
  bool IsOver() const { return over; }
  bool IsMoving() const { return !moves.empty(); }
  bool IsMoving(const Node& piece) const;

 protected:
  // An override of these two calls this class's first.
  void OnEnable() override;
  void OnDisable() override;

  // True the first time alone, for a win and a skip alike.
  bool FinishOnce() { return !std::exchange(over, true); }

  // Moves `piece` over `seconds` to `target`, a world position that stays fixed to the piece's
  // parent. The piece cannot be touched on the way, unless `touch` keeps it so. At the end, or at
  // once if the puzzle is switched off, it lies on its target, is touchable again, and `arrived`
  // runs. A new move of a piece replaces the one that it is making, and that one's `arrived`.
  void MovePiece(const Ref<Node>& piece, Vec3 target, float seconds, Way way,
                 std::function<void()> arrived = {}, Touch touch = Touch::Off);
  // When the last moving piece has arrived, even if it was cut short.
  virtual void OnMoveEnded() {}
  // After OnMoveEnded; if the move was cut short, once the puzzle is enabled again, since the
  // whole room may be going away.
  virtual void WinCheck() {}

 private:
  struct Move {
    Ref<Node> piece;
    Vec3 target;  // in the parent's space
    std::function<void()> arrived;
    RoutineHandle travel;
    Touch touch = Touch::Off;
  };

  Routine Travel(Ref<Node> piece, float seconds, Way way);
  int IndexOfMove(const Node& piece) const;
  // Says whether that was the last.
  bool Arrive(int index);

  List<Move> moves;
  bool checkWhenEnabled = false;
  bool over = false;
};

// Switches a piece's collider, if it has one.
void SetTouchable(const Node& piece, bool touchable);

// Where a touch at this point of the screen lies in the world, as the main camera sees it.
Vec3 FingerAt(Vec3 screenPosition);

// Faster and faster, as a piece that is let go; its first step waits for the frame to pass.
Way Glide(Ref<Node> piece);
// At an even speed, from `start`; with `bow`, through a point that far from the start on the way.
Way Straight(Ref<Node> piece, Vec3 start, std::optional<float> bow = std::nullopt);
// The same way, its first step waiting for the frame to pass.
Way Waiting(Way way);

inline constexpr float kGlideSeconds = 0.4f;

// The index of the item whose node was hit, or -1. `nodeOf` gives an item's node.
template <class Item, class NodeOf>
int IndexOfHit(const List<Item>& items, const Hit& hit, NodeOf nodeOf) {
  const Ref<Node> hitNode = hit ? hit.GetNode() : nullptr;
  for (int index = 0; hitNode && index < items.Count(); ++index) {
    if (Ref<Node>(nodeOf(items[index])) == hitNode) return index;
  }
  return -1;
}

template <class Piece>
int IndexOfHit(const List<Ref<Piece>>& pieces, const Hit& hit) {
  return IndexOfHit(pieces, hit, [](const Ref<Piece>& piece) -> Ref<Node> {
    return piece ? piece->node : nullptr;
  });
}

// Whether every piece is there and shown, as the pieces of a board that has been laid out are.
template <class Piece>
bool AllShown(const List<Ref<Piece>>& pieces) {
  return pieces.All(
      [](const Ref<Piece>& piece) { return piece && piece->node->IsActiveInHierarchy(); });
}

}  // namespace game::core
