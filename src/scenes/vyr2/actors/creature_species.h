#pragma once

namespace VYR2 {

class EnemyController;

// Gives a built creature what only its kind has: a species component, an attack effect, extra parts.
void addSpecies(EnemyController& creature);

}  // namespace VYR2
