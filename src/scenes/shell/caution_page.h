#pragma once

#include "platform/scene/object.h"

constexpr Color cautionBackground = Color::hex("#0b0d1c");

// One page of content/shell/cautions.yaml, on a new child of `parent`.
Object& buildCautionPage(Object& parent, std::string_view name, bool english);
