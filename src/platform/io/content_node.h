#pragma once

#include "platform/io/content.h"

// What a `Content` points at. Only the loader and `Content` itself include this.
struct ContentNode {
  enum class Kind { Empty, Scalar, List, Map };

  Kind kind = Kind::Empty;
  std::string_view file;
  int line = 1;
  std::string text;
  std::vector<Content> items;
  std::vector<Content::Entry> entries;
  const ContentNode* key = nullptr;
};
