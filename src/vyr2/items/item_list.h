#pragma once

#include "platform/io/enum_names.h"

namespace VYR2 {

// The kinds of item. Save files hold these numbers. The last three are no kinds but outcomes:
// `None` no free bag slot, `None2` too heavy, `None3` a dig that gave nothing.
NAMED_ENUM(ItemList, BatteryPackL, BatteryPackM, BatteryPackS, EnergyStoneL, EnergyStoneM, EnergyStoneS,
           Hoshikusa, Mine, SpaceFood, Yarn, Itai, BlueDrink = 13, RedDrink, Gun, Knife, Stone, Pickel = 21,
           Drone, Device, HighEnergy, Shell, InsectSpray, LavaStone, BigBattery, RedStone, BlueStone,
           YellowLiquid, Potion, MedicalHerbs, SmallBaseCamp, SilverLiquidJerry, SilverLiquid, RecordCopy,
           MonsterRecord, RepairSpaceShip = 9000, None3 = 9997, None2, None);

// Only `Normal` kinds take bag slots.
NAMED_ENUM(ItemCategory, Normal, Weapon, Tool);

inline bool isItemKind(ItemList value) { return value < ItemList::RepairSpaceShip && isValidEnum(value); }

}  // namespace VYR2
