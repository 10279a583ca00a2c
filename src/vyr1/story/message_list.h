#pragma once

#include <string>
#include <vector>

#include "common/language.h"

namespace VYR1 {

using Lines = std::vector<std::string>;

// In the current language.
Lines linesOf(const std::vector<Text>& texts);

// The sets that the story itself picks. The numbers are saved, in the record log.
namespace MessageSet {
constexpr int arrival = 1, kirFirst = 2, kirSecond = 3, dennisSecond = 4, escape = 5, carryOn = 6,
              mapComplete = 7, goHome = 8, remain = 9, cold = 11, heat = 12, ruins = 13, dennisTaken = 20,
              kirTaken = 21, dennisFirst = 27, bothFound = 28;
}

// The numbered message sets of content/vyr1/messages.yaml.
struct MessageList {
  // Empty for an unknown number.
  static Lines lines(int messageNumber);
  // The same, for a set that is about to be shown: the record log will enter this number.
  static Lines getMessageList(int messageNumber);
};

}  // namespace VYR1
