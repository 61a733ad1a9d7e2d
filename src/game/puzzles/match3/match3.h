#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/match3/match3_rules.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game::kit {
class PzSpriteFader;
}

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A match-3 board: the player draws a chain through three or more like tokens, or swaps two
// neighbours into a line of three, until every collection goal is reached. Removed tokens let the
// ones above fall, and new ones enter from the top. The rules live in Match3Rules; the token
// objects follow them, and when the close-up shuts they are put where the rules say at once.
class PzMatch3 : public KitPuzzle {
 public:
  NESTED_ENUM(MatchType, Connect, Swap);

  struct Token {
    static void Describe(Type<Token>& type);
    Ref<Node> token;  // its name is the type's name
    bool isSpecial = false;
    Ref<Image> inactiveSprite;
    int maxOnField = 0;
    int currentOnField = 0;
  };

  struct Collectable {
    static void Describe(Type<Collectable>& type);
    void MaskPlacemet() const;
    Ref<Node> token;
    int amount = 0;
    Ref<Node> mask;
    Vec3 maskMax, maskMin;
    int currentAmount = 0;
  };

  using Index = Match3Rules::Index;

  struct MatchGrid {
    Ref<Node> cell;
    Ref<kit::PzSpriteFader> spriteFader;
    Index index;
    Ref<Node> Token() const;
  };

  static void Describe(Type<PzMatch3>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  // What the board does next once its tokens have come to rest.
  enum class Next { Rest, Remove, Refill, AfterReshuffle, AfterSwap, AfterSwapBack };

  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void WinCheck() override;

  void BuildBoard();
  bool IsCell(const Ref<Node>& object, Index& index) const;
  int TokenId(const Ref<Node>& object) const;
  MatchGrid& Grid(Index index) { return grid[index.i][index.j]; }

  void StartDrag(Index index);
  void PointerEnter(Index index);
  void PointerExit();
  void EndDrag();
  void Connect(Index index);
  void CreateLightning(const Ref<Node>& from, const Ref<Node>& to);
  void DissableDifferentTypeTokens(const std::string& name);
  void EnableAllDissabledTokens();
  void DestroyConnected();

  // Takes the board a step on towards rest. Each step changes the rules at once and lets the
  // tokens glide after them; the next one follows when they have arrived.
  void Step(Next what);
  void Remove();
  void RefillPass();
  void Reshuffle(const Match3Rules::Remedy& remedy);
  void AfterReshuffle();
  void Swap(bool firstSwap);
  void AfterSwap();
  void EndMove() override;
  // Glides the token, which lies in its new cell already, to the cell's middle.
  void GlideHome(const Ref<Node>& token, float seconds);
  void MoveToken(Index from, Index to);
  void ShowActiveSpecials();
  Ref<Node> NewToken(int type, const Ref<Node>& parent);
  void SyncGoals();

  MatchType kind = MatchType::Connect;  // "type" names the component in content
  Ref<Node> lightningPremold;
  Ref<Node> onDestroyParticle;
  float maxConnectionDistance = 3;
  Ref<Node> gridHolder;
  List<Token> tokens;
  Ref<Node> spawnPositionHolder;
  float neighborDistance = 1;
  float swapSpeed = 4;  // world units a second
  std::string destroyAnimationName;
  float fadeOutTo = 0.5f;
  float fadeTime = 0.2f;
  List<Collectable> tokensToCollect;
  PzEventSystem onClick, onFinish;

  List<Ref<Node>> spawnPosition;
  List<List<MatchGrid>> grid;
  bool canClick = true;
  Index indexToSwitchWith;
  Index indexOfDragged;
  bool dragging = false;
  bool canSwap = false;
  bool canSelect = false;
  List<Index> connected;
  float lightningHeight = 1;
  List<Ref<Node>> lightnings;
  List<Ref<Node>> aditives;
  Vec3 lightningSide{0, 1, 0};
  bool pressed = false;
  bool startDrag = false;
  Ref<Node> selectedObject;

  std::optional<Match3Rules> rules;
  Next afterMove = Next::Rest;
  List<Index> toRemove;
  Match3Rules::Exchange swapping;
};

}  // namespace game::kit
