// Puts every board that has a solution in tests/walks/puzzles/ through what a player may do to it.
// A board without a win has its touches there all the same, played as a room plays them.
#include <fstream>

#include "app/build_info.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/puzzles/bench_test.h"
#include "lab/walk.h"

namespace tests {
namespace {

using namespace game::level;

std::filesystem::path SolutionsFolder() { return app::SourceFolder() + "/tests/walks/puzzles"; }

constexpr std::string_view kWrong = ".wrong";

// Boards that the room reads rather than wins: they have no win and no skip.
bool HasNoWin(std::string_view board) { return board == "far_wall"; }

// The boards with a solution, or with `<name>.wrong.steps`; or those whose steps win nothing.
std::vector<std::string> BoardNames(bool wrong = false, bool winless = false) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SolutionsFolder())) {
    const std::string stem = entry.path().stem();
    if (entry.path().extension() != ".steps" || stem.ends_with(kWrong) != wrong) continue;
    if (HasNoWin(stem) != winless) continue;
    names.push_back(wrong ? stem.substr(0, stem.size() - kWrong.size()) : stem);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Where a touch begins: a press is one touch with the moves and the release that follow it.
bool IsTouch(std::string_view line) {
  for (const std::string_view touch : {"tap ", "drag ", "press "}) {
    if (line.starts_with(touch)) return true;
  }
  return false;
}

// A line of the steps that names another touch with which the answer may end as well.
constexpr std::string_view kOtherEnd = "# also ends: ";

// How a solution ends: what comes before its last touch, the lines of that touch, and the touches
// that its steps list as other ends of the answer.
struct Ending {
  std::string before;
  std::vector<std::string> touch;
  std::vector<std::string> otherEnds;
};

Ending EndingOf(const std::vector<std::string>& lines) {
  Ending ending;
  const auto last = std::find_if(lines.rbegin(), lines.rend(), IsTouch);
  if (last == lines.rend()) return ending;
  const auto start = std::prev(last.base());
  for (auto line = lines.begin(); line != start; ++line) ending.before += *line + "\n";
  ending.touch.push_back(*start);
  if (start->starts_with("press ")) {
    for (auto line = std::next(start); line != lines.end(); ++line) {
      ending.touch.push_back(*line);
      if (line->starts_with("release")) break;
    }
  }
  for (const std::string& line : lines) {
    if (line.starts_with(kOtherEnd)) ending.otherEnds.push_back(line.substr(kOtherEnd.size()));
  }
  return ending;
}

// The words of a line; a quoted text is one word, quotes and all.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < line.size();) {
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = line[at] == '"' ? line.find('"', at + 1) + 1 : line.find(' ', at);
    words.emplace_back(line.substr(at, end - at));
    at = std::min(end, line.size());
  }
  return words;
}

std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string joined;
  for (std::size_t word = from; word < to; ++word)
    joined += (joined.empty() ? "" : " ") + words[word];
  return joined;
}

// A line of a touch taken apart: `drag A to B in 0.4` is the word drag, the places A and B, and
// the rest, `in 0.4`. A place may be a node, a node with an offset or a point.
struct Gesture {
  explicit Gesture(std::string_view line) {
    const std::vector<std::string> words = Words(line);
    verb = words.empty() ? "" : words[0];
    std::size_t end = words.size();
    if (end >= 3 && words[end - 2] == "in") end -= 2;
    rest = Joined(words, end, words.size());
    const auto to = std::find(words.begin(), words.begin() + end, "to") - words.begin();
    from = Joined(words, 1, std::min<std::size_t>(to, end));
    if (static_cast<std::size_t>(to) < end) this->to = Joined(words, to + 1, end);
  }

  std::string Line() const {
    return verb + " " + from + (to.empty() ? "" : " to " + to) + (rest.empty() ? "" : " " + rest);
  }

  std::string verb, from, to, rest;
};

