/*
 * Expands templates, parameters, conditions and repeats by walking a JSON document recursively.
 * Document binds the parameters into a scope; Value then sends objects to Object, list items to
 * AddItem and the rest to Substitute. An object with a "use" enters Document again with the
 * template and a fresh scope, and the members beside the "use" are laid over the result. Null is
 * the sign for something dropped, which lists and objects leave out. Mistakes are thrown as Fault
 * with file and line, and Expand turns them into a Failure.
 */
#include "engine/content/expand.h"

#include <fmt/core.h>

#include <cctype>
#include <map>
#include <memory>

#include "engine/content/assets.h"
#include "engine/core/arithmetic.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr int kDeepest = 200;
constexpr int kMostRepeats = 2000;
constexpr long kMostValues = 500'000;
// A text costs one more value for each full 64 bytes: 200 bytes count as 1 + 3 = 4.
constexpr std::size_t kBytesPerValue = 64;
constexpr std::string_view kSpread = "...";
constexpr std::string_view kAllParameters = "params";  // "$params": all of a template's values

// Shared, so that the scope of each repeat is copied cheaply.
using Scope = Table<std::shared_ptr<const Json>>;

[[noreturn]] void Fail(const Json& at, std::string_view what) {
  throw Fault(fmt::format("{}: line {}: {}", at.origin.file, at.origin.line, what));
}

// Gives a computed value the origin of the place it was written for, so that a later Fail can name
// a file and line.
Json At(const Json& place, Json value) {
  value.origin = place.origin;
  return value;
}

bool IsNameLetter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// Decides "if" and "unless". False, null, an empty text and an empty list are unset; the number 0
// and an empty object are set.
bool IsSet(const Json& value) {
  if (value.IsBool()) return value.Bool();
  if (value.IsText()) return !value.Text().empty();
  return !value.IsNull() && !(value.IsArray() && value.Items().empty());
}

std::string Printed(const Json& value) {
  if (value.IsNumber() && !value.IsInteger()) return fmt::format("{}", value.Number());
  return value.IsText() || value.IsNull() ? value.Text() : value.Dump();
}

// "size", "size.x" or "item.image".
const Json& LookUp(const Json& at, std::string_view path, const Scope& scope) {
  const auto steps = Split(path, '.');
  const auto found = scope.find(steps[0]);
  if (found == scope.end()) {
    List<std::string> names;
    for (const auto& entry : scope) names.Add(entry.first);
    Fail(at, fmt::format("no parameter \"{}\"{}", steps[0], DidYouMean(steps[0], names)));
  }
  const Json* value = found->second.get();
  for (int i = 1; i < steps.Count(); ++i) {
    // With "size.x" the second step is index 0, with "size.y" index 1. Another single letter gives
    // npos, which turns into -1. When there is no item at the index, the step is read as a member
    // name, so an object may have a member "x".
    const long axis = steps[i].size() == 1 ? long(std::string_view("xyzw").find(steps[i])) : -1;
    value = value->Items().HasIndex(axis) ? &value->Items()[axis] : &(*value)[steps[i]];
  }
  return *value;
}

std::string Interpolate(const Json& at, const Scope& scope) {
  std::string result;
  std::string_view rest = at.Text();
  for (std::size_t open; (open = rest.find("${")) != std::string_view::npos;) {
    const auto close = rest.find('}', open);
    if (close == std::string_view::npos) Fail(at, "\"${\" is not closed");
    result.append(rest.substr(0, open));
    result += Printed(LookUp(at, rest.substr(open + 2, close - open - 2), scope));
    if (result.size() > kMostValues) Fail(at, "this text grows too long");
    // Moves past the inserted value, which is therefore not searched again: a "${" that came from
    // a parameter stays as it is.
    rest.remove_prefix(close + 1);
  }
  return result.append(rest);
}

Json Calculate(const Json& at, const Scope& scope) {
  std::string formula;
  const std::string& text = at.Text();
  for (auto letter = text.begin() + 1; letter != text.end();) {
    if (*letter != '$') {
      formula += *letter++;
      continue;
    }
    const auto end = std::find_if_not(++letter, text.end(), IsNameLetter);
    // The brackets keep a value together: with n = "1+2", "=$n*2" becomes "(1+2)*2" and gives 6,
    // not 5. At most 40 characters of a value are taken.
    formula += fmt::format("({:.40})", Printed(LookUp(at, {letter, end}, scope)));
    letter = end;
  }
  const auto result = EvaluateArithmetic(formula);
  if (!result) Fail(at, fmt::format("cannot work out \"{}\"", formula));
  // A whole result becomes an integer, so that "=$n/2" with n = 4 yields 2 and can serve as a
  // count or be printed without a fraction.
  const int whole = TruncateToInt(*result);
  return At(at, whole == *result ? Json(whole) : Json(*result));
}

