/*
 * Runs a picture puzzle in which two taps exchange two pieces. The board holds which piece lies in
 * which slot and decides the win, while the nodes are moved to match it, so a swap has to change
 * both. The lifted piece stays in selectedPiece between taps, and currentPiece is the one just
 * tapped; putting down or swapping clears them. Beside the puzzle, one component plays the melody
 * for as long as it is enabled, and another opens the minigame.
 */
#include "game/level_puzzles/world_o/picture_swap.h"

#include "game/shell/sound/sound_manager.h"

namespace game::world_o {
namespace {

using shell::SoundManager;

constexpr float kLiftedShrink = 1.1f;
constexpr float kLiftedNearer = 1;  // world units towards the camera
constexpr float kMelodyFadeSeconds = 0.5f;
constexpr float kMelodyFadeAtCloseSeconds = 0.3f;

// The position is local, so the new parent comes first and zero then means the middle of that
// slot. Resetting place and scale also undoes a lift.
void PutInto(const Ref<Node>& piece, const Ref<Node>& slot) {
  piece->SetParent(slot, Keep::LocalPose);
  piece->SetLocalPosition(Vec3());
  piece->SetLocalScale(Vec3(1));
}

}  // namespace

void O_2_MG_Piece::Describe(Type<O_2_MG_Piece>& type) {
  type.Fields(FIELD(ID)).Operations(OPERATION(Select), OPERATION(Deselect), OPERATION(ResetParent));
}

// A piece at scale 1 shrinks to about 0.91, and z drops by 1, towards the camera.
void O_2_MG_Piece::Select() {
  node->SetLocalScale(node->LocalScale() / kLiftedShrink);
  node->SetLocalPosition(node->LocalPosition() - Vec3(0, 0, kLiftedNearer));
}

// Meant for a lifted piece only: z is moved back by the same step, so a call on a resting piece
// would push it 1 unit away from the camera.
void O_2_MG_Piece::Deselect() {
  node->SetLocalScale(Vec3(1));
  node->SetLocalPosition(node->LocalPosition() + Vec3(0, 0, kLiftedNearer));
}

void O_2_MG_Piece::ResetParent() { PutInto(node, startParent); }

void O_2_MG_Slot::Describe(Type<O_2_MG_Slot>& type) {
  type.Fields(FIELD(ID)).Expects(
      [](const O_2_MG_Slot&, Expectations& expect) { expect.Children(1); });
}

O_2_MG_PuzzleController::O_2_MG_PuzzleController()
    : LevelPuzzle({.id = "Cell_O2_picture", .becomesCurrentAtStart = true, .mutesMusic = true}) {}

void O_2_MG_PuzzleController::Describe(Type<O_2_MG_PuzzleController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(slots), FIELD(canClick))
      .Operations(OPERATION(SelectPiece), OPERATION(DeselectPiece), OPERATION(SwapPieces),
                  OPERATION(GameCompleted))
      .Expects([](const O_2_MG_PuzzleController&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::O2Melody});
      });
}

// Piece and slot share an index at the start, so the starting board is 0, 1, 2 and so on. The IDs
// then tell the rules which slots suit each piece. Every slot needs a piece as its first child
// here.
void O_2_MG_PuzzleController::SetUp() {
  List<int> starts, pieceIds, slotIds;
  for (int slot = 0; slot < slots.Count(); ++slot) {
    const Ref<O_2_MG_Piece> piece = slots[slot]->node->Child(0)->Get<O_2_MG_Piece>();
    pieces.Add(piece);
    starts.Add(slot);
    pieceIds.Add(piece->ID);
    slotIds.Add(slots[slot]->ID);
  }
  board = rules::SwapRules(std::move(starts), rules::SwapRules::SlotsOfKind(pieceIds, slotIds));
}

void O_2_MG_PuzzleController::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick) return;
  const int index = core::IndexOfHit(pieces, hit);
  if (index < 0) return;
  currentPiece = pieces[index];
  // Nothing lifted: lift this piece. The lifted one again: put it down. Another one: swap, the
  // only case that can win.
  if (!selectedPiece) {
    SelectPiece();
  } else if (selectedPiece == currentPiece) {
    DeselectPiece();
  } else {
    SwapPieces();
    if (GameCompleted()) Win();
  }
  PlaySound(SoundItem::C2LockButton);
}

void O_2_MG_PuzzleController::SelectPiece() {
  if (!currentPiece) return;
  selectedPiece = currentPiece;
  selectedPiece->Select();
}

void O_2_MG_PuzzleController::DeselectPiece() {
  if (selectedPiece) selectedPiece->Deselect();
  selectedPiece = nullptr;
  currentPiece = nullptr;
}

void O_2_MG_PuzzleController::SwapPieces() {
  if (!selectedPiece || !currentPiece || selectedPiece == currentPiece) return;
  const int lifted = pieces.IndexOf(selectedPiece), pressed = pieces.IndexOf(currentPiece);
  // Both slots are read before the board swaps them. If the lifted piece is in slot 4 and the
  // pressed one in slot 1, the lifted goes to 1 and the pressed to 4.
  const int liftedSlot = board.SlotOf(lifted), pressedSlot = board.SlotOf(pressed);
  board.Swap(lifted, pressed);
  // PutInto brings the lifted piece down as well, so no Deselect is needed.
  PutInto(selectedPiece->node, slots[pressedSlot]->node);
  PutInto(currentPiece->node, slots[liftedSlot]->node);
  selectedPiece = nullptr;
  currentPiece = nullptr;
}

bool O_2_MG_PuzzleController::GameCompleted() const {
  // A board without pieces does not count as solved.
  return board.Count() > 0 && board.IsSolved();
}

// Further taps are refused, and the melody starts to fade at the win, without waiting for the
// player component to be disabled.
void O_2_MG_PuzzleController::OnWon() {
  canClick = false;
  if (SoundManager::instance) {
    SoundManager::instance->FadeOutSound(SoundItem::O2Melody, kMelodyFadeAtCloseSeconds);
  }
}

void O_2_MG_MelodyPlayer::Describe(Type<O_2_MG_MelodyPlayer>& type) {
  type.Expects([](const O_2_MG_MelodyPlayer&, Expectations& expect) {
    shell::Plays(expect, SoundItem::O2Melody);
  });
}

// The puzzle beside it mutes the room's music while it is open, before or after this starts, so
// the melody asks the player's own switch.
void O_2_MG_MelodyPlayer::OnEnable() {
  if (!SoundManager::instance || !SoundManager::instance->IsMusicSwitchedOn()) return;
  SoundManager::instance->PlaySound(SoundItem::O2Melody, true, 1);
}

void O_2_MG_MelodyPlayer::OnDisable() {
  if (SoundManager::instance) {
    SoundManager::instance->FadeOutSound(SoundItem::O2Melody, kMelodyFadeSeconds);
  }
}

void O_2_PuzzleOpener::Describe(Type<O_2_PuzzleOpener>& type) {
  type.Fields(FIELD(puzzleMG), FIELD(isEnabled)).Operations(OPERATION(SetEnabled));
}

// Presses do nothing until SetEnabled has been called or content has set the flag.
void O_2_PuzzleOpener::OnColliderPressed() {
  if (isEnabled && puzzleMG) puzzleMG->SetActive(true);
}

}  // namespace game::world_o
