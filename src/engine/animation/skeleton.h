#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/content/linker.h"
#include "engine/ui/graphic.h"

namespace engine {

// Shows and animates a jointed figure, in the world or on a canvas; `color` tints all of it.
// Animations play on numbered tracks, and a higher track overrides what a lower one moves.
class Skeleton : public Graphic, public Linker {
 public:
  using SlotState = SkeletonData::SlotState;

  static void Describe(Type<Skeleton>& type);

  // Seconds; nothing for a name that the data lacks.
  std::optional<float> AnimationLength(std::string_view name) const;
  // Plays an animation from `time` seconds on. An unknown name is logged and changes nothing.
  void SetAnimation(int track, std::string_view name, bool looping, float time = 0);
  // What a track plays; empty when it plays nothing.
  std::string AnimationOn(int track) const;
  // Stops everything, also an `animationName` that has yet to start by itself.
  void ClearTracks();
  // Poses the figure now instead of later in the frame.
  void ApplyTracks();

  // Throws for an unknown name. What is written here stays until an animation keys it.
  SlotState& Slot(std::string_view name);
  // What the slot shows in the current skin, or null.
  const SkeletonData::Attachment* AttachmentIn(std::string_view slot);
  // A bone as it is posed now, in its parent's space; null for an unknown name.
  const SkeletonData::Placement* FindBone(std::string_view name);

  // The engine calls this once a frame.
  void Advance(float seconds);
  // Every track has shown its last moment, or plays an animation that holds one pose and has shown
  // it.
  bool IsStill() const;
  void Paint(Painter& painter, Color tint) override;
  Rect LocalBounds() const override;
  void OnEnable() override;

  Ref<SkeletonData> data;
  std::string skin;           // empty: the slots' own attachments
  std::string animationName;  // with `autoPlay`, starts on track 0 when first switched on
  bool loop = false;
  bool autoPlay = true;
  float timeScale = 1;

 private:
  struct Playing {
    int animation = 0;
    bool looping = false;
    float time = 0;
    bool finished = false;  // its last moment has been shown
    bool shown = false;     // some moment of it has been
  };

  void Link(Reader& reader, const Json& source) override;
  bool EnsurePosed();
  void Retire(const Playing& playing);
  void Pose(const Playing& playing);
  // Back to front, each with its matrix into the node's space and its slot's colour.
  template <class Visit>
  void ForEachPicture(Visit visit) const;
  const SkeletonData::Attachment* AttachmentAt(int slot) const;

  Ref<SkeletonData> posedFor;
  List<SkeletonData::Placement> bones;
  List<Mat4> matrices;  // of the bones, in the node's space
  List<SlotState> slots;
  std::map<int, Playing> tracks;
  float unit = 1;         // a world unit in the node's own space
  bool directed = false;  // it has been told what to play, so `autoPlay` no longer applies
};

}  // namespace engine
