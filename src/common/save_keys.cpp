/*
 * Turns enum members into key texts and resets one family of keys at a time in episode 1's store.
 * Each reset walks its whole enum, removes the keys that its filter does not keep, and saves once
 * at the end. Entries that belong to no member of that enum stay, so the families can be reset
 * apart.
 */
#include "common/save_keys.h"

#include <algorithm>

#include "common/save_data.h"

namespace {

constexpr KEY keptByEveryNewGame[] = {KEY::setLanguage,  KEY::clearEnding,        KEY::initMusicVolume,
                                      KEY::initSeVolume, KEY::firstCheckLanguage, KEY::firstPlaying,
                                      KEY::infoCheck};

// A member in neither list is removed by both resets of `KEY`, so a new one starts afresh unless
// it is listed.
constexpr KEY takenOver[] = {KEY::itemlist,        KEY::batteryLevel,   KEY::hpLevel,
                             KEY::tutorialVisible, KEY::getlist,        KEY::initPlayTime,
                             KEY::initDeadCount,   KEY::initKnifeLevel, KEY::endingKind};

bool isSetting(KEY key) { return std::ranges::count(keptByEveryNewGame, key) > 0; }
bool isTakenOver(KEY key) { return std::ranges::count(takenOver, key) > 0; }

std::string inCapitals(std::string_view name) {
  std::string text(name);
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return text;
}

template <class Key>
void removeKeys(std::string (*keyText)(Key), bool (*isKept)(Key) = nullptr) {
  for (const Key key : enumValues<Key>()) {
    if (!isKept || !isKept(key)) VYR1::SaveData::Remove(keyText(key));
  }
  VYR1::SaveData::Save();
}

}  // namespace

// hpLevel gives KEY_HPLEVEL; infoCheck alone has a text that does not follow from its name.
std::string KeyHelper::getKey(KEY key) {
  return key == KEY::infoCheck ? "KEY_VYR2INFO" : "KEY_" + inCapitals(enumName(key));
}

void KeyHelper::keyInitialize() { removeKeys(getKey, isSetting); }

void KeyHelper::keyInitializeToContinue() {
  // The key type cannot be deduced from a lambda, so it is named here.
  removeKeys<KEY>(getKey, [](KEY key) { return isSetting(key) || isTakenOver(key); });
}

std::string StoryKeyHelper::getKey(STORYKEY key) { return "STORYKEY_" + inCapitals(enumName(key)); }
void StoryKeyHelper::keyInitialize() { removeKeys(getKey); }

std::string GoalKeyHelper::getKey(GOALKEY key) { return inCapitals(enumName(key)); }
void GoalKeyHelper::keyInitialize() { removeKeys(getKey); }
