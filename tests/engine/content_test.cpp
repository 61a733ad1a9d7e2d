/*
 * Turns JSON into nodes, components and assets and checks what comes out, or which message is
 * reported when the JSON is wrong. Write puts files into the test's content, Build makes nodes
 * from text, and LoadAsset and Document reach files by path. The Lamp types log bound calls in
 * their label, so one string shows which overloads ran and in what order. Templates, wrappers and
 * spreads are tested by their expanded result, and the error cases run from tables that demand
 * exactly one message each.
 */
#include "support/engine_test.h"

namespace tests {
namespace {

// The gap between 0 and 5 matters: the merge test uses 5 as a valid number and 2 as one that names
// no shade.
ENUM(Shade, Dim, Bright = 5);

struct Wick {
  static void Describe(Type<Wick>& type) {
    // With the shorthand a bare number stands for a whole wick, so 2 means a length of 2 and the
    // default shade.
    type.Fields(FIELD(length), FIELD(shade)).Shorthand("length");
  }
  float length = 1;
  Shade shade = Shade::Dim;
};

class Oil : public Asset {
 public:
  static void Describe(Type<Oil>& type) { type.Fields(FIELD(litres), FIELD(wicks), FIELD(spare)); }
  int litres = 0;
  List<Wick> wicks;
  // An asset that can point to its own type lets the tests build rings and chains across entries.
  Ref<Oil> spare;
};

class Lamp : public Component {
 public:
  static void Describe(Type<Lamp>& type) {
    // Both overloads are registered under the one name "Light", and the type of the argument in
    // the JSON chooses between them.
    type.Fields(FIELD(label), FIELD(tint), FIELD(oil), FIELD(others), FIELD(onLit))
        .Operations(OVERLOAD(Light, void(int)), OVERLOAD(Light, void(std::string_view)),
                    OPERATION(Flicker));
  }
  // Marks its text, so that a number taken by this overload cannot be mistaken for one passed as
  // text.
  void Light(int level) { label += fmt::format("<level {}>", level); }
  void Light(std::string_view text) { label += text; }
  // The label changes after the wait and not in the call, so a test must let the time pass before
  // it looks.
  Routine Flicker(float seconds) {
    co_await Seconds(seconds);
    label += "<flickered>";
  }

  std::string label;
  Color tint;
  Ref<Oil> oil;
  List<Ref<Lamp>> others;
  // The string given when the list is called goes on to bound calls that have no "with" of their
  // own.
  CallbackList<std::string> onLit;
};

// Adds nothing to Lamp: it shows that Get and a call written as "Lamp.Light" accept a derived
// type, while GetExact does not.
class Lantern : public Lamp {};

class ContentTest : public EngineTest {
 protected:
  ContentTest() { registry.Add<Oil, Lamp, Lantern>(); }
};

// The calls run in written order: 3 takes the int overload, "x" the text one, and the third,
// without a "with", receives "passed". The "set" entry has no target and so works on the lamp that
// owns the list; the last byte of its color, 80, is 128.
TEST_F(ContentTest, BoundCallsPickOverloadsRunRoutinesAndSetFields) {
  const auto node = Build(R"({"components": [{"type": "Lamp", "onLit": [
      {"target": "B", "call": "Light", "with": 3}, {"target": "B", "call": "Light", "with": "x"},
      {"target": "B", "call": "Lamp.Light"}, {"target": "B", "call": "Flicker", "with": 1},
      {"set": "tint", "to": "#ff000080"}]}], "children": [{"name": "B", "components": ["Lantern"]}]})");
  node->Get<Lamp>()->onLit("passed");
  Wait(1);
  EXPECT_EQ(node->Child(0)->Get<Lamp>()->label, "<level 3>xpassed<flickered>");
  EXPECT_EQ(node->Get<Lamp>()->tint, Color::Bytes(255, 0, 0, 128));
  EXPECT_FALSE(node->Child(0)->GetExact<Lamp>());
}

