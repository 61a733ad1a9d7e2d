#pragma once

#include "engine/animation/clip.h"
#include "engine/graphics/image.h"

namespace engine {

// A jointed figure: bones, the slots that hang pictures on them, skins and animations.
class SkeletonData : public Asset {
 public:
  // A place in the space of a bone, in world units and degrees.
  struct Placement {
    static void Describe(Type<Placement>& type);
    Mat4 Matrix() const;

    Vec2 position;
    float angle = 0;
    Vec2 scale{1};
  };
  struct Bone : Placement {
    static void Describe(Type<Bone>& type);

    std::string parent;  // an earlier bone; none stands for the skeleton's node
    int parentPlace = -1;
  };
  struct Attachment : Placement {
    static void Describe(Type<Attachment>& type);

    Ref<Image> image;
  };
  // The part of a slot that changes.
  struct SlotState {
    static void Describe(Type<SlotState>& type);

    std::string attachment;  // empty: it shows nothing
    Color color;
  };
  struct Slot {
    static void Describe(Type<Slot>& type);
    bool Offers(std::string_view name) const { return name.empty() || attachments.Find(name); }
    SlotState AtRest() const { return {attachment.value_or(""), color}; }

    std::string bone;  // by default the one named like the slot, or else the skeleton's node
    Ref<Image> image;  // short for one attachment, named like the slot
    NamedList<Attachment> attachments;
    std::optional<std::string> attachment;  // the one that it starts with, by default the first
    Color color;
    int bonePlace = -1;
  };
  // Attachments by slot and name, which replace the slots' own.
  using Skin = Table<Table<Attachment>>;

  struct Animation {
    struct Channel {
      int place = 0;  // of the bone or slot
      Track track;
    };

    float length = 0;  // seconds
    List<Channel> ofBones, ofSlots;
    bool holds = true;  // every channel keeps one value, so that it shows one pose throughout
  };

  static void Describe(Type<SkeletonData>& type);

  NamedList<Bone> bones;
  NamedList<Slot> slots;  // from back to front
  Table<Skin> skins;
  NamedList<Animation> animations;

 private:
  void OnLoaded() override;
  void LinkBones();
  void LinkSlots();
  void CheckSkins() const;
  void AddChannel(Animation& animation, const std::string& name, const Json& keys,
                  Reader& reader) const;
  static void CheckAttachmentKeys(const Slot& slot, const Json& keys, Reader& reader);

  NamedList<NamedList<Json>> writtenAnimations;
};

}  // namespace engine
