#pragma once

#include "engine/animation/clip.h"

namespace engine {

// The states of an animator, each with its clip, and the rules for going from one to another.
class AnimatorController : public Asset {
 public:
  struct Parameter {
    float initial = 0;  // a flag is 0 or 1
    bool isTrigger = false;
  };
  struct Condition {
    enum class Test { Equal, Unequal, Less, Greater };

    bool HoldsFor(float current) const;

    int parameter = 0;
    Test test = Test::Unequal;
    float value = 0;
  };
  struct Transition {
    List<int> from;
    int to = 0;
    List<Condition> conditions;
    bool waitsForEnd = false;
  };

  static void Describe(Type<AnimatorController>& type);

  NamedList<AnimationClip> states;  // it starts in the first
  NamedList<Parameter> parameters;
  List<Transition> transitions;

 private:
  void OnLoaded() override;

  NamedList<Json> writtenParameters;
  List<Json> writtenTransitions;
};

}  // namespace engine