class BoardTest : public BenchTest, public testing::WithParamInterface<std::string> {
 protected:
  std::filesystem::path Solution() const { return SolutionsFolder() / (GetParam() + ".steps"); }

  void Solve() {
    const Result<> solved = lab::RunWalkFile(player, Solution());
    ASSERT_TRUE(solved) << solved.Error();
  }

  // Calls `interrupt` after each line that leaves a move under way, for as long as it returns true.
  void SolveInterrupted(const std::function<bool()>& interrupt) {
    std::ifstream file(Solution());
    for (std::string line; std::getline(file, line);) {
      const Result<> played = lab::RunWalk(player, line, Solution());
      ASSERT_TRUE(played) << line << "\n" << played.Error();
      const bool isMoving = !InputManager::instance->isPressed && !Walk("expect free");
      if (isMoving && !interrupt()) return;
    }
  }

  // Shuts the close-up in the middle of every move and opens it again.
  void SolveShutInEveryMove() {
    SolveInterrupted([this] {
      ForceCloseUpShut();
      OpenCloseUp();
      return !HasFatalFailure();
    });
  }

  // Twice each, as that is a whole move in many puzzles, and one that leaves them solved.
  void TapEverything() {
    const Ref<Node> zone = player.Require("BenchZone");
    for (const Ref<Collider>& collider : zone->GetAllBelow<Collider>(Inactive::Include)) {
      if (!collider || !collider->node->IsActiveInHierarchy()) continue;
      const Vec2 point = Camera::Main()->WorldToScreen(collider->node->Position());
      player.Tap(point);
      player.Tap(point);
      WALK("until free");
    }
  }

  // Plays `steps` and then lets the board settle; it must still be open and unfinished.
  void ExpectUnsolvedAfter(const std::string& steps) {
    const Result<> played = lab::RunWalk(player, steps, Solution());
    ASSERT_TRUE(played) << played.Error();
    WALK("wait 1 \n until free");
    EXPECT_EQ(finishes, 0) << "the minigame was won";
    WALK("expect active SkipPuzzle");
  }

  void ExpectFinishedOnce() {
    player.WaitUntil([this] { return finishes > 0; }, 5);
    WALK("wait 1 \n until free \n expect not active SkipPuzzle");
    EXPECT_EQ(std::exchange(finishes, 0), 1);
  }
};

TEST_P(BoardTest, IsSolvedByTouchesAndLaterTapsWinNothingMore) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  WALK("wait 0.5");
  ASSERT_EQ(finishes, 0);
  ASSERT_NO_FATAL_FAILURE(Solve());
  ASSERT_TRUE(player.WaitUntil([this] { return finishes > 0; }, 5));
  TapEverything();
  ExpectFinishedOnce();
  WALK("back \n until zone default");
}

TEST_P(BoardTest, IsNotWonOneTouchShort) {
  const Ending ending = EndingOf(Lines(Solution()));
  ASSERT_FALSE(ending.touch.empty()) << "a solution without a touch";
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ExpectUnsolvedAfter(ending.before);
}

// The solution with its last touch replaced by each other that the board offers at that moment: a
// tap of each other thing that can be touched, a drag of each other thing to the same place or of
// the same thing to each other place, a press held on each other thing or let go over it.
class OtherEndTest : public BoardTest {
 protected:
  struct Touch {
    std::string lines;
    std::string from, to;  // what it takes and where it lets go: a node's path, or the place
  };

  // Plays the solution up to its last touch on a board opened afresh, the same way each time.
  void OpenAndPlayUpTo(const Ending& ending) {
    WALK("seed 1");
    if (opened) {
      WALK("level Bench");
      OpenCloseUp();
    } else {
      ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
      opened = true;
    }
    finishes = 0;
    const Result<> played = lab::RunWalk(player, ending.before, Solution());
    ASSERT_TRUE(played) << played.Error();
  }

