#include "lab/aim.h"

#include "engine/graphics/camera.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"

namespace lab {
namespace {

Vec2 ParsePair(const std::string& word) {
  const auto numbers = Split(word.starts_with('(') ? word.substr(1, word.size() - 2) : "", ',');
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

}  // namespace

Vec2 ScreenPointOf(const Node& node) { return CameraFor(node).WorldToScreen(CentreOf(node)); }

Vec2 TakePlace(Player& player, Line& line) {
  const Vec2 screen = player.Game().screen.size;
  if (line.Accept("screen")) return ParsePair(line.Word()) * screen;
  const std::string word = line.Word();
  if (word.starts_with('(')) return Camera::Main()->WorldToScreen(WithZ(ParsePair(word), 0));

  const Ref<Node> node = player.Require(word);
  if (!node->IsActiveInHierarchy()) throw Fault(node->Path() + " is not active");
  const Vec2 offset = line.Accept("+") ? ParsePair(line.Word()) : Vec2();
  const Vec2 point = CameraFor(*node).WorldToScreen(CentreOf(*node) + WithZ(offset, 0));
  if (!Rect{{0, 0}, screen}.Contains(point)) throw Fault(node->Path() + " is off the screen");
  return point;
}

}  // namespace lab
