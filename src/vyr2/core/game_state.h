#pragma once

#include <string>

#include "platform/io/enum_names.h"

namespace VYR2 {

// The one input gate. Only `Main` lets the player act and the survival clocks run; whatever opens
// sets its own value and puts the earlier one back when it closes.
NAMED_ENUM(GameState, Main, MenuOpen, TutorialOpen, MapOpen, MapPinWindowOpen, SpaceShip, Message, Event,
           GameOver, AreaChange, DialogOpen, SimpleBaseCamp, WarpWindowOpen, DeviceStartUp, Ending);

// The facility that the ship scene shows. `Storage` is the chest.
NAMED_ENUM(SpaceShipMode, Upgrade, Processing, Storage, Repair, SelectBuddy);

NAMED_ENUM(Buddy, None, Gilbert, Yelena, Anik);

// `Ending{}` means that none has been reached.
NAMED_ENUM(Ending, End1 = 1, End2, End3, End4, End5, End6);

// The speakers of the story.
NAMED_ENUM(CharacterList, Boss, HaroldEilers, TakashiHirayama, KirDaniilovichValov, DennisBrinkman,
           Headteacher, Teacher, AtsushiTakahashi, GilbertLeyland, YelenaPetrenko, Anik, AllTrainee = 100,
           None, None_Noise, Anik_Noise, Announce, Who, Monster, Monochiri);

struct CharacterData {
  CharacterList characterList = CharacterList::None;
  std::string name, name_en;
  std::string fullName, fullName_en;
  std::string desc, desc_en;
  std::string imagePath;
};

}  // namespace VYR2
