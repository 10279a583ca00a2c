/*
 * Answers questions about area numbers and exits without holding any state.
 */
#include "vyr2/core/area_list.h"

namespace VYR2 {

// Only the first number of each region is tested, from the highest down, so the order matters:
// IceArea3 fails every test down to VolcanoArea1 and passes at IceArea1. MonsterVillage is
// numbered among the underground areas and has to be picked out first.
AreaKind kindOf(AreaList area) {
  if (area == AreaList::MonsterVillage) return AreaKind::Green;
  if (area >= AreaList::UnderGroundArea1) return AreaKind::UnderGround;
  if (area >= AreaList::RuinArea1) return AreaKind::Ruin;
  if (area >= AreaList::DesertArea1) return AreaKind::Desert;
  if (area >= AreaList::VolcanoArea1) return AreaKind::Volcano;
  if (area >= AreaList::IceArea1) return AreaKind::Ice;
  if (area >= AreaList::PoisonBArea1) return AreaKind::PoisonB;
  if (area >= AreaList::PoisonAArea1) return AreaKind::PoisonA;
  if (area >= AreaList::GreenArea1) return AreaKind::Green;
  return AreaKind::Normal;
}

bool isNearShip(AreaList area) {
  return area == AreaList::BaseCamp || area == AreaList::NormalArea1 || area == AreaList::NormalArea11 ||
         area == AreaList::RuinArea1;
}

// None is its own opposite.
Exit opposite(Exit exit) {
  switch (exit) {
    case Exit::Left:
      return Exit::Right;
    case Exit::Right:
      return Exit::Left;
    case Exit::Back:
      return Exit::Front;
    case Exit::Front:
      return Exit::Back;
    default:
      return Exit::None;
  }
}

}  // namespace VYR2
