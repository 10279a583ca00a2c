#pragma once

#include "platform/scene/object.h"

// The first component of its type becomes `T::instance` and is kept across scene loads; a later copy
// destroys its object.
template <class T>
void keepSingleInstance(T& component) {
  if (!T::instance) T::instance = component;
  if (T::instance.get() != &component) return component.object().destroy();
  component.object().keepAcrossLoads();
}
