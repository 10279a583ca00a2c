#pragma once

#include <string>

// A camp's way from the buggy into the field, and back.
namespace VYR2 {

class SimpleBaseCampController;

// Whether the player touches the buggy or rides it.
bool buggyIsAtHand();
// Why no camp can be placed here and now; empty if one can.
std::string objectionToCamp();
void placeCamp();
// Sets one down at the player, with no item spent and no file saved.
void addCampAtPlayer();
void loadCamp(SimpleBaseCampController& camp);

}  // namespace VYR2
