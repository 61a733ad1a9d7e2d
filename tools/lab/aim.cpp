/*
 * Turns a place written in a script, or a node, into a point on the screen. TakePlace reads the
 * words and sends a plain node name through ScreenPointOf, which tries the node's colliders and
 * falls back on its centre. The camera is chosen per node, while a bare world point goes through
 * the main one. Bad input and hidden nodes end in a Fault.
 */
#include "lab/aim.h"

#include "engine/graphics/camera.h"
#include "engine/physics/queries.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"

namespace lab {
namespace {

Vec2 ParsePair(const std::string& word) {
  const auto numbers = Split(word.starts_with('(') ? word.substr(1, word.size() - 2) : "", ',');
  // The first and last parts are parsed before the count is checked: "(1,2,3)" yields 1 and 3 and
  // "(4)" yields 4 twice, and the count then refuses both.
  const auto x = ParseFloat(numbers.front()), y = ParseFloat(numbers.back());
  if (numbers.Count() != 2 || !x || !y) throw Fault(fmt::format("\"{}\" is no (x, y)", word));
  return {*x, *y};
}

const Camera& CameraFor(const Node& node) {
  if (const auto canvas = node.GetAbove<Canvas>()) return *canvas->GetCamera();
  if (const auto main = Camera::Main(); main && main->Sees(node)) return *main;
  for (const Camera* camera : Camera::All()) {
    if (camera->Sees(node)) return *camera;
  }
  throw Fault("no camera sees " + node.Path());
}

Vec3 CentreOf(const Node& node) {
  if (node.GetAbove<Canvas>()) return node.ToWorld(WithZ(Box::AreaOf(node).Centre(), 0));
  return node.Position();
}

bool IsOnScreen(Vec2 point) { return Rect{{0, 0}, CurrentScreen().size}.Contains(point); }

// Points spread over the inside of a collider, from its middle outwards.
List<Vec2> PointsInside(const Collider& collider) {
  constexpr int kReach = 10;  // steps from the middle to each side
  const Rect bounds = collider.Bounds();
  // Dividing by 21 keeps the outermost points off the edge: bounds 21 wide give points from -10 to
  // 10 around the middle, with the sides at 10.5.
  const Vec2 middle = bounds.Centre(), step = bounds.Size() / (2.0f * kReach + 1);
  List<Vec2> points;
  for (int y = -kReach; y <= kReach; ++y) {
    for (int x = -kReach; x <= kReach; ++x) points.Add(middle + step * Vec2(x, y));
  }
  // The grid can miss a thin piece, so the centre of each piece is tried as well.
  for (const Convex& piece : collider.WorldShape().Pieces()) points.Add(piece.Centre());
  points.RemoveIf([&](Vec2 point) { return !collider.Contains(point); });
  // The caller takes the first point that suits, so this order makes it the one nearest the
  // middle.
  std::stable_sort(points.begin(), points.end(),
                   [&](Vec2 a, Vec2 b) { return Distance(a, middle) < Distance(b, middle); });
  return points;
}

// A point of the node's colliders that is on the screen and, if need be and possible, not covered.
std::optional<Vec2> ScreenPointInCollider(const Node& node, Aim aim) {
  const Camera& camera = CameraFor(node);
  std::optional<Vec2> covered;
  for (const Ref<Collider>& collider : node.GetAll<Collider>()) {
    for (const Vec2 point : PointsInside(*collider)) {
      const Vec2 onScreen = camera.WorldToScreen(WithZ(point, 0));
      if (!IsOnScreen(onScreen)) continue;
      if (aim == Aim::ToDrop || HitAt(point).GetNode() == &node) return onScreen;
      if (!covered) covered = onScreen;
    }
  }
  // The first covered point on the screen, or nothing if no point of the colliders is on it.
  return covered;
}

Vec2 ScreenPointBeside(const Node& node, Vec2 offset) {
  return CameraFor(node).WorldToScreen(CentreOf(node) + WithZ(offset, 0));
}

}  // namespace

Vec2 ScreenPointOf(const Node& node, Aim aim) {
  return ScreenPointInCollider(node, aim).value_or(ScreenPointBeside(node, {}));
}

Vec2 TakePlace(Player& player, Line& line, Aim aim) {
  const Vec2 screen = player.Game().screen.size;
  if (line.Accept("screen")) return ParsePair(line.Word()) * screen;
  const std::string word = line.Word();
  if (word.starts_with('(')) return Camera::Main()->WorldToScreen(WithZ(ParsePair(word), 0));

  const Ref<Node> node = player.Require(word);
  if (!node->IsActiveInHierarchy()) throw Fault(node->Path() + " is not active");
  // With an offset the colliders are passed over, and the point is measured from the node's
  // centre.
  const Vec2 point = line.Accept("+") ? ScreenPointBeside(*node, ParsePair(line.Word()))
                                      : ScreenPointOf(*node, aim);
  if (!IsOnScreen(point)) throw Fault(node->Path() + " is off the screen");
  return point;
}

}  // namespace lab
