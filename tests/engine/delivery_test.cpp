/*
 * Fetches items by label from lists of content, makes nodes of them and releases them again, then
 * checks what was found and which files stay loaded. The fixture writes three lists: loose notes,
 * a room that works, and a room that is broken on purpose. Fetch gives a request one frame to be
 * answered, and Names turns the answer into something easy to compare. The last test drives the
 * downloads by script, so that waiting and failing happen on cue.
 */
#include "engine/content/delivery.h"

#include "platform/headless/scripted_packs.h"
#include "platform/headless/switchboard.h"
#include "support/engine_test.h"

namespace tests {
namespace {

// Something in a room that uses a file.
struct Letter : Component {
  static void Describe(Type<Letter>& type) { type.Fields(FIELD(page)); }

  Ref<TextAsset> page;
};

class DeliveryTest : public EngineTest {
 protected:
  DeliveryTest() {
    registry.Add<Letter>();
    for (const char* path : {"a/own.txt", "a/kept.txt", "notes/one.txt", "notes/two.txt"}) {
      Write(path, "text");
    }
    Write("notes.items.json", R"({"items": [{"labels": "Notes", "folder": "notes"}]})");
    // The label "A" goes for the whole list. ":pair" yields two items that share own.txt, so the
    // list holds Key, Slot, Desk and the file itself, in that order.
    Write("a/room.items.json", R"({"labels": ["A"],
      "items": [{"use": ":pair", "with": {"page": "./own.txt"}},
                {"labels": "Props", "name": "Desk", "position": [1, 2],
                 "components": [{"type": "Letter", "page": "./kept.txt"}]},
                {"labels": "Notes", "file": "./own.txt"}],
      "assets": {"pair": {"params": {"page": "required"}, "yield": [
          {"labels": "Props", "name": "Key", "components": [{"type": "Letter", "page": "$page"}]},
          {"labels": "Slots", "name": "Slot", "components": [{"type": "Letter", "page": "$page"}]}]}}})");
    // Names a file that does not exist, so an error shows that this list was opened.
    Write("b/room.items.json", R"({"labels": ["B"], "items": [{"use": "nowhere.json"}]})");
  }

  // The frame is needed because a request is not answered within the call that makes it.
  Result<List<ContentItem>> Fetch(const List<std::string>& labels,
                                  MergeMode mode = MergeMode::Intersection) {
    const auto request = Content().Fetch(labels, mode);
    Frames(1);
    return request.Answer();
  }

  // The answer is used unchecked, so the fetch must succeed. A node's name is read from its JSON
  // without building it; an item that is a plain file has no node and gives its address.
  List<std::string> Names(const List<std::string>& labels, MergeMode mode) {
    List<std::string> names;
    const auto items = Fetch(labels, mode);
    for (const auto& item : *items)
      names.Add(item.node ? (*item.node)["name"].Text() : item.address);
    return names;
  }
};

// Slot lacks "Props" and drops out of the intersection. An unknown label such as "Music" gives an
// empty answer and no error, and the absence of errors also proves that the broken list stayed
// closed until "B" was asked for.
TEST_F(DeliveryTest, LooksUpInWrittenOrderAndOpensOnlyTheListsAskedFor) {
  EXPECT_THAT(Names({"Props", "A"}, MergeMode::Intersection), ElementsAre("Key", "Desk"));
  EXPECT_THAT(Names({"Notes", "A"}, MergeMode::Union),
              ElementsAre("Key", "Slot", "Desk", "own", "one", "two"));
  EXPECT_THAT(Names({"Music", "A"}, MergeMode::Intersection), IsEmpty());
  EXPECT_THAT(TakeErrors(), IsEmpty());

  EXPECT_FALSE(Fetch({"B"}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere.json")));
}

// own.txt is used by Key and Slot and loaded once by address, so it must outlast the release of
// Key and of that load, and go with Slot. The Refs held here do not keep a file alive; they turn
// empty. kept.txt was loaded through LoadAsset and stays after Desk, its user, is gone.
TEST_F(DeliveryTest, AFileIsFreedWithItsLastUserUnlessTheGameLoadedIt) {
  const Ref<Node> holder = Build(R"({"name": "Holder", "position": [10, 0]})");
  const List<ContentItem> items = *Fetch({"A"});
  const Ref<Node> key = Content().Instantiate(items[0], holder);
  const Ref<Node> slot = Content().Instantiate(items[1], holder);
  const Ref<Node> desk = Content().Instantiate(items[2], holder);
  // The item's position is taken relative to its new parent: 10 + 1 and 0 + 2.
  EXPECT_EQ(desk->Position(), Vec3(11, 2, 0));
  const Ref<TextAsset> own = Content().Load<TextAsset>("own");
  const Ref<TextAsset> kept = LoadAsset<TextAsset>("a/kept.txt");
  EXPECT_EQ(key->Get<Letter>()->page, own);

  Content().Release(key);
  Content().Release(own);
  Content().Release(desk);
  // Releases show their effect by the next frame, so the checks wait for it.
  Frames(1);
  EXPECT_FALSE(key);
  EXPECT_TRUE(own);
  Content().Release(slot);
  Frames(1);
  EXPECT_FALSE(own);
  EXPECT_TRUE(kept);
}

TEST_F(DeliveryTest, ScriptedDownloadsStallFailAndAnswerInAnyOrder) {
  using namespace platform;
  host.Get<ScriptedPacks>().Withhold("A");
  host.Get<ScriptedPacks>().Withhold("Notes");
  auto& switchboard = host.Get<Switchboard>();
  switchboard.Set(Service::Download, Conduct::Stalls);
  const auto room = Content().Fetch({"A", "Props"}), notes = Content().Fetch({"Notes"});
  // Requests count from 0, so this frees the second, for the notes, while the room goes on
  // waiting. The answer has two items: own.txt is labelled "Notes" too, but its list belongs to
  // "A", which has not arrived.
  switchboard.Release(Service::Download, 1);
  Frames(3);
  EXPECT_FALSE(room.IsAnswered());
  EXPECT_EQ(notes.Answer()->Count(), 2);
  // The new conduct also settles the request that was already stalled, which now has a failure for
  // its answer.
  switchboard.Set(Service::Download, Conduct::Fails);
  Frames(3);
  EXPECT_FALSE(room.Answer());
}

}  // namespace
}  // namespace tests