// The copy is made inside the very node being copied, which must not make the cloning feed on
// itself. ".." lies outside the copied part and keeps pointing at the top lamp, while "B" must
// lead to the clone's own child.
TEST_F(ContentTest, AClonesInnerReferencesPointIntoTheClone) {
  const auto top = Build(R"({"components": ["Lamp"], "children": [{"active": false,
      "components": [{"type": "Lamp", "others": ["..", "B"], "oil": {"litres": 2},
                      "onLit": {"target": "B", "call": "Light"}}],
      "children": [{"name": "B", "components": ["Lamp"]}]}]})");
  const auto clone = top->Child(0)->Clone(top->Child(0));
  // Has to come before the original is destroyed, since the clone hangs below it until then. With
  // the original gone, a reference that still led there would show.
  clone->SetParent(top);
  top->Child(0)->DestroyNow();
  Frames(1);
  const auto lamp = clone->Get<Lamp>();
  lamp->onLit("lit");
  EXPECT_FALSE(clone->IsActive());
  EXPECT_THAT(lamp->others, ElementsAre(top->Get<Lamp>(), clone->Child(0)->Get<Lamp>()));
  EXPECT_EQ(lamp->others[1]->label, "lit");
  EXPECT_EQ(lamp->oil->litres, 2);
}

// ":can" names an entry of the same file, and "./oil.json" leads from that entry back to the
// file's main asset. The comparison proves that the way round ends at the same object and not at a
// second copy.
TEST_F(ContentTest, AssetsAreSharedAndMayReferToOneAnother) {
  Write("shed/oil.json", R"({"type": "Oil", "spare": ":can", "wicks": [2, {"shade": "Bright"}],
                             "assets": {"can": {"litres": 5, "spare": "./oil.json"}}})");
  const auto oil = LoadAsset<Oil>("shed/oil.json");
  EXPECT_EQ(oil->spare->spare, oil);
  EXPECT_EQ(oil->spare->AssetName(), "can");
  EXPECT_EQ(oil->wicks[0].length, 2);
  EXPECT_EQ(oil->wicks[1].shade, Shade::Bright);
}

// The spread entries count as store.json's own: their address carries its name, ":big" is found
// from an entry written before the spread, and ":small" means one shared object to both "big" and
// "last".
TEST_F(ContentTest, ASpreadAmongAssetsBringsEntriesThatTheFileNamesAsItsOwn) {
  Write("shed/cans.json", R"({"params": {"litres": "required"},
      "yield": {"big": {"type": "Oil", "litres": "$litres", "spare": ":small"},
                "small": {"type": "Oil", "litres": 1}}})");
  Write("shed/store.json", R"({"type": "Oil", "spare": ":first", "assets": {
      "first": {"type": "Oil", "spare": ":big"},
      "...": {"use": "shed/cans.json", "with": {"litres": 5}},
      "last": {"type": "Oil", "spare": ":small"}}})");
  const auto store = LoadAsset<Oil>("shed/store.json");
  ASSERT_TRUE(store->spare && store->spare->spare);
  const Ref<Oil> big = store->spare->spare;
  EXPECT_EQ(big->Address(), "shed/store.json:big");
  EXPECT_EQ(big->litres, 5);
  EXPECT_EQ(big->spare, LoadAsset<Oil>("shed/store.json:last")->spare);
  // The opened document shows the spread already replaced, with "big" and "small" standing where
  // "..." was written.
  List<std::string> ids;
  for (const auto& entry :
       (*CurrentAssets().Document("shed/store.json"))->Find("assets")->Members()) {
    ids.Add(entry.key);
  }
  EXPECT_THAT(ids, ElementsAre("first", "big", "small", "last"));

  // A spread may not repeat a name already present, must receive its required parameters, must
  // yield an object, and may not lead back to the file that holds it.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"assets": {"small": {}, "...": {"use": "shed/cans.json", "with": {"litres": 2}}}})",
       R"(a second asset "small")"},
      {R"({"assets": {"...": {"use": "shed/cans.json"}}})", R"("litres" must be given)"},
      {R"({"assets": {"...": {"yield": 3}}})", "needs an object of entries"},
      {R"({"assets": {"...": {"use": "shed/loop.json:x"}}})", "spreads itself into its assets"},
  };
  for (const auto& [json, message] : cases) {
    Write("shed/loop.json", json);
    // Document returns its failure as a value, so the message is read from the result here and not
    // from the collected errors.
    EXPECT_FALSE(CurrentAssets().Document("shed/loop.json")) << json;
    EXPECT_THAT(CurrentAssets().Document("shed/loop.json").Error(), HasSubstr(message)) << json;
  }
}

