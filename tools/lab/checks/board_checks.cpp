#include "lab/checks/board_checks.h"

#include <map>
#include <set>

#include "engine/content/item_index.h"
#include "engine/host/content_files.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"
#include "lab/checks/level_checks.h"

namespace lab {
namespace {

using namespace engine;
using namespace game::level;

// Rooms that still hold a board twice, as "Level_X_n: board", and worlds whose rooms still share
// one, as "Cell_X: board". Mend the rooms and take their line away. A line that no longer holds
// is only logged, since rooms are mended apart from this list.
const List<std::string> kNotYetMended = {};

// A board is "puzzles/<name>/board.json"; the common board that they all build on is none.
bool IsBoard(const std::string& address) {
  return address.starts_with("puzzles/") && address.ends_with("/board.json") &&
         !address.starts_with("puzzles/common/");
}

// The board that a variant builds on, and that one's, down to the first of its line.
std::string FamilyOf(std::string board) {
  for (int depth = 0; depth < 8; ++depth) {
    const Result<const Json*> document = CurrentAssets().Document(board);
    if (!document) break;
    const Json& base = (**document)["use"];
    if (!base.IsText() || !IsBoard(base.Text())) break;
    board = base.Text();
  }
  return board;
}

std::string BoardName(const std::string& board) {
  const std::size_t from = std::string_view("puzzles/").size();
  return board.substr(from, board.size() - from - std::string_view("/board.json").size());
}

// Every board that the content uses, by where it is used; a room's own templates are looked into,
// each once.
void FindBoards(const Json& json, List<std::string>& boards, std::set<std::string>& seen) {
  if (const Json& use = json["use"]; use.IsText()) {
    const std::string& address = use.Text();
    if (IsBoard(address)) {
      boards.Add(address);
    } else if (address.starts_with("rooms/") && seen.insert(address).second) {
      if (const auto document = CurrentAssets().Document(address)) {
        FindBoards(**document, boards, seen);
      }
    }
  }
  if (json.IsArray()) {
    for (const Json& item : json.Items()) FindBoards(item, boards, seen);
  } else if (json.IsObject()) {
    for (const auto& [key, value] : json.Members()) FindBoards(value, boards, seen);
  }
}

// The families of the boards in the room's item lists, each with the boards that stand for it.
std::map<std::string, List<std::string>> BoardsOfRoom(const List<ContentItem>& items) {
  std::set<std::string> lists;
  for (const ContentItem& item : items) {
    if (item.node) lists.insert(item.address.substr(0, item.address.find('#')));
  }
  List<std::string> boards;
  std::set<std::string> seen(lists.begin(), lists.end());
  for (const std::string& list : lists) {
    if (const auto document = CurrentAssets().Document(list)) FindBoards(**document, boards, seen);
  }
  std::map<std::string, List<std::string>> families;
  for (const std::string& board : boards) families[FamilyOf(board)].Add(BoardName(board));
  return families;
}

std::string Joined(const List<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

void CheckBoards() {
  const Node& root = World::Current().Root();
  const auto order = root.GetBelow<LevelOrder>(Inactive::Include);
  if (!order) return;
  ItemIndex index(CurrentAssets(), Outside<ContentFiles>());
  // By world and family, the rooms that hold it.
  std::map<std::string, std::map<std::string, List<std::string>>> worlds;
  List<std::string> held;      // the lines of kNotYetMended that still hold
  List<std::string> subjects;  // the rooms and worlds that the content has
  const auto known = [&](const std::string& line) {
    held.Add(line);
    return kNotYetMended.Contains(line);
  };
  for (const Ref<SingleLevel>& level : order->defaultLevels) {
    if (!level) continue;
    subjects.Add(level->levelName);
    subjects.Add(engine::NameOf(level->levelWorld));
    const auto families = BoardsOfRoom(RoomItems(*level, *order->levelManager, index));
    for (const auto& [family, boards] : families) {
      if (boards.Count() > 1 && !known(level->levelName + ": " + BoardName(family))) {
        LogError("{}: the room holds the board {} {} times ({}); a room holds a puzzle once",
                 level->Address(), BoardName(family), boards.Count(), Joined(boards));
      }
      worlds[engine::NameOf(level->levelWorld)][BoardName(family)].Add(level->levelName);
    }
  }
  for (const auto& [world, families] : worlds) {
    for (const auto& [family, rooms] : families) {
      if (rooms.Count() < 2 || known(world + ": " + family)) continue;
      LogError("{} and {} of world {} hold the board {}; a world holds a puzzle once",
               Joined(List<std::string>(rooms.begin(), rooms.end() - 1)), rooms.back(), world,
               family);
    }
  }
  for (const std::string& line : kNotYetMended) {
    // Judged only in the content that it was written for.
    const std::size_t colon = line.find(':');
    const bool ours = subjects.Contains(line.substr(0, colon)) &&
                      CurrentAssets().Document("puzzles/" + line.substr(colon + 2) + "/board.json");
    if (ours && !held.Contains(line))
      Log("\"{}\" is mended; take it off the list of boards held twice", line);
  }
}

}  // namespace lab
