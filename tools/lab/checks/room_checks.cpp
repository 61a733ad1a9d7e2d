/*
 * Matches what is offered against what is used, room by room: reaction ids in both directions,
 * sounds in one. CheckRooms gathers the main scene's Expectations first; for each level ReadRoom
 * then builds the room's nodes and collects their mentions with those of the tasks. CheckReactions
 * and CheckSounds compare these by name. The main scene's mentions widen what counts as raised or
 * heard, but are not reported themselves.
 */
#include "lab/checks/room_checks.h"

#include "engine/host/content_files.h"
#include "game/level/progress/level_order.h"
#include "game/shell/sound/sound_manager.h"
#include "lab/checks/level_checks.h"

namespace lab {
namespace {

using namespace engine;
using namespace game::level;
using Mention = Expectations::Mention;

List<std::string> NamesOf(std::string_view kind, const List<Mention>& mentions) {
  List<std::string> names;
  for (const Mention& mention : mentions) {
    if (mention.kind == kind && !names.Contains(mention.name)) names.Add(mention.name);
  }
  return names;
}

// What the room's objects and tasks expect, by the file that each comes from.
struct Room {
  void Add(const std::string& file, const Expectations& expect) {
    // An asset's place already begins with its file.
    const auto from = [&](const Mention& mention) {
      // With the file "a.json", the place "Door" becomes "a.json: Door", while "a.json: Door"
      // stays as it is.
      return mention.where.starts_with(file) ? mention.where : file + ": " + mention.where;
    };
    for (const Mention& mention : expect.offered) offered.Add({from(mention), mention});
    for (const Mention& mention : expect.used) used.Add({from(mention), mention});
  }

  // Each with its file and place.
  List<std::pair<std::string, Mention>> offered, used;
};

Room ReadRoom(const SingleLevel& level, const List<ContentItem>& items) {
  Room room;
  Expectations tasks;
  // The level's own tasks count as part of the room: an object may listen for what a task raises,
  // and the other way round.
  tasks.GatherAsset(level);
  room.Add(level.Address(), tasks);
  for (const ContentItem& item : items) {
    if (!item.node) continue;
    const Ref<Node> built = Content().Instantiate(item);
    if (!built) continue;
    Expectations expect;
    expect.Gather(*built);
    // "a.json#3" gives "a.json". Without a "#", find returns npos and substr keeps the whole
    // address.
    room.Add(item.address.substr(0, item.address.find('#')), expect);
    built->DestroyNow();
  }
  return room;
}

List<std::string> Names(std::string_view kind, const Room& room, bool offered,
                        const Expectations& everywhere) {
  List<Mention> mentions = offered ? everywhere.offered : everywhere.used;
  for (const auto& [place, mention] : offered ? room.offered : room.used) mentions.Add(mention);
  return NamesOf(kind, mentions);
}

// Uses are looked up among the raised ids, offers among the heard ones. An id that the room
// mentions in two places is reported for each of them.
void CheckReactions(const Room& room, const Expectations& everywhere) {
  const List<std::string> raised = Names(kReactionIds, room, true, everywhere);
  const List<std::string> heard = Names(kReactionIds, room, false, everywhere);
  for (const auto& [place, mention] : room.used) {
    if (mention.kind != kReactionIds || raised.Contains(mention.name)) continue;
    LogError("{}: listens for \"{}\", which nothing raises{}", place, mention.name,
             DidYouMean(mention.name, raised));
  }
  for (const auto& [place, mention] : room.offered) {
    if (mention.kind != kReactionIds || heard.Contains(mention.name)) continue;
    LogError("{}: raises \"{}\", which nothing listens for{}", place, mention.name,
             DidYouMean(mention.name, heard));
  }
}

// The sounds that SoundManager loads while the level is played.
List<std::string> LoadedSounds(const SingleLevel& level, ItemIndex& index) {
  List<std::string> names;
  // Three separate lookups. The effects must match both the level's name and "FXSounds"; the other
  // two need a single label.
  for (const List<std::string>& labels :
       {List<std::string>{level.levelName, "FXSounds"}, {"UISounds"}, {"Songs"}}) {
    const auto items = index.Find(labels, MergeMode::Intersection);
    for (const ContentItem& item : items ? *items : List<ContentItem>()) {
      // An item with a node is left out; the others count by their address, which is what a
      // mention's name is compared with.
      if (!item.node) names.Add(item.address);
    }
  }
  return names;
}

void CheckSounds(const Room& room, const List<std::string>& loaded) {
  for (const auto& [place, mention] : room.used) {
    if (mention.kind != game::shell::kSoundNames || loaded.Contains(mention.name)) continue;
    LogError("{}: plays \"{}\", which the room does not load", place, mention.name);
  }
}

}  // namespace

void CheckRooms() {
  const Node& root = World::Current().Root();
  const auto order = root.GetBelow<LevelOrder>(Inactive::Include);
  if (!order) return;
  // The main scene is the same for every level, so it is gathered once, before the loop.
  Expectations everywhere;
  everywhere.Gather(root);
  ItemIndex index(CurrentAssets(), Outside<ContentFiles>());
  for (const Ref<SingleLevel>& level : order->defaultLevels) {
    if (!level) continue;
    const Room room = ReadRoom(*level, RoomItems(*level, *order->levelManager, index));
    CheckReactions(room, everywhere);
    CheckSounds(room, LoadedSounds(*level, index));
  }
}

}  // namespace lab
