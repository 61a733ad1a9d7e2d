/*
 * Describes how a figure is written and, once it is loaded, turns the names in it into list places
 * that Skeleton can index by. OnLoaded links bones and slots first, then checks the skins, and
 * last reads the written tracks into animations, since the later steps look names up in what the
 * earlier ones prepared. Mistakes are logged and loading goes on, with a missing bone left at
 * place -1 and a faulty track dropped.
 */
#include "engine/animation/skeleton_data.h"

namespace engine {

void SkeletonData::Placement::Describe(Type<Placement>& type) {
  type.Fields(FIELD(position), FIELD(angle), FIELD(scale));
}

// Builds the matrix that scales, then turns, then moves a point. Its columns hold the two turned
// axes and the position: an angle of 90 makes `right` (0, 1) and the second axis (-1, 0).
Mat4 SkeletonData::Placement::Matrix() const {
  const Vec2 right = DirectionOf(angle);
  Mat4 matrix;
  matrix[0] = Vec4(right * scale.x, 0, 0);
  matrix[1] = Vec4(Vec2(-right.y, right.x) * scale.y, 0, 0);
  matrix[3] = Vec4(position, 0, 1);
  return matrix;
}

void SkeletonData::Bone::Describe(Type<Bone>& type) {
  type.Base<Placement>().Fields(FIELD(parent));
}

void SkeletonData::Attachment::Describe(Type<Attachment>& type) {
  type.Base<Placement>().Fields(FIELD(image)).Shorthand("image");
}

void SkeletonData::SlotState::Describe(Type<SlotState>& type) {
  type.Fields(FIELD(attachment), FIELD(color));
}

void SkeletonData::Slot::Describe(Type<Slot>& type) {
  type.Fields(FIELD(bone), FIELD(image), FIELD(attachments), FIELD(attachment), FIELD(color))
      .Shorthand("image");
}

void SkeletonData::Describe(Type<SkeletonData>& type) {
  // Animations stay raw Json at first, because reading a track takes the finished lists of bones
  // and slots.
  type.Fields(FIELD(bones), FIELD(slots), FIELD(skins), FIELD_AS("animations", writtenAnimations));
}

void SkeletonData::OnLoaded() {
  LinkBones();
  LinkSlots();
  CheckSkins();
  Reader reader(CurrentAssets());
  for (const auto& [name, tracks] : writtenAnimations) {
    const Reader::Step step(reader, name);
    Animation animation;
    for (const auto& [target, keys] : tracks) AddChannel(animation, target, keys, reader);
    const auto holds = [](const Animation::Channel& channel) { return channel.track.IsConstant(); };
    // Skeleton::IsStill relies on this to treat even a looping animation as at rest.
    animation.holds = animation.ofBones.All(holds) && animation.ofSlots.All(holds);
    animations.Add({name, std::move(animation)});
  }
  reader.LogProblems();
}

void SkeletonData::LinkBones() {
  for (int i = 0; i < bones.Count(); ++i) {
    Bone& bone = bones[i].value;
    if (bone.parent.empty()) continue;
    const int place = bones.Place(bone.parent);
    // Skeleton multiplies matrices in list order, so a parent at place 2 is refused for the bone
    // at place 1. That bone keeps a `parentPlace` of -1 and hangs on the node.
    if (place >= 0 && place < i) {
      bone.parentPlace = place;
    } else {
      LogError("{}: bone {}: {}", Where(), bones[i].name,
               place < 0 ? NoSuch("bone", bone.parent, bones) : "its parent must come before it");
    }
  }
}

void SkeletonData::LinkSlots() {
  for (auto& [name, slot] : slots) {
    slot.bonePlace = bones.Place(slot.bone.empty() ? name : slot.bone);
    if (slot.bonePlace < 0 && !slot.bone.empty()) {
      LogError("{}: slot {}: {}", Where(), name, NoSuch("bone", slot.bone, bones));
    }
    // Put in front so that it becomes the default below, and put in before CheckSkins and the
    // tracks ask what the slot offers.
    if (slot.image) slot.attachments.Insert(0, {name, {{}, slot.image}});
    // An `attachment` written as empty differs from one left out: the slot then starts by showing
    // nothing.
    if (!slot.attachment) {
      slot.attachment = slot.attachments.empty() ? "" : slot.attachments.front().name;
    } else if (!slot.Offers(*slot.attachment)) {
      LogError("{}: slot {}: {}", Where(), name,
               NoSuch("attachment", *slot.attachment, slot.attachments));
    }
  }
}

void SkeletonData::CheckSkins() const {
  for (const auto& [skinName, skin] : skins) {
    for (const auto& [slotName, replacements] : skin) {
      const Slot* slot = slots.Find(slotName);
      if (!slot) LogError("{}: skin {}: {}", Where(), skinName, NoSuch("slot", slotName, slots));
      for (const auto& [name, attachment] : replacements) {
        if (!slot || slot->Offers(name)) continue;
        LogError("{}: skin {}: {}", Where(), skinName,
                 NoSuch("attachment", name, slot->attachments));
      }
    }
  }
}

void SkeletonData::AddChannel(Animation& animation, const std::string& name, const Json& keys,
                              Reader& reader) const {
  const Reader::Step step(reader, name);
  const List<std::string> sides = Split(name, ':');
  if (sides.Count() != 2) return reader.Report(keys, "a track is named BONE:field or SLOT:field");
  const std::string &part = sides[0], &property = sides[1];

  // The field decides between slot and bone, as the two may share a name: "hand:color.a" means a
  // slot, since SlotState has `color`, and "hand:angle" a bone. A field that neither has is taken
  // for a bone's and reported by Track::Read.
  const bool isOfSlot = TypeOf<SlotState>().FindField(Split(property, '.').front()) != nullptr;
  const int place = isOfSlot ? slots.Place(part) : bones.Place(part);
  if (place < 0) {
    return reader.Report(keys,
                         isOfSlot ? NoSuch("slot", part, slots) : NoSuch("bone", part, bones));
  }
  const TypeInfo& type = isOfSlot ? TypeOf<SlotState>() : TypeOf<Placement>();
  std::optional<Track> track = Track::Read(type, property, keys, reader);
  if (!track) return;
  // Runs only after the keys were read without a problem, since it takes the second item of each
  // key unchecked.
  if (property == "attachment") CheckAttachmentKeys(slots[place].value, keys, reader);
  (isOfSlot ? animation.ofSlots : animation.ofBones).Add({place, std::move(*track)});
  // The longest channel sets the length, and shorter ones hold their last value until then.
  animation.length = std::max(animation.length, Track::LengthOf(keys));
}

void SkeletonData::CheckAttachmentKeys(const Slot& slot, const Json& keys, Reader& reader) {
  const auto check = [&](const Json& name) {
    if (slot.Offers(name.Text())) return;
    reader.Report(name, NoSuch("attachment", name.Text(), slot.attachments));
  };
  if (keys.IsText()) check(keys);
  for (const Json& key : keys.Items()) check(key.Items()[1]);
}

}  // namespace engine
