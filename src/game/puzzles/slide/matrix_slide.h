#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/slide/block_rules.h"

namespace game::kit {

class PzSpriteFader;

// Pieces that each cover a straight run of fields on a square grid. A drag moves a piece one field
// up, down, left or right into free fields; a tap turns one that may turn a quarter about its
// anchor. It is won when every field that must stay free is free.
class PzMatrixSlide : public KitPuzzle {
 public:
  NESTED_ENUM(Dirrection, Up, Down, Left, Right);

  struct Index {
    static void Describe(Type<Index>& type);
    Index Add(Index other, bool negative) const;
    int row = 0, col = 0;
  };

  struct Piece {
    static void Describe(Type<Piece>& type);

    Ref<Node> piece;  // a child of its anchor field
    bool canRotate = false;
    int fieldsOccupied = 1;           // from the anchor on, in `dirrection`
    Ref<PzSpriteFader> rotateObject;  // shows that it has room to turn
    Dirrection dirrection = Dirrection::Up;
    bool haveSpaceToRotate = false;
    bool isRotationPossible = false;
    int fieldId = 0;  // its anchor
  };

  struct Field {
    static void Describe(Type<Field>& type);

    Ref<Node> field;
    bool inactive = false;
    bool dontOccupie = false;  // must be free for the win
    int pieceId = -1;          // the piece that covers it
  };

  static void Describe(Type<PzMatrixSlide>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  Index ToIndex(int id) const { return {id / matrixWidth, id - id / matrixWidth * matrixWidth}; }
  int ToListId(Index index) const { return index.col + matrixWidth * index.row; }

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void EndMove() override;
  void WinCheck() override;

  int FieldOf(const Ref<Node>& node) const;
  // Copies who covers what from the rules into the fields and pieces.
  void Show();
  void UpdateIndicators();
  void Forget();
  void Turn(int piece);

  int matrixWidth = 1;
  float rotationTime = 0.5f;
  float movementTime = 0.5f;
  List<Piece> pieces;
  List<Field> fields;  // row-major
  PzEventSystem onFinish, onClick, onMove;
  bool canClick = true;
  int pressedFieldId = -1;
  Ref<Node> selectedObj, lastSelectedObj;
  Index holdingFieldIndex, pressedFieldIndex, newStartIndex;

  BlockRules board;
};

}  // namespace game::kit
