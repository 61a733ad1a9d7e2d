/*
 * Finds conditions that a room's content cannot meet and levels that cannot end, from the data
 * alone. CheckLevels takes the level list and the LevelManager from the LevelOrder in the current
 * World. RoomItems gathers a level's content items, ReadRoom searches their JSON, and CheckLevel
 * holds the level's task collections against the result.
 */
#include "lab/checks/level_checks.h"

#include "engine/content/item_index.h"
#include "engine/host/content_files.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"

namespace lab {
namespace {

using namespace engine;
using namespace game::level;

// What a room's content offers to its tasks.
struct Room {
  void Read(const Json& json);

  List<std::string> objectNames;
  bool raisesFinish = false;
};

// Recurses through items and members and adds to this same Room, so calls for several nodes
// accumulate.
void Room::Read(const Json& json) {
  if (json["interactableName"].IsText()) objectNames.Add(json["interactableName"].Text());
  for (const Json& item : json.Items()) Read(item);
  for (const auto& [key, value] : json.Members()) {
    // A reaction record names the id that it listens for; anywhere else an id is raised.
    if (key == "reactionEvents") {
      // A lone record is wrapped in a list, so that it reads like an array of one. Only the two
      // events are followed.
      for (const Json& record : value.IsArray() ? value.Items() : List<Json>{value}) {
        Read(record["pzEvent"]);
        Read(record["multiEvent"]);
      }
    } else {
      Read(value);
    }
  }
  raisesFinish |= json.Text() == kFinishLevel;
}

Room ReadRoom(const SingleLevel& level, const LevelManager& loader, ItemIndex& index) {
  Room room;
  for (const ContentItem& item : RoomItems(level, loader, index)) {
    if (item.node) room.Read(*item.node);
  }
  return room;
}

// The id may sit on the collection, on a task or on a condition; the generic lambda serves all
// three.
bool RaisesFinish(TaskCollection& collection) {
  const auto raises = [](const auto& step) { return step.reactionID == kFinishLevel; };
  return raises(collection) || collection.tasks.Any(raises) ||
         collection.AllConditions().Any([&](const TaskCondition* each) { return raises(*each); });
}

void CheckLevel(const SingleLevel& level, const Room& room) {
  // One source is enough: the room's content or any single step of the level.
  bool canFinish = room.raisesFinish;
  for (const Ref<TaskCollection>& collection : level.Steps()) {
    canFinish |= RaisesFinish(*collection);
    for (const TaskCondition* condition : collection->AllConditions()) {
      for (const std::string& name : condition->interactableNames) {
        if (room.objectNames.Contains(name)) continue;
        LogError("{}: a condition of \"{}\" names \"{}\", which is no object of the room{}",
                 level.Address(), collection->taskCollectionName, name,
                 DidYouMean(name, room.objectNames));
      }
    }
  }
  if (!canFinish) LogError("{}: nothing raises \"{}\"", level.Address(), kFinishLevel);
}

}  // namespace

List<ContentItem> RoomItems(const SingleLevel& level, const LevelManager& loader,
                            ItemIndex& index) {
  List<ContentItem> all;
  for (const Ref<FetchablesHolder>& holder : loader.holders) {
    // An item must match all of a holder's labels. The finds of the holders are then joined, so an
    // item that two of them fetch stands in the list twice.
    const auto items = index.Find(holder->LabelsFor(level), MergeMode::Intersection);
    if (items) all.insert(all.end(), items->begin(), items->end());
  }
  return all;
}

void CheckLevels() {
  const auto order = World::Current().Root().GetBelow<LevelOrder>(Inactive::Include);
  if (!order) return;
  ItemIndex index(CurrentAssets(), Outside<ContentFiles>());
  for (const Ref<SingleLevel>& level : order->defaultLevels) {
    if (level) CheckLevel(*level, ReadRoom(*level, *order->levelManager, index));
  }
}

}  // namespace lab
