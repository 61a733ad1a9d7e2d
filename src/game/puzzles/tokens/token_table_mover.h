#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/tokens/token_table_rules.h"

namespace game::kit {

// Face-down tiles on a table that slides, and a token that the player steps from tile to tile
// through their open sides, from the start tile to the exit. The tiles about the token turn face
// up as it comes, and down again as it goes.
class PzTokenTableMover : public KitPuzzle {
 public:
  struct Index : TokenTableRules::Index {
    static void Describe(Type<Index>& type);
  };

  struct Field {
    static void Describe(Type<Field>& type);

    Ref<Node> field;  // what a tap hits; its first child is its back, its second its front
    bool isVisible = false;
    bool right = false, left = false, up = false, down = false;  // open toward that side
    Ref<Node> back, front;
  };

  struct FieldRow {
    static void Describe(Type<FieldRow>& type);
    List<Field> field;
  };

  static void Describe(Type<PzTokenTableMover>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  // What the move that is under way leads to when it ends.
  enum class Phase { Idle, Stepping, Flipping, Leaving, Finishing };

  void OnStart() override;
  void FinishWithEvents() override;
  void WinCheck() override;

  Field* FieldAt(Index at);
  void MoveToken(Vec3 local, Phase next);
  void FlipAround();
  // Turns a tile face up or down; gives whether it turns.
  bool Show(Field& tile, bool visible);
  void HideAll();
  // Holds input for a while with nothing moving.
  void Pause();

  Ref<Node> centerPoint;  // a marker, which must not move
  Ref<Node> table;
  Vec3 tableMinLocal, tableMaxLocal;
  Ref<Node> token;
  float travelTime = 0.5f;
  Index startPoint;
  Ref<Node> endPoint;
  Index endPointId;
  float flipTime = 0.4f;  // of one tile; also the pause after the flips
  Vec3 minScaleSize{0.04f, 1, 1};
  List<FieldRow> fields;
  PzEventSystem onClick, onTokenMove, onFieldFlip, onFinish;
  bool canClick = false;
  Index tokenFieldId;
  List<Index> flippedFields;

  TokenTableRules board;
  Phase phase = Phase::Idle;
};

}  // namespace game::kit
