// The words that read the interface as a player does.
#include "engine/text/right_to_left.h"
#include "engine/text/unicode.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "lab/vocabulary.h"

namespace lab {
namespace {

Finding ShowsText(Player& player, Line& line) {
  const Ref<Node> node = player.Require(line.Word());
  // An inactive label is taken only if the first search finds none, so a hidden one does not stand
  // in for one on show.
  Ref<Label> label = node->GetBelow<Label>();
  if (!label) label = node->GetBelow<Label>(Inactive::Include);
  if (!label) throw Fault(node->Path() + " has no label");
  const std::string wanted = line.Rest();
  const std::string& text = label->Text();
  // A label may hold its text already shaped for right-to-left display. Either form matches, so a
  // script can give the text as it is typed.
  return {text == wanted || text == ShapeRightToLeft(wanted), fmt::format("\"{}\"", text)};
}

// Empty for a label that reads well.
std::string FlawOf(Label& label) {
  // Reports one flaw per label, and missing glyphs come first. The layout is the fitted one, as
  // the player sees it.
  const TextLayout& layout = label.Fitted();
  const std::u32string& characters = layout.Text().characters;
  if (!layout.Missing().empty()) return "has no glyph for " + EncodeUtf8(layout.Missing());
  if (std::any_of(characters.begin(), characters.end(), IsUnshapedArabic)) {
    return "shows Arabic that is not shaped";
  }
  return label.Overflows() ? "overflows its box" : "";
}

// What a clip hides is there to be scrolled to.
bool IsOffScreen(const Button& button, const Look& look) {
  constexpr float kLeeway = 2;  // pixels
  const Ref<Canvas> canvas = button.node->GetAbove<Canvas>();
  if (!canvas || look.clip) return false;
  const Camera& camera = *canvas->GetCamera();
  // Negative edges grow the rectangle: a screen from 0 to 100 accepts points from -2 to 102.
  const Rect screen = Edges{-kLeeway, -kLeeway, -kLeeway, -kLeeway}.Inside(camera.PixelRect());
  const Rect world = Apply(button.node->WorldMatrix(), Box::AreaOf(*button.node));
  // Both opposite corners must lie on the screen, so a button that is partly outside counts as off
  // it too.
  return !screen.Contains(camera.WorldToScreen(WithZ(world.min, 0))) ||
         !screen.Contains(camera.WorldToScreen(WithZ(world.max, 0)));
}

// Gathers every flaw before it answers, so that one failed walk lists them all. Labels and buttons
// that are not running or are fully transparent are passed over.
Finding IsTidy(Player& player, Line&) {
  const Node& root = player.Game().Root();
  List<std::string> flaws;
  for (const Ref<Label>& label : root.GetAllBelow<Label>()) {
    // The label's own alpha and the tint multiply, so either one at 0 hides it.
    if (!label->IsRunning() || label->color.a * LookOf(*label->node).tint.a <= 0) continue;
    if (const std::string flaw = FlawOf(*label); !flaw.empty()) {
      flaws.Add(fmt::format("{} (\"{}\") {}", label->node->Path(), label->Text(), flaw));
    }
  }
  for (const Ref<Button>& button : root.GetAllBelow<Button>()) {
    const Look look = LookOf(*button->node);
    if (button->IsRunning() && look.tint.a > 0 && IsOffScreen(*button, look)) {
      flaws.Add(button->node->Path() + " is off the screen");
    }
  }
  return {flaws.empty(), flaws.empty() ? "nothing untidy" : Join(flaws, "; ")};
}

}  // namespace

void AddInterfaceWords(Vocabulary& words) {
  words.conditions["text"] = ShowsText;
  words.conditions["tidy"] = IsTidy;
}

}  // namespace lab
