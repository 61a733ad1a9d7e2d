/*
 * Takes a press, asks ConnectionRules whether it lights a new point, then plays the events, lights
 * the point and draws a line from the one before. Inputs and canClick are shut from the press
 * until its check is over, which is at once for an earlier point and 0.3 seconds later for the
 * last. That later check either wins or calls Reset, which takes the rules, lights, lines and
 * copied fields back to the start.
 */
#include "game/puzzles/code/sequence_connection.h"

#include "engine/graphics/sprite.h"
#include "game/level/input/input_manager.h"
#include "game/puzzles/common/line_between.h"

namespace game::kit {

using level::InputManager;

void PzSequenceConnection::Connection::Describe(Type<Connection>& type) {
  type.Fields(FIELD(obj), FIELD(fadeToggle), FIELD(onClick), FIELD(isPressed));
}

void PzSequenceConnection::Describe(Type<PzSequenceConnection>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(winCheckDelay), FIELD(objectToConnect), FIELD(linePremold),
                                FIELD(linesContainer), FIELD(onClick), FIELD(onFinish),
                                FIELD(onReset), FIELD(currentIndex), FIELD(currentClick),
                                FIELD(canClick), FIELD(canWin));
}

void PzSequenceConnection::OnStart() { rules = ConnectionRules(objectToConnect.Count()); }

void PzSequenceConnection::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || !canPlay || IsOver() || !hit) return;
  InputManager::instance->DisableInputs();
  canClick = false;
  const int index =
      FindMember(objectToConnect, hit.GetNode(), [](const Connection& point) { return point.obj; });
  const ConnectionRules::Tap tap = rules.Press(index);
  // A press on no point, or on a lit one, has to give back both locks here, because no check
  // follows that would.
  if (!tap.accepted) {
    canClick = true;
    InputManager::instance->EnableInputs();
    return;
  }
  Connection& point = objectToConnect[index];
  onClick.InvokeEvents();
  if (point.fadeToggle) point.fadeToggle->FadeIn(true);
  point.isPressed = true;
  level::PzEventController::Instance()->InvokeEvents(point.onClick);
  // Taps on 0 and then 1 give lineFrom -1 and then 0, so the first point draws nothing.
  if (tap.lineFrom >= 0 && objectToConnect[tap.lineFrom].obj && point.obj) {
    CreateLineBetween(objectToConnect[tap.lineFrom].obj->Position(), point.obj->Position());
  }
  // The delayed check reads canWin from this copy, so it is made before WinCheck.
  currentIndex = rules.currentIndex;
  currentClick = rules.currentClick;
  canWin = rules.canWin;
  WinCheck(tap.last);
}

void PzSequenceConnection::CreateLineBetween(Vec3 start, Vec3 end) {
  if (!linePremold || !linesContainer) return Log("PZ: PzSequenceConnection has no line to draw.");
  const Ref<Node> line = linePremold->Clone(linesContainer);
  const Ref<Sprite> sprite = line->Get<Sprite>();
  const float width = sprite ? sprite->LocalBounds().Size().x : 0;
  // The ends arrive as world positions, while the clone is placed in the space of its parent. A
  // clone without a Sprite passes a width of 0.
  LayLineBetween(*line, Vec2(linesContainer->ToLocal(start)), Vec2(linesContainer->ToLocal(end)),
                 {1, 0}, width, Stretch::Along);
  line->SetActive(true);
}

// A delayed call rather than a routine, so that taps come back even if the close-up shuts.
void PzSequenceConnection::WinCheck(bool last) {
  if (!last) {
    InputManager::instance->EnableInputs();
    canClick = true;
    return;
  }
  After(0.3f, [this] {
    InputManager::instance->EnableInputs();
    // After a win canClick stays false; only Reset opens it again.
    if (canWin) return Win(&onFinish, EventOrder::AfterReport);
    Reset();
  });
}

void PzSequenceConnection::Reset() {
  onReset.InvokeEvents();
  for (Connection& point : objectToConnect) {
    point.isPressed = false;
    if (point.fadeToggle) point.fadeToggle->FadeOut(true);
  }
  if (linesContainer) {
    // Runs backwards so that a removed child does not shift those still to come. Everything under
    // the container goes, so linePremold must not be kept there.
    for (int child = linesContainer->ChildCount() - 1; child >= 0; --child) {
      linesContainer->Child(child)->Destroy();
    }
  }
  rules.Reset();
  currentIndex = currentClick = -1;
  canClick = canWin = true;
}

}  // namespace game::kit
