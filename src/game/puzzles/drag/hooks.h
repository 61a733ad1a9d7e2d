#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Which hooks may come off: one waits for every hook that lies over it. Hooks are numbered as the
// puzzle lists them.
class HookRules {
 public:
  HookRules() = default;
  explicit HookRules(List<List<int>> lockedBy)
      : lockedBy(std::move(lockedBy)), removed(this->lockedBy.Count(), false) {}

  bool IsLocked(int hook) const;
  bool IsRemoved(int hook) const { return removed[hook]; }
  void Remove(int hook) { removed[hook] = true; }
  void PutBack(int hook) { removed[hook] = false; }
  // The last removed hook, counting from the end of the list, or -1.
  int LastRemoved() const;
  bool AllRemoved() const;

 private:
  List<List<int>> lockedBy;
  List<bool> removed;
};

// Hooks to take off in an order that their overlaps allow: a tap on a hook that another still
// holds down puts every removed hook back, one after another.
class PzHookMg : public KitPuzzle {
 public:
  struct Hook {
    static void Describe(Type<Hook>& type);
    Ref<Node> obj;
    List<Ref<Node>> lockedBy;  // the hooks to take off first
    float resetTime = 0;       // seconds after this one is put back
    PzEventSystem onCorrect, onWrong;
    bool clicked = false;
  };

  static void Describe(Type<PzHookMg>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void StartUndo();
  // Puts the next removed hook back, or ends the undo once it has lasted long enough. Delayed
  // calls pace it, and they go on while the close-up is shut, so input always comes back.
  void UndoStep();
  void EndUndo();

  List<Hook> hook;
  float inactiveTimeOnReset = 1.2f;  // seconds that an undo blocks input at least
  PzEventSystem onClick, onFinish, onWrong;
  bool canClick = true;
  int currentClick = 0;

  HookRules rules;
  float undoElapsed = 0;  // seconds
};

}  // namespace game::kit