Json Substitute(const Json& json, const Scope& scope) {
  const std::string& text = json.Text();
  // Comes first, so that the escape wins: "$$name" gives the text "$name" and nothing is looked
  // up.
  if (text.starts_with("$$")) return At(json, text.substr(1));
  if (text.starts_with('=') && Contains(text, "$")) return Calculate(json, scope);
  // A text that is nothing but "$name" gives the value itself, be it a number, list or object,
  // where "${name}" would print it into a text. A letter must follow the "$", so "$5" stays a
  // text.
  const bool whole = text.size() > 1 && text[0] == '$' &&
                     std::isalpha(static_cast<unsigned char>(text[1])) &&
                     std::all_of(text.begin() + 1, text.end(), IsNameLetter);
  if (whole) return LookUp(json, text.substr(1), scope);
  return Contains(text, "${") ? At(json, Interpolate(json, scope)) : json;
}

// Lays the members written beside a "use" over the template. A component of the same type and a
// child of the same name are changed; others are added.
void Overlay(Json& base, Json changes) {
  for (auto& [key, value] : changes.Members()) {
    const std::string_view identity = key == "components" ? "type"
                                      : key == "children" ? "name"
                                                          : "";
    Json* list = base.Find(key);
    if (identity.empty() || !list || !list->IsArray() || !value.IsArray()) {
      base.Set(key, std::move(value));
      continue;
    }
    // Only items that came from the template are matched. Two new components of one type, written
    // side by side, are thus both added instead of the second changing the first.
    const int inherited = list->Items().Count();
    for (Json& item : value.Items()) {
      // Taken anew for each item, as an Add in an earlier round may have moved the list's storage.
      const auto begin = list->Items().begin();
      const auto same = std::find_if(begin, begin + inherited, [&](const Json& other) {
        return item.Has(identity) && (other[identity] == item[identity] || other == item[identity]);
      });
      if (same == begin + inherited) {
        list->Items().Add(std::move(item));
      } else {
        Overlay(*same, std::move(item));
      }
    }
  }
}

// Moves the index-th copy of a repeated node along its row, or through its grid.
void PlaceCopy(Json& node, int index, const Json& step, int columns) {
  if (step.IsNull()) return;
  if (step.Items().Count() != 2) Fail(step, "\"step\" must be [x, y]");
  List<Json> position = node["position"].Items();
  while (position.Count() < 2) position.Add(0);
  // With step [10, 20] and 3 columns, copy 4 is in column 1 and row 1 and moves by 10 and 20.
  // Without columns both axes use the index itself, so it moves by 40 and 80.
  const int steps[] = {columns > 0 ? index % columns : index,
                       columns > 0 ? index / columns : index};
  for (int axis = 0; axis < 2; ++axis) {
    position[axis] = position[axis].Number() + steps[axis] * step.Items()[axis].Number();
  }
  node.Set("position", At(step, Json::Array(position)));
}

// Made for a single Expand call. The value budget, the depth and the open templates run on through
// nested templates, and are not restored after a Fault, as that ends the whole expansion.
class Expander {
 public:
  explicit Expander(Assets& assets) : assets(assets) {}

  Json Document(const Json& document, Json arguments) {
    const Parameters declared = ParametersOf(document);
    Scope scope;
    // The order matters: a default sees the parameters before it. With {"a": 2, "b": "=$a*2"}, b
    // is 4, or 10 when a is given as 5. Given values were already expanded in the caller's scope
    // and are only moved in.
    for (const auto& [name, fallback] : declared) {
      Json* given = arguments.Find(name);
      if (!given && fallback->Text() == "required") {
        // Points at the arguments when they have a line, and otherwise at the declaration, as for
        // a document that is expanded by itself.
        Fail(arguments.origin.line ? arguments : *fallback, "\"" + name + "\" must be given");
      }
      scope[name] =
          std::make_shared<const Json>(given ? std::move(*given) : Value(*fallback, scope));
    }
    // Called only for its failure: an argument that is no parameter of this template is refused,
    // with a suggestion.
    for (const auto& [name, value] : arguments.Members()) LookUp(value, name, scope);
    // Copied only where it is used, as the values can be whole trees.
    if (!scope.contains(kAllParameters) && MentionsAll(document)) {
      Json all = At(document, Json::Object());
      for (const auto& [name, fallback] : declared) {
        if (!scope[name]->IsNull()) all.Set(name, *scope[name]);
      }
      scope[std::string(kAllParameters)] = std::make_shared<const Json>(std::move(all));
    }
    return document.IsObject() ? Object(document, scope, {"params", "assets"})
                               : Value(document, scope);
  }

 private:
  using Keys = List<std::string_view>;
  // Each name with its default, in the order in which they are worked out.
  using Parameters = List<std::pair<std::string, const Json*>>;