  // The paths of what can be touched now, each one that finds it and no other.
  std::vector<std::string> Touchable() {
    std::vector<std::string> touchable;
    const Ref<Node> zone = player.Require("BenchZone");
    for (const Ref<Collider>& collider : zone->GetAllBelow<Collider>(Inactive::Skip)) {
      if (!collider->IsEnabled() || !collider->node->IsActiveInHierarchy()) continue;
      const std::string path = collider->node->Path();
      if (player.Find(path) != collider->node) continue;
      if (std::ranges::find(touchable, path) == touchable.end()) touchable.push_back(path);
    }
    return touchable;
  }

  // The node that a place of the steps names; none for a point or a node with an offset.
  Ref<Node> NodeOf(const std::string& place) {
    if (place.empty() || place.starts_with("(") || place.starts_with("screen")) return {};
    if (place.starts_with('"')) return player.Find(place.substr(1, place.size() - 2));
    return place.find(' ') == std::string::npos ? player.Find(place) : Ref<Node>();
  }

  // What a touch takes and where it lets go: for a press, over the place of its last move.
  Touch Parsed(const std::vector<std::string>& lines) {
    const Gesture first(lines[0]);
    const auto path = [this](const std::string& place) {
      const Ref<Node> node = NodeOf(place);
      return node ? node->Path() : place;
    };
    Touch touch{.lines = {}, .from = path(first.from), .to = path(first.to)};
    for (const std::string& line : lines) {
      if (line.starts_with("move ")) touch.to = path(Gesture(line).from);
    }
    return touch;
  }

  // Every other touch of the same kind, with `lines` the last touch of the solution.
  std::vector<Touch> OtherTouches(const std::vector<std::string>& lines) {
    const Touch last = Parsed(lines);
    const Gesture gesture(lines[0]);
    std::vector<Touch> others;
    for (const std::string& path : Touchable()) {
      const std::string quoted = '"' + path + '"';
      Gesture other = gesture;
      if (gesture.verb == "tap" && path != last.from) {
        other.from = quoted;
        others.push_back({other.Line(), path, {}});
      } else if (gesture.verb == "drag") {
        if (path != last.from) {
          other.from = quoted;
          others.push_back({other.Line(), path, last.to});
        }
        if (path != last.to) {
          other = gesture;
          other.to = quoted;
          others.push_back({other.Line(), last.from, path});
        }
      } else if (gesture.verb == "press") {
        if (path != last.from) others.push_back({Pressed(lines, quoted, ""), path, last.to});
        if (!last.to.empty() && path != last.to) {
          others.push_back({Pressed(lines, "", quoted), last.from, path});
        }
      }
    }
    return others;
  }

