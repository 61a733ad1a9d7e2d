/*
 * Creates the source files of a new room by filling in text patterns, and enters the room in the
 * level list. MakeRoom first does all the checks, then prepares every text in memory, and writes
 * last, so a refused room leaves the tree untouched. The patterns depend on each other by name:
 * the level, the items and the walk all speak of the same Vase, Key, Door and "vase_moved".
 */
#include "lab/new_room.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace lab {
namespace {

namespace fs = std::filesystem;

// The door of each wing's own style, as in content/wings/README.md.
constexpr std::pair<char, std::string_view> kDoors[] = {
    {'a', "workshop"}, {'b', "garden"}, {'c', "hall"},   {'d', "parlour"}, {'e', "boudoir"},
    {'f', "kitchen"},  {'g', "study"},  {'h', "attic"},  {'i', "museum"},  {'j', "guest"},
    {'k', "flat"},     {'l', "tomb"},   {'m', "lodge"},  {'n', "nursery"}, {'o', "tower"},
    {'p', "games"},    {'q', "office"}, {'r', "cellar"}, {'s', "studio"},  {'t', "sanctum"},
};

// The patterns go through fmt, so a brace that belongs to the JSON is doubled and a single pair
// marks a value to fill in. The "vase_moved" raised here is what makes the vase slide in kItems.
constexpr std::string_view kLevel =
    R"(// {name}: move the vase, take the key behind it, unlock the door and leave.
{{
  "type": "SingleLevel", "levelName": "{level}", "levelWorld": "Cell_{letter}", "levelLocalizedName": "{name}",
  "assets": {{
    "move_vase": {{ "use": "common/step.json", "with": {{ "on": "Clicked", "names": "Vase", "raise": "vase_moved" }} }},
    "...": {{ "use": "common/exit.json", "with": {{ "after": ":move_vase" }} }}
  }}
}}
)";

// The backdrop stands directly behind the bracket and brings its own line break and comma, so an
// empty one leaves the list well formed. The vase lies over the key and slides 1.4 to the right,
// from x -3 to -1.6, to uncover it.
constexpr std::string_view kItems =
    R"(// The pictures of this room alone are drawn by tools/art/pictures/rooms_{code}.py.
{{
  "labels": ["{level}"],
  "items": [{backdrop}
    {{ "use": "common/prop.json", "with": {{ "art": "side_table", "at": [-3, -2.3] }} }},
    {{ "use": "common/item.json", "with": {{ "name": "Key", "art": "key_brass", "at": [-3, -0.9], "order": 4 }} }},
    {{ "use": "common/tappable.json",
      "with": {{ "name": "Vase", "art": "vase", "at": [-3, -0.2], "slide": {{ "on": "vase_moved", "by": [1.4, 0] }} }} }},
    {{ "use": "common/door.json", "with": {{ "door": "{door}", "x": 3 }} }},
    {{ "labels": "FXSounds", "file": "sounds/effects/Door_Open_All_Levels.ogg" }}
  ]
}}
)";

