/*
 * Reads the keys of one field from Json and writes the value for a given time into an owner. Types
 * that glide are spread into a Vec4 so that one interpolation serves them, with a Numeric for each
 * to convert both ways; other fields store whole values and jump. Read picks the field, its
 * Numeric and its channels before the keys, because these decide how a key is understood. Apply
 * and Blend then find the keys around a time, and Write changes only the channels that the track
 * owns.
 */
#include "engine/animation/track.h"

namespace engine {

// How a type that can glide is read from a field as up to four numbers, and written back.
struct Track::Numeric {
  template <class T>
  static Numeric For(std::string_view channels);

  // Identifies the type: NumericFor compares this address with that of a field's codec.
  const Codec* codec;
  std::string_view channels;
  Vec4 (*unpack)(const void* value);
  Vec4 (*get)(const Field& field, const void* owner);
  void (*set)(const Field& field, void* owner, Vec4 numbers);
};

namespace {

Vec4 Spread(float number) { return {number, 0, 0, 0}; }
Vec4 Spread(Vec2 v) { return {v, 0, 0}; }
Vec4 Spread(Vec3 v) { return {v, 0}; }
Vec4 Spread(Vec4 v) { return v; }
Vec4 Spread(Color c) { return {c.r, c.g, c.b, c.a}; }
// An unset optional reads as zero, and Gather leaves it set.
Vec4 Spread(const std::optional<Vec2>& v) { return Spread(v.value_or(Vec2())); }

void Gather(Vec4 n, float& number) { number = n.x; }
void Gather(Vec4 n, Vec2& v) { v = n; }
void Gather(Vec4 n, Vec3& v) { v = n; }
void Gather(Vec4 n, Vec4& v) { v = n; }
void Gather(Vec4 n, Color& c) { c = {n.x, n.y, n.z, n.w}; }
void Gather(Vec4 n, std::optional<Vec2>& v) { v = Vec2(n); }

const Track::Numeric* NumericFor(const Codec& codec) {
  using Numeric = Track::Numeric;
  static const Numeric all[] = {
      Numeric::For<float>("x"),    Numeric::For<Vec2>("xy"),
      Numeric::For<Vec3>("xyz"),   Numeric::For<Vec4>("xyzw"),
      Numeric::For<Color>("rgba"), Numeric::For<std::optional<Vec2>>("xy")};
  for (const Numeric& numeric : all) {
    if (numeric.codec == &codec) return &numeric;
  }
  return nullptr;
}

// Anything else is a constant.
bool IsKeyList(const Json& json) { return !json.Items().empty() && json.Items()[0].IsArray(); }

Ease ReadEase(const Json& json, Reader& reader) {
  // The short form is tried first, so "OutQuad" gives EaseOutQuad. "Linear" has no such form and
  // is read by its full name below.
  if (const auto ease = ParseEnum<Ease>("Ease" + json.Text())) return *ease;
  Ease ease = Ease::Linear;
  CodecOf<Ease>().Read(&ease, json, reader);
  return ease;
}

}  // namespace

template <class T>
Track::Numeric Track::Numeric::For(std::string_view channels) {
  return {&CodecOf<T>(), channels,
          [](const void* value) { return Spread(*static_cast<const T*>(value)); },
          [](const Field& field, const void* owner) {
            T value{};
            field.Get(owner, &value);
            return Spread(value);
          },
          [](const Field& field, void* owner, Vec4 numbers) {
            T value{};
            Gather(numbers, value);
            field.Set(owner, &value);
          }};
}

std::optional<Track> Track::Read(const TypeInfo& type, std::string_view property, const Json& keys,
                                 Reader& reader) {
  // The reader may already hold problems of other tracks, so only an increase counts against this
  // one.
  const int knownProblems = reader.problems.Count();
  const std::string_view name = property.substr(0, property.find('.'));
  Track track;
  track.field = type.FindField(name);
  if (!track.field) {
    reader.Report(keys, fmt::format("{} has no field \"{}\"{}", type.name, name,
                                    DidYouMean(name, FieldNames(type))));
    return {};
  }
  track.numeric = NumericFor(track.field->codec());
  if (track.numeric) track.channelCount = static_cast<int>(track.numeric->channels.size());
  if (name != property && !track.ChooseChannel(property.substr(name.size() + 1))) {
    reader.Report(keys, fmt::format("\"{}\" names no channel of a {}", property,
                                    track.field->codec().Name()));
    return {};
  }
  track.ReadKeys(keys, reader);
  if (reader.problems.Count() > knownProblems) return {};
  return track;
}

List<std::string> Track::FieldNames(const TypeInfo& type) {
  List<std::string> names;
  for (const Field* field : type.AllFields()) names.emplace_back(field->name);
  return names;
}

float Track::LengthOf(const Json& keys) {
  if (!IsKeyList(keys) || keys.Items().back().Items().empty()) return 0;
  return static_cast<float>(keys.Items().back().Items()[0].Number());
}

bool Track::ChooseChannel(std::string_view name) {
  // A field that jumps has 0 channels and a plain number 1, so neither has any to choose from. The
  // count is tested first because `numeric` is null for a field that jumps.
  if (channelCount < 2 || name.size() != 1 || !Contains(numeric->channels, name)) return false;
  firstChannel = static_cast<int>(numeric->channels.find(name));
  channelCount = 1;
  return true;
}

void Track::ReadKeys(const Json& json, Reader& reader) {
  if (!IsKeyList(json)) return ReadValue(keys.emplace_back(), json, reader);
  for (const Json& item : json.Items()) {
    const List<Json>& parts = item.Items();
    const bool isKey = (parts.Count() == 2 || parts.Count() == 3) && parts[0].IsNumber();
    if (!reader.Expect(isKey, item, "[seconds, value] or [seconds, value, ease]")) continue;
    Key key{static_cast<float>(parts[0].Number())};
    // Equal times are allowed and make an instant jump. A key out of order is still added, but the
    // report makes Read drop the whole track.
    reader.Expect(key.time >= (keys.empty() ? 0 : keys.back().time), item, "keys by rising time");
    if (parts.Count() == 3) key.ease = ReadEase(parts[2], reader);
    ReadValue(key, parts[1], reader);
    keys.Add(std::move(key));
  }
}

void Track::ReadValue(Key& key, const Json& json, Reader& reader) {
  // The number goes to its channel's own place in the Vec4, where Write looks for it: "b" of
  // "rgba" is place 2.
  if (channelCount == 1) return CodecOf<float>().Read(&key.numbers[firstChannel], json, reader);
  const Value value(field->codec());
  field->codec().Read(value.Data(), json, reader);
  if (!numeric) {
    key.value = value;
    return;
  }
  key.numbers = numeric->unpack(value.Data());
  // Two numbers for a longer vector, such as [3, 4] for a Vec3, leave its other channels as the
  // owner has them. One such key narrows the track for all its keys.
  if (json.Items().Count() == 2) channelCount = 2;
}

// The first key stands in for the time before it.
bool Track::IsConstant() const {
  if (keys.Count() <= 1) return true;
  // Values of a field that jumps are not compared, so two keys count as a change even if they are
  // equal.
  return numeric && keys.All([&](const Key& key) { return key.numbers == keys[0].numbers; });
}

// Gives the first key for a time before it. Among equal times the later key wins: with keys at 0,
// 1, 1 and 2, a time of 1 gives place 2.
int Track::LastKeyAt(float time) const {
  int place = 0;
  while (place + 1 < keys.Count() && keys[place + 1].time <= time) ++place;
  return place;
}

Vec4 Track::NumbersAt(float time) const {
  const int place = LastKeyAt(time);
  const Key& from = keys[place];
  if (place + 1 == keys.Count() || time <= from.time) return from.numbers;
  const Key& to = keys[place + 1];
  // LastKeyAt leaves `to` later than `time`, so the division is never by zero. Linear keys of 10
  // at 1 s and 20 at 3 s give a share of 0.5 at 2 s, and so 15.
  const float share = Eased(to.ease, (time - from.time) / (to.time - from.time));
  return LerpUnclamped(from.numbers, to.numbers, share);
}

// Reads the field first so that channels outside the track keep what the owner has, and spares the
// setter when nothing changes.
void Track::Write(void* owner, Vec4 numbers) const {
  const Vec4 before = Capture(owner);
  Vec4 after = before;
  for (int i = firstChannel; i < firstChannel + channelCount; ++i) after[i] = numbers[i];
  if (after != before) numeric->set(*field, owner, after);
}

void Track::Apply(void* owner, float time) const {
  if (numeric) return Write(owner, NumbersAt(time));
  field->Set(owner, keys[LastKeyAt(time)].value.Data());
}

void Track::Blend(void* owner, float time, Vec4 from, float weight) const {
  if (!numeric || weight >= 1) return Apply(owner, time);
  const Vec4 to = NumbersAt(time);
  // Turns the short way: from 350 to 10 the start becomes -10, so that half the weight gives 0 and
  // not 180.
  if (field->name == "angle") from.x = to.x - DeltaAngle(from.x, to.x);
  Write(owner, LerpUnclamped(from, to, weight));
}

Vec4 Track::Capture(const void* owner) const {
  return numeric ? numeric->get(*field, owner) : Vec4();
}

}  // namespace engine
