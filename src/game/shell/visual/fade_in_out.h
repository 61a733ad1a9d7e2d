#pragma once

#include "game/prelude.h"

namespace engine {
class BoxCollider;
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace game::shell {

// A fade that changes the alpha by a fixed step each frame.
class FadeInOut : public Component {
 public:
  static void Describe(Type<FadeInOut>& type);

 protected:
  void BeginFadeIn();
  void BeginFadeOut();
  void OnStart() override { GetComponentsOnObject(); }
  void OnEnable() override;
  void OnFrame() override;

  virtual void GetComponentsOnObject() = 0;
  // None while there is nothing to fade.
  virtual std::optional<float> Alpha() const = 0;
  virtual float FullAlpha() const { return 1; }
  virtual void SetAlpha(float alpha) = 0;
  virtual void AddAlpha(float step) = 0;
  virtual void OnFadeInBegun() {}
  virtual void OnFadedIn() {}
  virtual void OnFadedOut() {}

 private:
  bool fadeIn = false;
  bool fadeOut = false;
  float fadeSpeed = 0.03f;  // alpha a frame
  bool FadeInOnEnable = false;
  bool DisableAfterFadeOut = false;
};

// Fades the listed pictures, or else all those on and below its first child.
class FadeInOutImage : public FadeInOut {
 public:
  static void Describe(Type<FadeInOutImage>& type);

  void FadeInImage() { BeginFadeIn(); }
  void FadeOutImage() { BeginFadeOut(); }
  void SetImageAlpha(float value);
  void FadeImage(float step);
  void GetComponentsOnObject() override;

 private:
  void OnEnable() override;
  void OnFrame() override;
  std::optional<float> Alpha() const override;
  float FullAlpha() const override { return fadeInMax; }
  void SetAlpha(float value) override { SetImageAlpha(value); }
  void AddAlpha(float step) override { FadeImage(step); }
  void OnFadedIn() override { SetImageAlpha(fadeInMax); }
  void OnFadedOut() override { SetImageAlpha(0); }

  bool fadeOnlySelected = false;
  List<Ref<Picture>> images;
  bool AnimatorFade = false;  // an animator drives `alpha`, which then overrules any fade
  float alpha = 0;
  float fadeInMax = 1;
};

// Fades the sprite on its node, and can switch its collider with it.
class FadeInOutSprite : public FadeInOut {
 public:
  static void Describe(Type<FadeInOutSprite>& type);

  void FadeInSprite() { BeginFadeIn(); }
  void FadeOutSprite() { BeginFadeOut(); }
  void SetSpriteAlpha(float alpha);
  void FadeSprite(float step);
  void GetComponentsOnObject() override;

 private:
  std::optional<float> Alpha() const override;
  void SetAlpha(float alpha) override { SetSpriteAlpha(alpha); }
  void AddAlpha(float step) override { FadeSprite(step); }
  void OnFadeInBegun() override;
  void OnFadedOut() override;

  Ref<Sprite> sr;
  Ref<BoxCollider> collider;
  bool ActivateColliderAfterFadeIn = false;  // in fact as soon as the fade begins
  bool DeactivateColliderAfterFadeOut = false;
};

// Fades the label on its node, with its outline.
class FadeInOutText : public FadeInOut {
 public:
  static void Describe(Type<FadeInOutText>& type);

  void FadeInText() { BeginFadeIn(); }
  void FadeOutText() { BeginFadeOut(); }
  void SetTextColor(float alpha);
  void SetOutLineColor(float alpha);
  void FadeText(float step);
  void FadeOutline(float step);
  void GetComponentsOnObject() override;

 private:
  std::optional<float> Alpha() const override;
  void SetAlpha(float alpha) override;
  void AddAlpha(float step) override;

  Ref<Label> objectsText;
};

}  // namespace game::shell
