#pragma once

#include "platform/io/enum_names.h"

namespace VYR2 {

// The goals. Their numbers are saved.
NAMED_ENUM(ClearConditionList, BatteryLevel2 = 1, BatteryLevel4, BatteryLevelMax, LifeLevel2, LifeLevel4,
           LifeLevelMax, KnifeLevel2, KnifeLevelMax, KillEnemy5, KillEnemy10, KillEnemy20, KillEnemy50,
           KillEnemy80, KillEnemy100, CompletenessMap10, CompletenessMap30, CompletenessMap50,
           CompletenessMap70, CompletenessMap100, AllItemProceccing, FindAnik, GetSpaceShipItem1,
           GetSpaceShipItem2, VisitUnderGround, EscapePlanet, SetSimpleBaseCamp, MoveSimpleBaseCamp,
           RideBuggy, upgradeBuggy, CreatePotion, CreateBlueDrink, CreateRedDrink, CreateInsectSpray,
           CollectStone10, CollectStone30, CollectStone50, CollectStone80, CollectStone100, KillOctopusBig);

}  // namespace VYR2
