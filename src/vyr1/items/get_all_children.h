#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace VYR1::GetAllChildren {

inline void GetChildren(const Object& obj, std::vector<Object*>& list) {
  for (Object* child : obj.children()) {
    list.push_back(child);
    GetChildren(*child, list);
  }
}

// Every descendant, each before its own children.
inline std::vector<Object*> GetAll(const Object& obj) {
  std::vector<Object*> list;
  GetChildren(obj, list);
  return list;
}

}  // namespace VYR1::GetAllChildren
