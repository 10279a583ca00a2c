#pragma once

#include <string>

#include "common/save_store.h"
#include "platform/core/clock.h"
#include "platform/scene/object.h"

// Settings that both episodes share for the life of the process, and a few run values of episode 1.
// Each owner loads and saves its own. As a component it records that the app has been played.
class SystemScript : public Component {
 public:
  enum class GameVersion { VYR1 = 0, VYR2 = 1 };
  enum Language { Japanese = 0, English = 1 };

  static constexpr float maxVolume = 10;
  static constexpr float defaultVolume = 5;

  static inline int language = Japanese;
  static constexpr Vec2 pos{9, -3};
  static constexpr Vec2 pos_buggy{9, -2.3f};
  static constexpr const char* muki = "右";
  static inline float koukaTime_cold = 60;
  static inline bool koukaFlag_cold = false;
  static inline float koukaTime_hot = 60;
  static inline bool koukaFlag_hot = false;
  static inline bool warpflag = false;
  static inline bool woobloodflag = false;
  static inline float woobloodtime = 60;
  static inline float musicVolume = 0;
  static inline float seVolume = 0;
  static constexpr DateTime starttime{2091, 2, 24};
  static inline int continuecount = 3;
  static inline GameVersion gameVersion = GameVersion::VYR1;
  static inline std::string& saveDataCompanyName = SaveDataBase::filePrefix;
  static constexpr const char* now_CompanyName = "Brelko";

  // Both volumes, from and to the episode-1 store, which holds the app's settings.
  static void loadVolumes();
  static void saveVolumes();
  static void loadLanguage();

  void start() override;
};
