#pragma once

#include "platform/io/enum_names.h"

namespace VYR2 {

// Saves hold these numbers, and a region is a range of them: never reorder.
NAMED_ENUM(AreaList, BaseCamp, NormalArea1, NormalArea2, NormalArea3, NormalArea4, NormalArea5, NormalArea6,
           NormalArea7, NormalArea8, NormalArea9, NormalArea10, NormalArea11, NormalArea12, NormalArea13,
           NormalArea14, NormalArea15, GreenArea1, GreenArea2, GreenArea3, GreenArea4, GreenArea5, GreenArea6,
           GreenArea7, PoisonAArea1, PoisonAArea2, PoisonAArea3, PoisonAArea4, PoisonAArea5, PoisonAArea6,
           PoisonAArea7, PoisonAArea8, PoisonBArea1, PoisonBArea2, PoisonBArea3, PoisonBArea4, PoisonBArea5,
           PoisonBArea6, PoisonBArea7, PoisonBArea8, IceArea1, IceArea2, IceArea3, IceArea4, IceArea5,
           IceArea6, IceArea7, VolcanoArea1, VolcanoArea2, VolcanoArea3, VolcanoArea4, VolcanoArea5,
           VolcanoArea6, VolcanoArea7, VolcanoArea8, VolcanoArea9, DesertArea1, DesertArea2, DesertArea3,
           DesertArea4, DesertArea5, DesertArea6, DesertArea7, DesertArea8, DesertArea9, DesertArea10,
           DesertArea11, RuinArea1, RuinArea2, RuinArea3, UnderGroundArea1, UnderGroundArea2,
           UnderGroundArea3, MonsterVillage, UnderGroundBossArea);

// An area's region, which gives it its background.
NAMED_ENUM(AreaKind, Normal, Green, PoisonA, PoisonB, Ice, Volcano, Desert, Ruin, UnderGround);

// The side by which an area is left or entered.
NAMED_ENUM(Exit, None, Left, Right, Back, Front);

NAMED_ENUM(AreaTemperature, Normal, Cool, Snow, Snowstorm, LittleHot, hot);

AreaKind kindOf(AreaList area);
// The stretch in which Gilbert may follow while Yelena is alone at the ship. Red flags mark its exits.
bool isNearShip(AreaList area);
Exit opposite(Exit exit);
inline bool isSide(Exit exit) { return exit == Exit::Left || exit == Exit::Right; }

}  // namespace VYR2
