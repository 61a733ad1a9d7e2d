/*
 * Turns presses on drums into a list of numbers and compares it with the pattern to play. A press
 * goes to Hit_Drum, which reads the number from the node's name, shows and sounds the hit, adds it
 * to the rhythm, restarts the forgetting wait and then checks for the win. The rhythm is emptied
 * by that wait running out or by the close-up being disabled.
 */
#include "game/level_puzzles/world_s/drums.h"

#include <charconv>

#include "engine/animation/skeleton.h"
#include "game/level/animation/skeleton_playback.h"

namespace game::world_s {
namespace {

constexpr float kResetDelay = 4;
constexpr float kFlashSeconds = 0.4f;

}  // namespace

Cell_S_Drums::Cell_S_Drums()
    : LevelPuzzle({.id = "Cell_S2_drums",
                   .mutesMusic = true,
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true,
                   .skipSound = SoundItem::None}) {}

void Cell_S_Drums::Describe(Type<Cell_S_Drums>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(drums), FIELD(drumPattern), FIELD(soundItems), FIELD(playDrumAnim),
              FIELD(drumAnimOffest), FIELD(finished))
      .Operations(OPERATION(CheckIfFinished))
      .Expects([](const Cell_S_Drums& self, Expectations& expect) {
        for (const SoundItem sound : self.soundItems) shell::Plays(expect, sound);
      });
}

std::optional<int> Cell_S_Drums::DrumNumber(std::string_view name) {
  const size_t first = name.find('m');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view piece = name.substr(first + 1);
  // "Drum12" leaves "12", and "Drum3m1" leaves "3", because the piece is cut at the second "m".
  piece = piece.substr(0, piece.find('m'));
  int number = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
  // The whole piece has to be digits: "3a" parses as 3 but stops before the end, and an empty
  // piece is an error, so neither gives a number.
  if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return number;
}

void Cell_S_Drums::OnDisable() {
  LevelPuzzle::OnDisable();
  // Its wait ends with the close-up, so the rhythm is forgotten with it.
  playerPattern.clear();
}

void Cell_S_Drums::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !hit || !drums.Contains(hit.GetNode())) return;
  Hit_Drum(hit.GetNode());
}

void Cell_S_Drums::Hit_Drum(const Ref<Node>& drum) {
  // The running wait is stopped before a new one starts below. Otherwise a hit 3 seconds after the
  // last one would lose the rhythm a second later instead of getting its own full four.
  Stop("Reset_Drums");
  const std::optional<int> number = DrumNumber(drum->name);
  if (!number || *number < 1 || *number > soundItems.Count()) {
    LogError("a drum's name must carry its number after its first \"m\": {}", drum->name);
    return;
  }
  if (const Ref<Node> skin = drum->Child(0)) {
    if (const auto skeleton = skin->Get<Skeleton>()) {
      level::PlayCustomSpineAnimation(*skeleton, {.animationName = "animation"});
    }
  }
  ShowDrumAnim(drum);
  PlaySound(soundItems[*number - 1]);
  playerPattern.Add(*number);
  Start("Reset_Drums", Reset_Drums());
  CheckIfFinished();
}

void Cell_S_Drums::ShowDrumAnim(const Ref<Node>& drum) {
  if (!playDrumAnim) return;
  const Ref<Node> flash = playDrumAnim->Clone(node);
  // The offset is drawn for the set at its full size; a narrower screen shows the set smaller.
  flash->SetPosition(drum->Position() + drumAnimOffest * node->LossyScale());
  flash->SetLocalRotation(Quat(1, 0, 0, 0));
  flash->SetActive(true);
  // Each hit has its own copy that removes itself, so quick hits may show several flashes at once.
  flash->Destroy(kFlashSeconds);
}

Routine Cell_S_Drums::Reset_Drums() {
  co_await Seconds(kResetDelay);
  playerPattern.clear();
}

void Cell_S_Drums::CheckIfFinished() {
  // The whole lists are compared, not the latest hits. For a pattern 1, 2, 3 the hits 2, 1, 2, 3
  // do not win, and the player must pause until the rhythm is forgotten.
  if (finished || playerPattern != drumPattern) return;
  finished = true;
  Win();
}

}  // namespace game::world_s