  // The press of `lines` on `from` instead, or let go over `to`; a wait for what the press was to
  // do becomes a second, as another thing pressed may never do it.
  static std::string Pressed(const std::vector<std::string>& lines, const std::string& from,
                             const std::string& to) {
    std::size_t lastMove = 0;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      if (lines[line].starts_with("move ")) lastMove = line;
    }
    std::string steps;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      Gesture gesture(lines[line]);
      if (line == 0 && !from.empty()) gesture.from = from;
      if (line == lastMove && line > 0 && !to.empty()) gesture.from = to;
      steps += (gesture.verb == "until" ? std::string("wait 1") : gesture.Line()) + "\n";
    }
    return steps;
  }

  // Whether a place of a touch is one that an end names: a point as it is written, or a node by the
  // last names of its path, the last of which may end in `*` for every node whose name begins so.
  static bool Names(std::string path, std::string place) {
    if (place.starts_with('"')) place = place.substr(1, place.size() - 2);
    if (path == place) return true;
    if (path.empty() || place.empty()) return false;
    if (place.ends_with('*')) {
      place.pop_back();
      path.resize(
          std::min(path.size(), path.rfind('/') + 1 + place.size() - (place.rfind('/') + 1)));
    }
    return path == place || path.ends_with("/" + place);
  }

  static bool IsListedEnd(const Touch& touch, const std::vector<std::string>& otherEnds) {
    return std::ranges::any_of(otherEnds, [&](const std::string& end) {
      const Gesture gesture(end);
      return Names(touch.from, gesture.from) && Names(touch.to, gesture.to);
    });
  }

  // What the close-up shows: each picture that is shown, where it stands in the close-up and how
  // it is turned and scaled, to within what the eye can tell; in the order of the nodes.
  using Picture = std::vector<std::string>;
  Picture Shown() {
    const Ref<Node> zone = player.Require("BenchZone");
    const auto rounded = [](float value, float step) { return std::lround(value / step); };
    Picture shown;
    for (const Ref<Sprite>& sprite : zone->GetAllBelow<Sprite>(Inactive::Skip)) {
      if (!sprite->IsEnabled() || !sprite->node->IsActiveInHierarchy()) continue;
      const Node& node = *sprite->node;
      const Vec3 at = zone->ToLocal(node.Position()), scale = node.LossyScale();
      shown.push_back(fmt::format(
          "{} {} {} {} {} {} {}", sprite->image ? sprite->image->AssetName() : node.name,
          rounded(at.x, 0.05f), rounded(at.y, 0.05f),
          rounded(NormalizeAngle(node.Angle()), 2) % 180, rounded(scale.x, 0.05f),
          rounded(scale.y, 0.05f), rounded(sprite->color.a, 0.1f)));
    }
    return shown;
  }

  // Whether the picture is that of an end, but for what moves there by itself, such as a wheel
  // that turns; two pieces that look alike may have changed places.
  static bool LooksLike(Picture picture, const std::pair<Picture, Picture>& end) {
    const auto& [solved, solvedLater] = end;
    if (picture.size() != solved.size()) return false;
    bool same = true;
    for (std::size_t entry = 0; entry < picture.size(); ++entry) {
      same = same && (picture[entry] == solved[entry] || solved[entry] != solvedLater[entry]);
    }
    Picture sorted = solved;
    std::ranges::sort(picture);
    std::ranges::sort(sorted);
    return same || picture == sorted;
  }

  // Whether the picture is the one that the solution leaves, or one of the other ends that its
  // steps list, but for what moves there by itself.
  bool LooksLikeAnEnd(const Picture& picture, const Ending& ending) {
    if (ends.empty()) {
      ends.push_back(SeeEnd(ending, ending.touch));
      for (const std::string& end : ending.otherEnds) {
        if (end.find('*') == std::string::npos) ends.push_back(SeeEnd(ending, {end}));
      }
    }
    return std::ranges::any_of(ends, [&](const auto& end) { return LooksLike(picture, end); });
  }

  // The picture that a touch leaves after the solution's others, twice, to tell what moves.
  std::pair<Picture, Picture> SeeEnd(const Ending& ending, const std::vector<std::string>& lines) {
    OpenAndPlayUpTo(ending);
    std::string touch;
    for (const std::string& line : lines) touch += line + "\n";
    const Result<> played = lab::RunWalk(player, touch + std::string(kSettle), Solution());
    EXPECT_TRUE(played) << touch << played.Error();
    Picture first = Shown();
    EXPECT_TRUE(Walk("wait 0.37"));
    return {first, Shown()};
  }

  static constexpr std::string_view kSettle = "wait 1 \n until free \n wait 0.5";
  bool opened = false;
  std::vector<std::pair<Picture, Picture>> ends;
};

