#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game::kit {

// Fades the sprite on its node, and perhaps those below it, in and out.
class PzSpriteFader : public Component {
 public:
  NESTED_ENUM(State, FadeIn, FadeOut, Idle);

  static void Describe(Type<PzSpriteFader>& type);

  void FadeIn(bool startFromCurrentAlpha) { Fade(State::FadeIn, startFromCurrentAlpha); }
  void FadeOut(bool startFromCurrentAlpha) { Fade(State::FadeOut, startFromCurrentAlpha); }
  // Fades to any alpha, and never switches the node off.
  void SetSpriteAlpha(float val);
  void FadeInstant(bool fadeIn);
  void SetFadeInAlpha(float value) { fadeInAlpha = value; }
  void SetFadeOutAlpha(float value) { fadeOutAlpha = value; }

  bool fadeChildren = true;
  bool fadeInactiveChildren = false;
  bool disableAfterFadeOut = false;
  bool fadeWhenInactive = false;  // a fade that cannot play jumps to its end
  float fadeInDuration = 0;
  float fadeInAlpha = 1;
  float fadeOutDuration = 0;
  float fadeOutAlpha = 0;
  State currentState = State::Idle;

 private:
  struct Child {
    Ref<Sprite> spriteRenderer;
    float startAlpha;
  };

  void OnDisable() override;
  void Fade(State direction, bool startFromCurrentAlpha);
  // Gathers the sprites, each starting from `startAlpha` or else from its own.
  bool Prepare(std::optional<float> startAlpha);
  Routine FadeAndFinish(State direction);
  Routine FadeTo(float alpha, float seconds);
  void Blend(float alpha, float t) const;

  List<Child> children;
};

// Fades the fader on `faded`, if there is one, in or out from its alpha as it stands.
void FadeFromCurrent(const Ref<Node>& faded, bool in);

}  // namespace game::kit