// $index counts from 0 and ${number} from 1. L4 has index 3, which in two columns is column 1 and
// row 1: (10 + 2, 0 - 1), with the label 3 * 10 + 1 = 31. The fifth child adds "others" to the
// template's Lamp and keeps its label, so the components merge instead of replacing each other.
TEST_F(ContentTest, TemplatesTakeParametersOverridesAndRepeats) {
  Write("lamp.json", R"({"params": {"label": "required", "tint": null, "shade": false},
      "components": [{"type": "Lamp", "label": "[${label}]", "tint": "$tint"}],
      "children": [{"if": "$shade", "name": "Shade"}]})");
  const auto grid = Build(R"({"children": [
      {"repeat": 4, "columns": 2, "step": [2, -1], "position": [10, 0], "name": "L${number}",
       "use": "lamp.json", "with": {"label": "=$index * 10 + 1"}},
      {"each": [{"word": "a"}], "use": "lamp.json", "with": {"label": "$item.word", "shade": true},
       "components": [{"type": "Lamp", "others": [{"repeat": 2, "yield": "@L${number}"}]}]}]})");
  ASSERT_EQ(grid->ChildCount(), 5);
  EXPECT_EQ(grid->Find("L4")->Position(), Vec3(12, -1, 0));
  EXPECT_EQ(grid->Find("L4")->Get<Lamp>()->label, "[31]");
  EXPECT_EQ(grid->Find("L4")->ChildCount(), 0);
  const auto last = grid->Child(4)->Get<Lamp>();
  EXPECT_EQ(last->label, "[a]");
  EXPECT_EQ(last->others[1]->node->name, "L2");
  EXPECT_TRUE(last->node->Find("Shade"));
}

// "..." in params takes in the lamp's parameters, so "label" is required of the desk lamp as well.
// The first lamp gets "a x2", a Shade, and white despite the null tint; the second overrides every
// default.
TEST_F(ContentTest, AWrapperTakesAndPassesOnTheParametersOfWhatItWraps) {
  Write("lamp.json", R"({"params": {"label": "required", "tint": "#ffffff", "shade": false},
      "components": [{"type": "Lamp", "label": "$label", "tint": "$tint"}],
      "children": [{"if": "$shade", "name": "Shade"}]})");
  // Its own "shade" default wins over the lamp's; "count" is its own and stays here.
  Write("desk_lamp.json",
        R"({"params": {"...": "lamp.json", "shade": true, "count": 2, "tint": null},
      "use": "lamp.json", "with": {"...": "$params", "label": "${label} x${count}"}})");
  const auto lamps = Build(R"({"children": [
      {"use": "desk_lamp.json", "with": {"label": "a"}},
      {"use": "desk_lamp.json", "with": {"label": "b", "shade": false, "tint": "#ff0000", "count": 3}}]})");
  ASSERT_EQ(lamps->ChildCount(), 2);
  EXPECT_EQ(lamps->Child(0)->Get<Lamp>()->label, "a x2");
  EXPECT_EQ(lamps->Child(0)->Get<Lamp>()->tint, Color::Bytes(255, 255, 255, 255));
  EXPECT_TRUE(lamps->Child(0)->Find("Shade"));
  EXPECT_EQ(lamps->Child(1)->Get<Lamp>()->label, "b x3");
  EXPECT_EQ(lamps->Child(1)->Get<Lamp>()->tint, Color::Bytes(255, 0, 0, 255));
  EXPECT_FALSE(lamps->Child(1)->Find("Shade"));

  Write("loop.json", R"({"params": {"...": "loop.json"}})");
  // A misspelt name is matched against the parameters taken in from the wrapped file too, and a
  // file that takes in itself is reported instead of being followed forever.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"use": "desk_lamp.json", "with": {"label": "a", "shades": 1}})",
       R"(did you mean "shade"?)"},
      {R"({"use": "desk_lamp.json"})", R"("label" must be given)"},
      {R"({"use": "lamp.json", "with": {"...": 4, "label": "a"}})", R"("..." needs an object)"},
      {R"({"use": "loop.json"})", "loop.json takes in its own parameters"},
  };
  for (const auto& [json, message] : cases) {
    Build(json);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message))) << json;
  }
}