  // A template's own parameters; "...": ADDRESS (or a list of them) among them takes in those of
  // other templates, but for the names that it declares itself.
  Parameters ParametersOf(const Json& document, List<std::string> chain = {}) {
    Parameters declared;
    const Json& own = document["params"];
    for (const auto& [name, fallback] : own.Members()) {
      if (name != kSpread) {
        declared.emplace_back(name, &fallback);
        continue;
      }
      for (const Json& address : fallback.IsArray() ? fallback.Items() : List<Json>{fallback}) {
        if (chain.Contains(address.Text())) {
          Fail(address, address.Text() + " takes in its own parameters");
        }
        chain.Add(address.Text());
        for (auto& [inherited, value] : ParametersOf(*Template(address), chain)) {
          if (!own.Has(inherited)) declared.emplace_back(std::move(inherited), value);
        }
        // Takes the address off again, so that two branches may take in the same template; only a
        // template within itself is an error.
        chain.pop_back();
      }
    }
    return declared;
  }

  bool MentionsAll(const Json& document) {
    const auto [known, added] = mentionsAll.try_emplace(&document, false);
    // A plain search in the texts, so a longer name that begins with "$params" counts as well.
    // That costs a needless copy but changes no result.
    if (added) known->second = Mentions(document, "$" + std::string(kAllParameters));
    return known->second;
  }

  static bool Mentions(const Json& json, const std::string& text) {
    return Contains(json.Text(), text) ||
           json.Items().Any([&](const Json& item) { return Mentions(item, text); }) ||
           json.Members().Any(
               [&](const Json::Member& member) { return Mentions(member.value, text); });
  }

  const Json* Template(const Json& address) {
    const Result<const Json*> document = assets.Document(address.Text());
    if (!document) Fail(address, document.Error());
    assets.NoteUse(address.Text());
    return *document;
  }

  // The arguments of a "use". Members of a "...": VALUE beside them are taken too, where the
  // template has a parameter of that name, so that a wrapper can pass on all of its "$params".
  Json Arguments(const Json& with, const Scope& scope, const Json& document) {
    if (!with.IsObject() || !with.Has(kSpread)) return Value(with, scope);
    Json arguments = Object(with, scope, {kSpread});
    if (arguments.IsNull()) return arguments;
    const Json spread = Value(with[kSpread], scope);
    if (!spread.IsObject() && !spread.IsNull()) Fail(with[kSpread], "\"...\" needs an object");
    const Parameters declared = ParametersOf(document);
    for (const auto& [name, value] : spread.Members()) {
      const bool taken = declared.Any([&](const auto& each) { return each.first == name; });
      // Names that the template lacks are skipped here, as Document would refuse them. Null leaves
      // the default in force, and an argument written out wins: {"a": 1, "b": 2} spread beside
      // "a": 5, for a template with only a, gives a = 5.
      if (taken && !value.IsNull() && !arguments.Has(name)) arguments.Set(name, value);
    }
    return arguments;
  }

  Json Value(const Json& json, const Scope& scope) {
    if (json.IsObject()) return Object(json, scope, {});
    if (!json.IsArray()) return Counted(Substitute(json, scope), json, depth);
    Json list = At(json, Json::Array());
    ++depth;
    for (const Json& item : json.Items()) AddItem(list.Items(), item, scope);
    --depth;
    return list;
  }

  void AddItem(List<Json>& items, const Json& item, const Scope& scope) {
    // Checked before "if" and "use", which may stand on the same item: they are then worked out
    // for each copy, with its index in scope.
    if (item.Has("repeat") || item.Has("each")) return AddCopies(items, item, scope);
    if (item.Text().starts_with("...$")) {
      return Splice(items, Value(At(item, item.Text().substr(3)), scope));
    }
    const bool generated = item.Has("if") || item.Has("unless") || item.Has("use");
    // What these make is spliced: null adds nothing and a list adds its items. A list written
    // directly inside a list stays one item, below.
    if (generated) return Splice(items, Value(item, scope));
    items.Add(Value(item, scope));
  }

  static void Splice(List<Json>& items, Json value) {
    if (value.IsArray()) {
      for (Json& item : value.Items()) items.Add(std::move(item));
    } else if (!value.IsNull()) {
      items.Add(std::move(value));
    }
  }

