/*
 * Turns JSON into the built-in value types and back. BuiltInCodec<T> picks a Decode overload
 * through the empty tag As<T>, since the JSON argument alone can't tell the wanted type, and an
 * Encode overload through the value itself. The types made of several numbers go through Numbers,
 * which checks how many there are. A Decode that gives nothing is reported to the reader by
 * BuiltInCodec::Read, and the value stays as it was. The macro near the end makes the CodecOf<T>
 * specialisations, each with one static codec.
 */
#include <charconv>
#include <limits>

#include "engine/core/strings.h"
#include "engine/reflect/codec.h"

namespace engine {
namespace {

// Each Decode gives nothing for JSON that is not a value of its type.
template <class T>
struct As {};

std::optional<bool> Decode(const Json& json, As<bool>) {
  return json.IsBool() ? std::optional(json.Bool()) : std::nullopt;
}

std::optional<std::int64_t> Decode(const Json& json, As<std::int64_t>) {
  if (json.IsInteger()) return json.Integer();
  const double number = json.Number();
  // Whole numbers written as doubles pass, so 3.0 gives 3 and 2.5 gives nothing. The bound lies
  // just under 2^53, up to which a double holds each integer exactly; it also keeps the cast below
  // in range and turns infinity away.
  if (!json.IsNumber() || number != std::trunc(number) || std::abs(number) > 9e15) return {};
  return static_cast<std::int64_t>(number);
}

std::optional<int> Decode(const Json& json, As<int>) {
  const auto wide = Decode(json, As<std::int64_t>());
  // 3000000000 decodes as a 64-bit integer but gives nothing here, instead of wrapping to a
  // negative int.
  return wide && std::in_range<int>(*wide) ? std::optional(static_cast<int>(*wide)) : std::nullopt;
}

std::optional<double> Decode(const Json& json, As<double>) {
  return json.IsNumber() ? std::optional(json.Number()) : std::nullopt;
}

std::optional<float> Decode(const Json& json, As<float>) {
  // Converting a double beyond the range of float is undefined, so 1e39 has to be refused before
  // the cast.
  if (!json.IsNumber() || std::abs(json.Number()) > std::numeric_limits<float>::max()) return {};
  return static_cast<float>(json.Number());
}

std::optional<std::string> Decode(const Json& json, As<std::string>) {
  return json.IsText() || json.IsNull() ? std::optional(json.Text()) : std::nullopt;
}

std::optional<Json> Decode(const Json& json, As<Json>) { return json; }

// From `least` to `most` numbers, over the defaults in `numbers`; or an object with those keys.
std::optional<Vec4> Numbers(const Json& json, int least, std::string_view keys, Vec4 numbers = {}) {
  List<Json> items = json.Items();
  for (const char& key : keys) {
    if (const Json* member = json.Find({&key, 1})) items.Add(*member);
  }
  // Places that the JSON leaves out at the end keep their defaults: the colour [1, 0.5, 0] passes
  // with `least` 3 and gets its alpha of 1 from the Vec4(1) that its Decode hands in.
  if (items.Count() < least || items.size() > keys.size()) return {};
  for (int i = 0; i < items.Count(); ++i) {
    const auto number = Decode(items[i], As<float>());
    if (!number) return {};
    numbers[i] = *number;
  }
  return numbers;
}

template <int N, class T>
std::optional<glm::vec<N, T>> Decode(const Json& json, As<glm::vec<N, T>>) {
  const auto all = Decode(json, As<float>());
  // One number fills every component. Otherwise two are enough, so [1, 2] read as a Vec3 gives (1,
  // 2, 0). The view takes just the first N letters, which also limits a list to N numbers.
  const auto numbers = all ? Vec4(*all) : Numbers(json, 2, std::string_view("xyzw", N));
  if (!numbers) return {};
  glm::vec<N, T> vector;
  for (int i = 0; i < N; ++i) {
    vector[i] = std::is_integral_v<T> ? T(TruncateToInt((*numbers)[i])) : T((*numbers)[i]);
  }
  return vector;
}

std::optional<Quat> Decode(const Json& json, As<Quat>) {
  // A single number is a turn about z; a full rotation needs all three angles.
  if (const auto angle = Decode(json, As<float>())) return TurnZ(*angle);
  const auto euler = Numbers(json, 3, "xyz");
  return euler ? std::optional(FromEuler(*euler)) : std::nullopt;
}

std::optional<Color> Decode(const Json& json, As<Color>) {
  if (json.IsText()) return ParseColor(json.Text());
  const auto c = Numbers(json, 3, "rgba", Vec4(1));
  return c ? std::optional(Color{c->x, c->y, c->z, c->w}) : std::nullopt;
}

std::optional<Rect> Decode(const Json& json, As<Rect>) {
  const auto r = Numbers(json, 4, "lbrt");
  return r ? std::optional(Rect{{r->x, r->y}, {r->z, r->w}}) : std::nullopt;
}

std::optional<Curve> Decode(const Json& json, As<Curve>) {
  if (json.Text() == "linear") return Curve::Linear();
  if (json.Text() == "smooth") return Curve::Smooth();
  if (!json.IsArray()) return {};
  Curve curve;
  for (int i = 0; i < json.Items().Count(); ++i) {
    const auto numbers = Numbers(json.Items()[i], 2, "tvio");
    if (!numbers) return {};
    Curve::Key key{numbers->x, numbers->y, numbers->z, numbers->w};
    if (i > 0) {
      Curve::Key& previous = curve.keys.back();
      // Times must rise strictly. This keeps the keys in order and the divisor of the slope below
      // above zero.
      if (key.time <= previous.time) return {};
      const float slope = (key.value - previous.value) / (key.time - previous.time);
      // A key of two numbers gets straight lines to its neighbours: [[0, 0], [2, 1]] has the slope
      // (1 - 0) / (2 - 0) = 0.5, set as the first key's outSlope and the second's inSlope. Keys
      // that bring their own slopes keep them.
      if (json.Items()[i - 1].Items().Count() == 2) previous.outSlope = slope;
      if (json.Items()[i].Items().Count() == 2) key.inSlope = slope;
    }
    curve.keys.Add(key);
  }
  return curve;
}

std::optional<List<bool>> Decode(const Json& json, As<List<bool>>) {
  // Stricter than ListCodec: one item that is no boolean refuses the whole list, and neither null
  // nor a lone boolean stands for a list.
  if (!json.IsArray() || !json.Items().All(std::mem_fn(&Json::IsBool))) return {};
  List<bool> flags;
  for (const Json& item : json.Items()) flags.Add(item.Bool());
  return flags;
}

Json Encode(Json value) { return value; }

template <int N, class T>
Json Encode(glm::vec<N, T> vector) {
  Json json = Json::Array();
  for (int i = 0; i < N; ++i) json.Items().Add(vector[i]);
  return json;
}

// Written as three angles, the form that Decode takes for a full rotation.
Json Encode(Quat rotation) { return Encode(ToEuler(rotation)); }
Json Encode(Color c) { return Encode(Vec4(c.r, c.g, c.b, c.a)); }
Json Encode(Rect rect) { return Encode(Vec4(rect.min, rect.max)); }

Json Encode(const Curve& curve) {
  Json json = Json::Array();
  for (const Curve::Key& key : curve.keys) {
    // All four numbers are written even where a slope is zero. With only two, Decode would work
    // out the slopes anew and change the curve.
    json.Items().Add(Encode(Vec4(key.time, key.value, key.inSlope, key.outSlope)));
  }
  return json;
}

Json Encode(const List<bool>& flags) { return Json::Array(List<Json>(flags.begin(), flags.end())); }

template <class T>
class BuiltInCodec : public PlainCodec<T> {
 public:
  // The macro passes the type as it is spelled, so "std::string" shows up in reports as "string".
  explicit BuiltInCodec(std::string_view name) : name(ReplaceAll(name, "std::", "")) {}

  std::string Name() const override { return name; }
  void Read(void* value, const Json& json, Reader& reader) const override {
    auto decoded = Decode(json, As<T>());
    if (reader.Expect(decoded.has_value(), json, name)) this->Cast(value) = std::move(*decoded);
  }
  Json Write(const void* value, EnumStyle) const override { return Encode(this->Cast(value)); }

 private:
  std::string name;
};

}  // namespace

#define ENGINE_DEFINE_CODEC(T)              \
  template <>                               \
  const Codec& CodecOf<T>() {               \
    static const BuiltInCodec<T> codec(#T); \
    return codec;                           \
  }
ENGINE_BUILT_IN_VALUES(ENGINE_DEFINE_CODEC)
ENGINE_DEFINE_CODEC(List<bool>)

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12345g" ends short of `end`
  // and is refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  // Six digits mean an opaque colour: "#ff8800" gives 0xff8800, which becomes 0xff8800ff and
  // splits into 255, 136, 0 and 255.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return Color::Bytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

}  // namespace engine
