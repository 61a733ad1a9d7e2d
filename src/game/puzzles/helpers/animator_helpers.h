#pragma once

#include "game/level/events/pz_event.h"
#include "game/prelude.h"

// Small links between content's calls and the animator on the same node.
namespace game::kit {

// Writes a list of animator parameters.
class PzAnimatorParameters : public Component {
 public:
  NESTED_ENUM(Type, Int, Float, Bool, Trigger);

  struct Parameter {
    static void Describe(engine::Type<Parameter>& type);

    Type kind = Type::Int;
    std::string name;
    float value = 0;     // for Int and Float
    bool state = false;  // for Bool and Trigger
  };

  static void Describe(engine::Type<PzAnimatorParameters>& type);

  void ApplyAllParameters();
  void ApplyParameter(int i);
  void SetStateApplyOnEnable(bool state) { applyAllOnEnable = state; }

 private:
  void OnEnable() override;
  void Apply(const List<Parameter>& parameters) const;

  bool applyAllOnEnable = false;
  List<Parameter> parameter;
};

// What an animation's events can call.
class PzAnimationEditor : public Component {
 public:
  static void Describe(Type<PzAnimationEditor>& type);

  void SetAnimatorBoolTrue(const std::string& name) { SetBool(name, true); }
  void SetAnimatorBoolFalse(const std::string& name) { SetBool(name, false); }
  void InvokeEvent(int eventIndex);
  void InvokeAll();
  void TriggerAll() { InvokeAll(); }
  void PlayAnimation();

 private:
  void SetBool(const std::string& name, bool value) const;

  List<Callbacks> events;
  level::PzEventSystem eventSystem;
};

// Decides whether the animator keeps its state while its node is off.
class Pz_AnimatorStateSave : public Component {
 public:
  static void Describe(Type<Pz_AnimatorStateSave>& type);

  void SaveState() { Keep(true); }
  void DontSaveState() { Keep(false); }

 private:
  void OnCreate() override { Keep(saveState); }
  void Keep(bool keep);

  bool saveState = true;
};

// Keeps the animator in step with that of a tagged node.
class PzDadarSyncAnim : public Component {
 public:
  static void Describe(Type<PzDadarSyncAnim>& type);

 private:
  void OnEnable() override;

  std::string referenceObjectTag;
};

// A room author's tool that puts the right liquid into each pitcher.
class PzPitcherEditor : public Component {
 public:
  NESTED_ENUM(PitchColor, Red, Yellow, Blue, Green);
  NESTED_ENUM(PitcherFillAmount, Empty, Half, Quarter, Full);

  struct PitcherFill {
    static void Describe(Type<PitcherFill>& type);

    Ref<Template> pitchFill;
    Vec3 localOffset;
    PitchColor color{};
    PitcherFillAmount fillAmount{};
  };

  struct Pitcher {
    static void Describe(Type<Pitcher>& type);
    Ref<Node> Fill() const { return pitcher->ChildCount() > 0 ? pitcher->Child(0) : nullptr; }

    Ref<Node> pitcher;
    PitchColor color{};
    PitcherFillAmount fillAmount{};
  };

  static void Describe(Type<PzPitcherEditor>& type);

  void SetPitcherList();
  void FillPitcher();

 private:
  Ref<Node> pitcherHolder;
  List<PitcherFill> pitcherFill;
  List<Pitcher> pitcher;
};

}  // namespace game::kit