  void AddCopies(List<Json>& items, const Json& pattern, const Scope& outer) {
    const auto each = std::make_shared<const Json>(Value(pattern["each"], outer));
    const double count =
        pattern.Has("each") ? each->Items().Count() : Value(pattern["repeat"], outer).Number();
    if (count < 0 || count > kMostRepeats) {
      Fail(pattern, fmt::format("a repeat count must be from 0 to {}", kMostRepeats));
    }
    const Json step = Value(pattern["step"], outer);
    const int columns = TruncateToInt(Value(pattern["columns"], outer).Number());
    Scope scope = outer;
    // Charges the values in scope to the budget at each repeat, so that nested repeats over large
    // values reach the limit too.
    for (const auto& entry : scope) Count(*entry.second, pattern, 0);
    for (int index = 0; index < count; ++index) {
      // Set in a copy of the outer scope, so an inner repeat hides the outer "index" only for its
      // own copies.
      scope["index"] = std::make_shared<const Json>(At(pattern, index));
      scope["number"] = std::make_shared<const Json>(At(pattern, index + 1));
      // Points at one item but shares ownership of the whole list, so nothing is copied and the
      // list lives as long as the item is in use.
      if (each->IsArray()) scope["item"] = std::shared_ptr<const Json>(each, &each->Items()[index]);
      // Goes to Object directly, as Value would keep "repeat" and its companions as ordinary
      // members.
      Json copy = Object(pattern, scope, {"repeat", "each", "step", "columns"});
      // Comes after any "use" and its overlay, so the step is added to the position that the node
      // ends up with.
      if (copy.IsObject()) PlaceCopy(copy, index, step, columns);
      // With "yield" a copy that is a list stays one item, which is how a repeat can build a list
      // of lists.
      if (pattern.Has("yield")) {
        items.Add(std::move(copy));
      } else {
        Splice(items, std::move(copy));
      }
    }
  }

  // Null when a condition drops the object. Members that come out as null are left out.
  Json Object(const Json& json, const Scope& scope, Keys handled) {
    // Checks size and depth before going further down, so that deep nesting ends in a Fault and
    // not in a stack overflow.
    Count({}, json, depth);
    // Conditions come before the members, so a dropped object neither looks up their parameters
    // nor loads their templates.
    if (json.Has("if") && !IsSet(Value(json["if"], scope))) return {};
    if (json.Has("unless") && IsSet(Value(json["unless"], scope))) return {};
    handled.insert(handled.end(), {"if", "unless"});
    if (json.Has("use")) handled.insert(handled.end(), {"use", "with"});

    ++depth;
    Json object = At(json, Json::Object());
    for (const auto& [key, member] : json.Members()) {
      if (handled.Contains(key)) continue;
      Json value = Value(member, scope);
      // A null that was written out is kept; only a member whose value turned into null is left
      // out.
      if (value.IsNull() && !member.IsNull()) continue;
      object.Set(Contains(key, "${") ? Interpolate(At(member, key), scope) : key, std::move(value));
    }
    if (json.Has("use")) object = Use(json, scope, std::move(object));
    --depth;
    // Comes last, so that "yield" can also be read from what a "use" produced. The other members
    // are discarded.
    if (json.Has("yield")) return object.Take("yield");
    return object;
  }

  Json Use(const Json& json, const Scope& scope, Json changes) {
    const std::string address = Value(json["use"], scope).Text();
    if (open.Contains(address)) Fail(json, address + " includes itself");
    const Json& document = *Template(At(json, address));
    // Only a condition may drop what a template yields; a file of nothing is a mistake.
    if (document.IsNull()) Fail(json, address + " holds null, not a node or a value");
    // Worked out before the address counts as open, so an argument may itself use the same
    // template. The empty object carries the origin of the "use", for the message about a required
    // parameter.
    Json arguments =
        json.Has("with") ? Arguments(json["with"], scope, document) : At(json, Json::Object());

    open.Add(address);
    Json result = Document(document, std::move(arguments));
    open.pop_back();
    // When the template's own condition dropped it, the changes written beside the "use" are
    // dropped too.
    if (changes.Members().empty() || result.IsNull()) return result;
    if (!result.IsObject()) Fail(json, address + " is no object, so nothing can be added to it");
    Overlay(result, std::move(changes));
    return result;
  }

  // Substituted values count in full, so that no chain of templates can blow up.
  Json Counted(Json value, const Json& at, int level) {
    Count(value, at, level);
    return value;
  }

  void Count(const Json& value, const Json& at, int level) {
    values += 1 + static_cast<long>(value.Text().size() / kBytesPerValue);
    if (values > kMostValues) Fail(at, "this expands to too much");
    if (level > kDeepest) Fail(at, "nested too deeply");
    for (const Json& item : value.Items()) Count(item, at, level + 1);
    for (const Json::Member& member : value.Members()) Count(member.value, at, level + 1);
  }

  Assets& assets;
  List<std::string> open;
  std::map<const Json*, bool> mentionsAll;  // by template
  long values = 0;
  int depth = 0;
};

}  // namespace

// There are no arguments at the top, so a document with a "required" parameter fails here and can
// only be used from another.
Result<Json> Expand(const Json& document, Assets& assets) {
  try {
    return Expander(assets).Document(document, Json::Object());
  } catch (const Fault& mistake) {
    return Failure{mistake.what()};
  }
}

}  // namespace engine
