#pragma once

#include "lab/player.h"

// A player who knows nothing of a room but what the hint hand shows.
namespace lab {

// Copies the next gesture of the hand. Says whether there was one.
bool FollowHand(Player& player);
// Asks for a hint and follows it, if the game is in a state for that.
void TryOneHint(Player& player);
// Plays the running level to its end, and throws if the hints do not lead there.
void FollowHints(Player& player);

// A hint may lead into a close-up that is shut, or out of one whose work is over. Why the hint
// being shown, or the lead into or out of a close-up (`isDetour`), is a fault instead: it leads
// away from the open close-up in which its own step is done, or it shows a step in a close-up that
// does not hold it; either way the step's task names the wrong zone. Empty if it is not.
std::string WhyHintIsAstray(bool isDetour);

List<std::string> LevelNames(const PlayerOptions& options);

}  // namespace lab
