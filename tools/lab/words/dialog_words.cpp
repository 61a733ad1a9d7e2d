// The word that asks the dialog hub what is open.
#include "game/shell/hub/ui_manager.h"
#include "lab/vocabulary.h"

namespace lab {
namespace {

using game::shell::DialogIDs;
using game::shell::UIManager;

// The name is checked before the game is asked for, so a misspelt one fails with a suggestion. The
// open dialogs are listed even if the condition holds, as `not dialog` needs them for its message.
Finding IsDialogOpen(Player& player, Line& line) {
  const std::string name = line.Word();
  const auto id = ParseEnum<DialogIDs>(name);
  if (!id) throw Fault("no dialog " + name + DidYouMean(name, TableOf<DialogIDs>().names));
  player.Game();
  List<std::string> open;
  for (const DialogIDs each : UIManager::instance->openedDialogs) open.Add(NameOf(each));
  return {UIManager::instance->IsOpen(*id), "open: " + Join(open, ", ")};
}

}  // namespace

void AddDialogWords(Vocabulary& words) { words.conditions["dialog"] = IsDialogOpen; }

}  // namespace lab
