#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

// The first component of its type is kept across scene loads; a later copy destroys its object.
template <class T>
void keepSingleInstance(T& component) {
  static Ref<T> _instance;
  if (_instance && _instance.get() != &component) return component.object().destroy();
  _instance = component;
  component.object().keepAcrossLoads();
}

}  // namespace VYR2
