/*
 * Lets types state which names they use, which they offer and which nodes they need, then gathers
 * these statements from a built node or an asset. A Fitting holds bulbs in several kinds of
 * container and in a bound call, to show that gathering looks into all of them. Gathering from a
 * node stops at asset references, and assets are asked separately through GatherAsset.
 */
#include "support/engine_test.h"

namespace tests {
namespace {

// A bulb uses its socket; a fuse offers its own, and holds bulbs and the next fuse.
struct Bulb {
  static void Describe(Type<Bulb>& type) {
    // The shorthand lets "E27" stand for a whole bulb, which keeps the JSON of the test short.
    type.Fields(FIELD(socket))
        .Shorthand("socket")
        .Expects(
            [](const Bulb& self, Expectations& expect) { expect.Uses("socket", self.socket); });
  }
  std::string socket;
};

class Fuse : public Asset {
 public:
  static void Describe(Type<Fuse>& type) {
    // As next can lead back to an earlier fuse, whatever walks along it must remember where it has
    // been.
    type.Fields(FIELD(name), FIELD(bulbs), FIELD(next))
        .Expects(
            [](const Fuse& self, Expectations& expect) { expect.Offers("socket", self.name); });
  }
  std::string name;
  List<Bulb> bulbs;
  Ref<Fuse> next;
};

class Fitting : public Component {
 public:
  static void Describe(Type<Fitting>& type) {
    // The bulbs sit in a list, an optional and a table, three ways of holding a record that
    // gathering must see through. Fuse is a reference to an asset and must not be followed from
    // here.
    type.Fields(FIELD(bulbs), FIELD(spare), FIELD(byRoom), FIELD(fuse), FIELD(onLit))
        .Operations(OPERATION(Screw).Expecting([](const List<Value>& with, Expectations& expect) {
          // Reads the argument bound in the JSON, without the call being made. It relies on there
          // being one and on its being text.
          expect.Uses("socket", *with[0].Get<std::string>());
        }))
        .Expects([](const Fitting&, Expectations& expect) { expect.Below("Switch"); });
  }
  // Does nothing, since the test looks at what the bound call declares and never runs it.
  void Screw(std::string /*socket*/) {}

  List<Bulb> bulbs;
  std::optional<Bulb> spare;
  Table<Bulb> byRoom;
  Ref<Fuse> fuse;
  Callbacks onLit;
};

class ExpectationsTest : public EngineTest {
 protected:
  ExpectationsTest() { registry.Add<Fuse, Fitting>(); }

  static List<std::string> Names(const List<Expectations::Mention>& mentions) {
    List<std::string> names;
    for (const auto& mention : mentions) names.Add(mention.name);
    return names;
  }
};

// The names come in field order, with the bound call last: E27, E14, B22, G9, MR16. GU10 is
// missing and nothing is offered because both belong to the fuses. "Swtch" is a near miss, so the
// mistake can suggest it.
TEST_F(ExpectationsTest, RecordsAndCallsAreAskedWhereverTheyAreHeldAndAssetsOnlyFromAssets) {
  Write("fuses.json", R"({"assets": {
      "main": {"type": "Fuse", "name": "E27", "bulbs": "GU10", "next": ":spare"},
      "spare": {"type": "Fuse", "name": "GU10", "next": ":main"}}})");
  const auto lamp = Build(R"({"name": "Lamp", "components": [{"type": "Fitting",
      "bulbs": ["E27", "E14"], "spare": "B22", "byRoom": {"hall": "G9"}, "fuse": "fuses.json:main",
      "onLit": {"call": "Screw", "with": "MR16"}}], "children": [{"name": "Swtch"}]})");
  Expectations fitting;
  fitting.Gather(*lamp);
  EXPECT_THAT(Names(fitting.used), ElementsAre("E27", "E14", "B22", "G9", "MR16"));
  EXPECT_THAT(fitting.offered, IsEmpty());
  EXPECT_EQ(fitting.used[0].where, "/Lamp:Fitting");
  EXPECT_THAT(fitting.mistakes, ElementsAre("/Lamp:Fitting: needs a node \"Switch\" below it; "
                                            "did you mean \"Swtch\"?"));

  // Each asset once, though the two refer to each other.
  Expectations fuses;
  // "main" and "spare" point at each other, so a walk without memory would not end. Both names are
  // offered once, and the one bulb, GU10 in "main", is the one use; it also shows that a single
  // value may stand for a list.
  fuses.GatherAsset(*lamp->Get<Fitting>()->fuse);
  EXPECT_THAT(Names(fuses.offered), ElementsAre("E27", "GU10"));
  EXPECT_THAT(Names(fuses.used), ElementsAre("GU10"));
}

}  // namespace
}  // namespace tests