// The wings value adds a second import line, which only the backdrop's picture needs. Both are
// filled in together or are both empty.
constexpr std::string_view kArt =
    R"("""What only room {code} has. Draw it with tools/art/draw.py rooms/{code}/ and commit both."""

from kit import *{wings}


@picture("rooms/{code}/note.svg", 220, 180)
def note(c):
    paper = rect(14, 14, 192, 152, 10)
    c.cast(paper, 10)
    c.solid(paper, PARCHMENT, outline=5)
    c.line("M44 62H176M44 92H176M44 122H132", dark(PARCHMENT, 0.4), 5)
    c.fill(circle(110, 30, 11), RED)
{backdropArt})";

// A room of a wing that shares no backdrop starts with its own, on the wing's bare walls.
constexpr std::string_view kBackdrop = R"(
    {{ "use": "common/backdrop.json", "with": {{ "room": "{code}" }} }},)";

constexpr std::string_view kBackdropArt = R"(

@picture("rooms/{code}/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "{wing}")
)";

// Plays the room from start to end by the names given in kItems, so a renamed thing has to be
// renamed here as well.
constexpr std::string_view kWalk = R"(level {level}
tap Vase
wait 1
tap Key
until holding Key
use Key on Door
until reaction door_open
wait 1.5
tap Door
until dialog LevelDone
)";

// Gives nothing if the file cannot be opened; an empty file gives an empty text. Binary mode keeps
// the line ends as they are, which matters for the level list, as it is read and written back.
std::optional<std::string> Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Makes missing folders and replaces a file that exists, so the caller has to check for that
// first.
Result<> Write(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Without the flush, a full disk might show only when the stream closes, after the result has
  // been given.
  if (!(file << text << std::flush)) return Failure{"cannot write " + path.string()};
  return Done();
}

// Adds an entry after the last one of the list, keeping its comments and layout.
Result<std::string> WithEntry(const std::string& list, const std::string& entry) {
  // The quotes belong to the search, so only a whole entry counts as a duplicate, not a longer
  // path that contains it.
  if (list.find('"' + entry + '"') != std::string::npos) {
    return Failure{"the level list already has " + entry};
  }
  const auto close = list.rfind(']');
  // Looks backwards from the closing bracket for the quote that ends the last entry. A list with
  // no entry has no such quote and is refused below, since the comma would have nothing to follow.
  const auto last = list.rfind('"', close);
  if (close == std::string::npos || last == std::string::npos) {
    return Failure{"the level list is no list of files"};
  }
  // With "b" as the entry, ["a"] becomes ["a", then a new line with "b"]. Everything behind the
  // old last quote is kept.
  return list.substr(0, last + 1) + ",\n  \"" + entry + '"' + list.substr(last + 1);
}

}  // namespace

Result<List<fs::path>> MakeRoom(const fs::path& root, const std::string& code) {
  // The whole text has to match: "g_7" and "g_12" pass, "G_7" and "g_123" do not. The code
  // therefore holds no slash or dot when it becomes part of paths below.
  if (!std::regex_match(code, std::regex("[a-z]_[0-9]{1,2}"))) {
    return Failure{
        fmt::format("\"{}\" is no room code: a wing's letter, \"_\" and a number", code)};
  }
  const char letter = code[0];
  const auto door = std::find_if(std::begin(kDoors), std::end(kDoors),
                                 [&](const auto& each) { return each.first == letter; });
  // The wing needs both a door in the table and a folder in the tree. After this check door can be
  // used without another test.
  if (door == std::end(kDoors) || !fs::exists(root / "content/wings" / std::string(1, letter))) {
    return Failure{
        fmt::format("there is no wing \"{}\" in {}", letter, (root / "content/wings").string())};
  }
  const fs::path folder = root / "content/rooms" / code;
  if (fs::exists(folder)) return Failure{folder.string() + " is there already"};
  const fs::path levels = root / "content/level/levels.json";
  const std::optional<std::string> list = Read(levels);
  if (!list) return Failure{"cannot read " + levels.string()};
  // This only makes the longer text; the list on disk changes at the very end.
  const Result<std::string> longer = WithEntry(*list, "rooms/" + code + "/level.json");
  if (!longer) return Failure{longer.Error()};

  // The standing wings share one backdrop among their rooms; a wing whose items place none gives
  // each room its own.
  const std::optional<std::string> wing =
      Read(root / "content/wings" / std::string(1, letter) / "wing.items.json");
  // A wing without a readable item list counts as one that shares its backdrop, so the room gets
  // none of its own.
  const bool ownBackdrop = wing && wing->find("common/backdrop.json") == std::string::npos;

  std::string upper = code;
  // For "g_7" this gives "G_7", and from it "Level_G_7", "Cell_G" and "Room G_7". The cast is
  // needed because toupper is undefined for negative characters.
  upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  // Every pattern is offered all the values, and fmt ignores the named ones that a pattern does
  // not use. The pattern is known only at run time, hence fmt::runtime.
  const auto fillIn = [&](std::string_view pattern, std::string_view backdrop,
                          std::string_view backdropArt, std::string_view wings) {
    return fmt::format(fmt::runtime(pattern), fmt::arg("code", code),
                       fmt::arg("level", "Level_" + upper), fmt::arg("letter", upper.substr(0, 1)),
                       fmt::arg("name", "Room " + upper), fmt::arg("door", door->second),
                       fmt::arg("wing", std::string(1, letter)), fmt::arg("backdrop", backdrop),
                       fmt::arg("backdropArt", backdropArt), fmt::arg("wings", wings));
  };
  // Fills in the pieces that go inside other patterns. They must be complete beforehand, because
  // fmt does not look for braces in the values it inserts.
  const auto part = [&](std::string_view pattern) {
    return ownBackdrop ? fillIn(pattern, "", "", "") : std::string();
  };
  const std::string backdrop = part(kBackdrop), backdropArt = part(kBackdropArt);
  const std::string wings = ownBackdrop ? "\nfrom pictures import wings" : "";
  const auto fill = [&](std::string_view pattern) {
    return fillIn(pattern, backdrop, backdropArt, wings);
  };
  // The level list comes last, so if an earlier write fails the list does not name a room whose
  // files are incomplete.
  const std::pair<fs::path, std::string> files[] = {
      {folder / "level.json", fill(kLevel)},
      {folder / "room.items.json", fill(kItems)},
      {root / "tools/art/pictures" / ("rooms_" + code + ".py"), fill(kArt)},
      {root / "tests/walks/rooms" / (code + ".walk"), fill(kWalk)},
      {levels, *longer},
  };
  List<fs::path> written;
  for (const auto& [path, text] : files) {
    // All the new paths are checked before the first write. The level list is left out, as it has
    // to exist and is meant to be replaced.
    if (path != levels && fs::exists(path)) return Failure{path.string() + " is there already"};
  }
  for (const auto& [path, text] : files) {
    if (const Result<> done = Write(path, text); !done) return Failure{done.Error()};
    written.Add(path);
  }
  return written;
}

}  // namespace lab
