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
void loadCamp(SimpleBaseCampController& camp);

}  // namespace VYR2