TEST_P(OtherEndTest, IsNotWonWhenTheLastTouchIsAnyOther) {
  const Ending ending = EndingOf(Lines(Solution()));
  ASSERT_FALSE(ending.touch.empty()) << "a solution without a touch";
  ASSERT_NO_FATAL_FAILURE(OpenAndPlayUpTo(ending));
  bool fresh = true;
  for (const Touch& touch : OtherTouches(ending.touch)) {
    if (IsListedEnd(touch, ending.otherEnds)) continue;
    if (!std::exchange(fresh, false)) {
      ASSERT_NO_FATAL_FAILURE(OpenAndPlayUpTo(ending));
    }
    const Result<> played =
        lab::RunWalk(player, touch.lines + "\n" + std::string(kSettle), Solution());
    ASSERT_TRUE(played) << touch.lines << "\n" << played.Error();
    if (finishes == 0) continue;
    // The same move made through another thing, such as the piece that lies in the slot, or in
    // another order, leaves the same picture.
    EXPECT_TRUE(LooksLikeAnEnd(Shown(), ending)) << "won by " << touch.lines;
  }
}

INSTANTIATE_TEST_SUITE_P(Every, OtherEndTest, testing::ValuesIn(BoardNames()),
                         [](const auto& board) { return board.param; });

TEST_P(BoardTest, IsSolvedOnASquarishScreen) {
  WALK("size 1024x768");
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ExpectFinishedOnce();
}

TEST_P(BoardTest, IsFinishedByASkip) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  WALK("tap SkipPuzzle \n wait 0.5 \n tap Yes");
  TapEverything();
  ExpectFinishedOnce();
}

TEST_P(BoardTest, CanBeWonThoughShutInTheMiddleOfEveryMove) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(SolveShutInEveryMove());
  ExpectFinishedOnce();
}

TEST_P(BoardTest, StartsAfreshWhenTheLevelIsReplayed) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ExpectFinishedOnce();

  // The second attempt is abandoned in the middle of its first move.
  WALK("level Bench");
  OpenCloseUp();
  ASSERT_NO_FATAL_FAILURE(SolveInterrupted([] { return false; }));
  WALK("level Bench");
  finishes = 0;
  OpenCloseUp();
  ASSERT_NO_FATAL_FAILURE(Solve());
  ExpectFinishedOnce();
}

INSTANTIATE_TEST_SUITE_P(Every, BoardTest, testing::ValuesIn(BoardNames()),
                         [](const auto& board) { return board.param; });

// A board with a <name>.wrong.steps, which fills it wrongly.
class WrongBoardTest : public BoardTest {};

TEST_P(WrongBoardTest, IsNotWonWhenFilledWrongly) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  const auto wrong = SolutionsFolder() / (GetParam() + std::string(kWrong) + ".steps");
  std::ifstream file(wrong);
  ExpectUnsolvedAfter(std::string(std::istreambuf_iterator<char>(file), {}));
}

INSTANTIATE_TEST_SUITE_P(Every, WrongBoardTest, testing::ValuesIn(BoardNames(true)),
                         [](const auto& board) { return board.param; });

// A board with no win: its touches win nothing and leave the close-up free to shut.
class WinlessBoardTest : public BoardTest {
 protected:
  void ExpectNothingWonAndFreeToLeave() {
    WALK("wait 1.5 \n until free \n expect not active SkipPuzzle");
    TapEverything();
    EXPECT_EQ(finishes, 0) << "a board without a win was won";
    WALK("back \n until zone default");
  }
};

TEST_P(WinlessBoardTest, IsPlayedByTouchesAndWinsNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ExpectNothingWonAndFreeToLeave();
}

TEST_P(WinlessBoardTest, IsPlayedOnASquarishScreen) {
  WALK("size 1024x768");
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ExpectNothingWonAndFreeToLeave();
}

TEST_P(WinlessBoardTest, CanBeShutInTheMiddleOfEveryMove) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(SolveShutInEveryMove());
  ExpectNothingWonAndFreeToLeave();
}

INSTANTIATE_TEST_SUITE_P(Every, WinlessBoardTest, testing::ValuesIn(BoardNames(false, true)),
                         [](const auto& board) { return board.param; });

}  // namespace
}  // namespace tests
