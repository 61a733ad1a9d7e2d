#include "game/level_puzzles/world_l/pestle.h"

#include "engine/physics/collider.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::world_l {
namespace {

const std::string kGround = "make_black_poweder";

}  // namespace

void PastlePart_L_1::Describe(Type<PastlePart_L_1>& type) {
  type.Operations(OPERATION(MoveToPosition));
}

void PastlePart_L_1::MoveToPosition(Vec3 position) {
  if (const Ref<PastleController_L_1> puzzle = node->GetAbove<PastleController_L_1>()) {
    puzzle->GlideBack(node, position);
  }
}

void PastleController_L_1::Describe(Type<PastleController_L_1>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(mortarCollider))
      .Expects([](const PastleController_L_1&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::E3Correct});
        expect.Offers(level::kReactionIds, kGround);
      });
}

void PastleController_L_1::Pressed(Vec3 position, const Hit& hit) {
  const Ref<Node> hitNode = hit ? hit.GetNode() : nullptr;
  const Ref<PastlePart_L_1> pestle = hitNode ? hitNode->Get<PastlePart_L_1>() : nullptr;
  if (!pestle) return;
  BlockExit();
  tempBlock = pestle;
  drag.Grab(pestle->node, position);
  PlaySound(SoundItem::C2LockButton);
}

void PastleController_L_1::Holding(Vec3 position) {
  if (tempBlock) drag.Follow(position);
}

void PastleController_L_1::Released(Vec3, bool isClick, const Hit&) {
  if (const Ref<PastlePart_L_1> pestle = std::exchange(tempBlock, nullptr); pestle && !isClick) {
    const Vec3 at = pestle->node->Position();
    if (mortarCollider->Contains({at.x, at.y})) {
      // Straight onto the bus, as the room binds it: the tasks are not recomputed for it.
      level::ReactionController::instance->hint(kGround, level::CompletionType::Normal);
      PlaySound(SoundItem::E3Correct);
    } else {
      GlideBack(pestle->node, drag.Home());
    }
  }
  FreeExitSoon();
}

void PastleController_L_1::GlideBack(const Ref<Node>& pestle, Vec3 target) {
  MovePiece(pestle, target, core::kGlideSeconds, core::Glide(pestle));
}

// A skip is only reported: the pestle stays in play until the room closes it.
void PastleController_L_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
}

// A pestle held as the close-up shuts goes back to where it was taken from.
void PastleController_L_1::OnDisable() {
  LevelPuzzle::OnDisable();
  if (const Ref<PastlePart_L_1> pestle = std::exchange(tempBlock, nullptr)) {
    pestle->node->SetPosition(drag.Home());
  }
}

}  // namespace game::world_l
