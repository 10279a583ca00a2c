/*
 * Starts the sting's animation on each swoop and turns back 0.7 seconds later; the exposed
 * "Attack" call deals the damage.
 */
#include "vyr2/actors/species/manta_controller.h"

namespace VYR2 {
namespace {

constexpr float stingHeight = 1.3f;
constexpr float stingSeconds = 0.7f;

}  // namespace

MantaController::MantaController() : SwoopingSpecies({}, stingHeight) {
  expose("Attack", [this] { strike(); });
}

void MantaController::startAttack() {
  animator().setTrigger("attack");
  after(stingSeconds, [this] { state = State::Back; });
}

}  // namespace VYR2
