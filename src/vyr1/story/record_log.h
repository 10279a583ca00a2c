#pragma once

#include <string>
#include <vector>

// The message sets that have been shown, each once, with the day of the story on which it came.
namespace VYR1::RecordLog {

struct Entry {
  int messageSet = 0;
  std::string date;  // as the current language writes it
};

// The story's calendar starts with the first entry, and then keeps pace with the device's.
void add(int messageSet);
std::vector<Entry> entries();

}  // namespace VYR1::RecordLog
