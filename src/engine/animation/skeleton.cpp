/*
 * Poses a jointed figure from its data and its playing tracks, then draws or measures the pictures
 * that hang on it. Tracks, bones, matrices and slots go by places in `data`, so EnsurePosed
 * rebuilds them once `data` differs from `posedFor`. Advance moves the tracks' clocks on, and
 * ApplyTracks turns them into bones, matrices and slot states, which Paint and LocalBounds read
 * through ForEachPicture. Bones start afresh at each ApplyTracks while slots keep their state,
 * which is why a track that stops has to be retired.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/cast.h"
#include "engine/core/bounds.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

template <class T>
const T* Lookup(const Table<T>& table, std::string_view name) {
  const auto entry = table.find(name);
  return entry == table.end() ? nullptr : &entry->second;
}

}  // namespace

void Skeleton::Describe(Type<Skeleton>& type) {
  type.Base<Graphic>()
      .Fields(FIELD(data), FIELD(skin), FIELD(animationName), FIELD(loop), FIELD(autoPlay),
              FIELD(timeScale))
      .Operations(OPERATION(ClearTracks),
                  OPERATION_AS("SetAnimation",
                               [](Skeleton& self, int track, std::string_view name, bool looping) {
                                 self.SetAnimation(track, name, looping);
                               }));
}

void Skeleton::Link(Reader& reader, const Json& source) {
  if (!data) return;
  if (!animationName.empty() && !data->animations.Find(animationName)) {
    reader.Report(source, NoSuch("animation", animationName, data->animations));
  }
  if (!skin.empty() && !data->skins.contains(skin)) {
    reader.Report(source, fmt::format("no skin \"{}\"", skin));
  }
}

void Skeleton::OnEnable() {
  Graphic::OnEnable();
  Cast<Skeleton, Phase::Skeletons>::Join(*this);
  unit = node->GetAbove<Canvas>() ? kPixelsPerUnit : 1;
  EnsurePosed();
  // The optional is tested and not the number in it, so an animation of length 0 starts too.
  // SetAnimation sets `directed`, which keeps a later OnEnable from starting it over.
  if (autoPlay && !directed && AnimationLength(animationName)) SetAnimation(0, animationName, loop);
}

// Says whether there is data.
bool Skeleton::EnsurePosed() {
  if (!data || posedFor == data) return bool(data);
  // Set before the call of ApplyTracks below, which calls EnsurePosed again and would otherwise
  // recurse without end.
  posedFor = data;
  tracks.clear();
  slots.clear();
  for (const auto& [name, slot] : data->slots) slots.Add(slot.AtRest());
  bones.resize(data->bones.size());
  matrices.resize(bones.size());
  ApplyTracks();
  return true;
}

std::optional<float> Skeleton::AnimationLength(std::string_view name) const {
  const SkeletonData::Animation* animation = data ? data->animations.Find(name) : nullptr;
  return animation ? std::optional(animation->length) : std::nullopt;
}

// Starts the track's clock without posing, so the change shows at the next Advance or ApplyTracks.
// An unknown name returns before `directed` is set, and `autoPlay` may still act.
void Skeleton::SetAnimation(int track, std::string_view name, bool looping, float time) {
  if (!EnsurePosed()) return;
  const int animation = data->animations.Place(name);
  if (animation < 0)
    return LogError("{}: {}", Where(), NoSuch("animation", name, data->animations));
  directed = true;
  if (const auto old = tracks.find(track); old != tracks.end()) Retire(old->second);
  tracks[track] = {animation, looping, time};
}

std::string Skeleton::AnimationOn(int track) const {
  const auto playing = tracks.find(track);
  if (playing == tracks.end() || !data || posedFor != data) return {};
  return data->animations[playing->second.animation].name;
}

void Skeleton::ClearTracks() {
  directed = true;
  if (!EnsurePosed()) return;
  for (const auto& [number, playing] : tracks) Retire(playing);
  tracks.clear();
  ApplyTracks();
}

// Gives the slot fields that the animation keys their rest values again. Bones need no such care,
// since ApplyTracks resets them. A lower track that keys the same field writes it again in the
// next ApplyTracks.
void Skeleton::Retire(const Playing& playing) {
  for (const auto& [place, track] : data->animations[playing.animation].value.ofSlots) {
    const SlotState rest = data->slots[place].value.AtRest();
    track.Restore(&slots[place], &rest);
  }
}

void Skeleton::Advance(float seconds) {
  if (!EnsurePosed()) return;
  bool isMoving = false;
  for (auto& [number, playing] : tracks) {
    if (playing.finished) continue;
    const float length = data->animations[playing.animation].value.length;
    playing.time += seconds * timeScale;
    // With a length of 2, a time of 1.9 and a step of 0.3, the clock goes on from 0.2.
    if (playing.looping && length > 0) playing.time = Repeat(playing.time, length);
    playing.finished = playing.time >= length && (!playing.looping || length == 0);
    // Also set in the step that finishes a track, so that ApplyTracks below still shows its last
    // moment.
    playing.shown = isMoving = true;
  }
  if (isMoving) ApplyTracks();
}

bool Skeleton::IsStill() const {
  return !data ||
         (posedFor == data && std::all_of(tracks.begin(), tracks.end(), [&](const auto& track) {
            const Playing& playing = track.second;
            return playing.finished ||
                   (playing.shown && data->animations[playing.animation].value.holds);
          }));
}

void Skeleton::ApplyTracks() {
  if (!EnsurePosed()) return;
  for (int i = 0; i < bones.Count(); ++i) bones[i] = data->bones[i].value;
  // The map goes by rising track number, so a higher track writes last and wins.
  for (const auto& [number, playing] : tracks) Pose(playing);
  // One pass is enough because LinkBones accepts only parents that come earlier, whose matrices
  // are ready by then.
  for (int i = 0; i < bones.Count(); ++i) {
    const int parent = data->bones[i].value.parentPlace;
    matrices[i] = parent < 0 ? bones[i].Matrix() : matrices[parent] * bones[i].Matrix();
  }
}

void Skeleton::Pose(const Playing& playing) {
  const SkeletonData::Animation& animation = data->animations[playing.animation].value;
  for (const auto& [place, track] : animation.ofBones) track.Apply(&bones[place], playing.time);
  for (const auto& [place, track] : animation.ofSlots) track.Apply(&slots[place], playing.time);
}

Skeleton::SlotState& Skeleton::Slot(std::string_view name) {
  EnsurePosed();
  const int place = data->slots.Place(name);
  if (place < 0) throw Fault(NoSuch("slot", name, data->slots));
  return slots[place];
}

const SkeletonData::Attachment* Skeleton::AttachmentIn(std::string_view slot) {
  const int place = EnsurePosed() ? data->slots.Place(slot) : -1;
  return place < 0 ? nullptr : AttachmentAt(place);
}

const SkeletonData::Placement* Skeleton::FindBone(std::string_view name) {
  const int place = EnsurePosed() ? data->bones.Place(name) : -1;
  return place < 0 ? nullptr : &bones[place];
}

// Looks for the slot's current attachment name in the skin first and falls back to the slot's own.
// A skin therefore lists only what it changes, and an unknown skin changes nothing.
const SkeletonData::Attachment* Skeleton::AttachmentAt(int slot) const {
  const std::string& name = slots[slot].attachment;
  const auto* worn = Lookup(data->skins, skin);
  const auto* replacements = worn ? Lookup(*worn, data->slots[slot].name) : nullptr;
  const auto* replacement = replacements ? Lookup(*replacements, name) : nullptr;
  return replacement ? replacement : data->slots[slot].value.attachments.Find(name);
}

// Being const it cannot pose, so it visits nothing while the pose belongs to other data. Paint
// calls EnsurePosed first for that reason.
template <class Visit>
void Skeleton::ForEachPicture(Visit visit) const {
  if (!data || posedFor != data) return;
  const Mat4 toNode = SkeletonData::Placement{.scale = Vec2(unit)}.Matrix();
  for (int i = 0; i < slots.Count(); ++i) {
    const SkeletonData::Attachment* attachment = AttachmentAt(i);
    if (!attachment || !attachment->image) continue;
    const int bone = data->slots[i].value.bonePlace;
    // Read from right to left: the picture is placed in its bone's space, then in the figure's,
    // then scaled to the node's units. A slot without a bone hangs on the node.
    const Mat4 matrix = toNode * (bone < 0 ? Mat4() : matrices[bone]) * attachment->Matrix();
    visit(*attachment->image, matrix, slots[i].color);
  }
}

void Skeleton::Paint(Painter& painter, Color tint) {
  EnsurePosed();
  ForEachPicture([&](const Image& image, const Mat4& matrix, Color slotColor) {
    painter.Within(matrix, [&] { painter.DrawImage(&image, image.Bounds(), tint * slotColor); });
  });
}

Rect Skeleton::LocalBounds() const {
  // Starts out unset, as a default Rect would be joined in like one more picture.
  std::optional<Rect> all;
  ForEachPicture([&](const Image& image, const Mat4& matrix, Color) {
    const Rect bounds = Apply(matrix, image.Bounds());
    all = all ? Joined(*all, bounds) : bounds;
  });
  return all.value_or(Rect());
}

}  // namespace engine
