/*
 * Turns numbers into enum values, counts an enum's values and picks one at random.
 */
#pragma once

#include "platform/core/random.h"
#include "platform/io/enum_names.h"

struct EnumCommon {
  // Unchecked.
  template <class T>
  static T GetEnum(int num) {
    return static_cast<T>(num);
  }

  template <NamedEnum T>
  static int GetLength() {
    return static_cast<int>(enumValues<T>().size());
  }

  template <NamedEnum T>
  static T Random() {
    // The leading `::` is needed, as this function's name hides the platform's.
    return enumValues<T>()[::Random::range(0, GetLength<T>())];
  }
};
