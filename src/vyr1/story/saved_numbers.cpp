/*
 * Reads the list from the save store at each call and keeps no copy, so the constant objects can
 * be shared freely and see each other's additions at once.
 */
#include "vyr1/story/saved_numbers.h"

#include <algorithm>

#include "common/save_data.h"

namespace VYR1 {

std::vector<int> SavedNumbers::all() const { return SaveData::GetList<int>(KeyHelper::getKey(key)); }

bool SavedNumbers::has(int number) const { return std::ranges::count(all(), number) > 0; }

bool SavedNumbers::add(int number) const {
  if (has(number)) return false;
  std::vector<int> numbers = all();
  numbers.push_back(number);
  SaveData::SetList(KeyHelper::getKey(key), numbers);
  SaveData::Save();
  return true;
}

}  // namespace VYR1
