#pragma once

#include <functional>
#include <memory>

#include "engine/prelude.h"

namespace lab {

using namespace engine;

struct PlayerOptions {
  List<std::string> contentFolders;  // later ones hide earlier ones; empty: the game's own
  std::string dataFolder;            // empty: a fresh save that vanishes afterwards
  bool readOnly = false;             // the data folder stays as it is, and nothing is fetched
};

// Plays the real game without a window, through the same input path as a finger.
// The game starts on first use, so a save or a setting can be prepared before that.
class Player : public Object {
 public:
  explicit Player(const PlayerOptions& options = {});
  ~Player() override;

  void Mount(const std::string& folder);
  World& Game();
  bool HasStarted() const { return world != nullptr; }
  // Quits in good order; the next use starts the game again on the same save.
  void Quit();
  void Resize(IVec2 size);

  void Frames(int count);
  void Wait(float seconds);
  // Says whether the condition came true within `patience` seconds.
  bool WaitUntil(const std::function<bool()>& condition, float patience = 30);

  // Each of these takes screen points, and runs the frames that the gesture needs.
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, float seconds = 0);
  void Release(int finger = 0);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.4f);
  // Spreads two fingers around `centre` by `factor`; below 1 closes them.
  void Pinch(Vec2 centre, float factor);
  void Back();

  // A node by name, or by the last names of its path ("Safe/Key1"), or from the top ("/Game/UI").
  // An active one is preferred. None if there is none.
  Ref<Node> Find(std::string_view path);
  // The same, but throws if there is none.
  Ref<Node> Require(std::string_view path);

  // What has happened so far, by kind: "reaction", "sound", ...
  void Note(const std::string& kind, std::string what) { history[kind].Add(std::move(what)); }

  Host host;
  std::uint64_t seed = 1;
  float frameSeconds = kFrameSeconds;
  std::string mainScene;                 // empty: an empty world
  LogLevel failsFrom = LogLevel::Error;  // the least level of a line that counts among `errors`
  Table<List<std::string>> history;
  List<std::string> errors;  // logged, and not yet expected
  Signal<> started;          // the main scene is built, and no frame has run
  Signal<> stepped;

 private:
  LogListener listener;
  std::unique_ptr<World> world;
  IVec2 screenSize = Screen().size;
  std::array<Vec2, 2> fingers;
};

// The hint manager logs an error whenever it has to lead into or out of a close-up. That alone is
// no fault, and in the tutorial it comes unasked; the player counts it as one only when the hint
// leads away from the place of its own step.
inline bool IsHintDetour(std::string_view line) { return Contains(line, "nije dobra zoom zona"); }
inline bool IsHintShown(std::string_view line) { return Contains(line, "Prikazi condition"); }

}  // namespace lab