// The table covers syntax, types, fields, references, paths, calls, recursion and size. Build
// reports each mistake as an error, so the loop can go on to the next case.
TEST_F(ContentTest, MistakesNameTheFileThePlaceAndTheNearestName) {
  Write("self.json", R"({"children": [{"use": "self.json"}]})");
  const auto lamp = [](std::string fields) {
    return R"({"name": "A", "components": [{"type": "Lamp", )" + fields + "}]}";
  };
  // Flicker has no "with" here, so it would get the string of onLit, which does not fit a float,
  // and this is noticed without calling it. Each repeat of 2000 passes alone, but nested they
  // would make four million nodes. The row of 100000 brackets must be refused before the nesting
  // becomes too deep to parse.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"name\": }", ".json: line 2: syntax error"},
      {R"({"components": ["Lump"]})", R"("Lump" is no type of Component; did you mean "Lamp"?)"},
      {lamp("\n\"lable\": 1"),
       R"(line 2, /A, Lamp: Lamp has no field "lable"; did you mean "label"?)"},
      {lamp(R"("tint": 7)"), "Lamp.tint: expected Color, found 7"},
      {lamp(R"("oil": {"wicks": [{"shade": "Brite"}]})"), R"(did you mean "Bright"?)"},
      {lamp(R"("others": ["Nowhere"])"), R"(Lamp.others[0]: no node at "Nowhere")"},
      {lamp(R"("oil": "../secret.json")"), "is no path inside the content"},
      {lamp(R"("onLit": {"call": "Lihgt"})"), R"(did you mean "Light"?)"},
      {lamp(R"("onLit": {"call": "Flicker"})"), "do not fit Flicker(float)"},
      {R"({"use": "self.json"})", "self.json includes itself"},
      {R"({"use": "self.json", "with": {"a": 1}})", R"(no parameter "a")"},
      {R"({"children": [{"repeat": 1e9}]})", "repeat count"},
      {R"({"children": [{"repeat": 2000, "children": [{"repeat": 2000}]}]})", "too much"},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& [json, message] : cases) {
    Build(json);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
  }
}

// An unknown key such as "new" is ignored, while a value that does not fit rejects the whole text.
// The first bad case has a good "litres" of 4 before its bad shade, so the 3 in the final dump
// proves that nothing was applied halfway. The others are a number too large for an int, an array,
// and empty text.
TEST_F(ContentTest, OutsideJsonMergesWhollyOrNotAtAll) {
  const auto oil = New<Oil>();
  EXPECT_TRUE(
      MergeJson(*oil, R"({"litres": 3, "new": 1, "wicks": [{"length": 0.1, "shade": 5}]})"));
  for (const char* bad :
       {R"({"litres": 4, "wicks": [{"shade": 2}]})", R"({"litres": 1e10})", "[]", ""}) {
    EXPECT_FALSE(MergeJson(*oil, bad)) << bad;
  }
  // Fields come out in the order of Describe, the enum as its number, and the float as the short
  // 0.1 and not the longer digits of its stored value.
  EXPECT_EQ(ToJson(*oil).Dump(), R"({"litres":3,"wicks":[{"length":0.1,"shade":5}],"spare":null})");
}

}  // namespace
}  // namespace tests
