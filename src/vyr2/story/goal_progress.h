#pragma once

#include "vyr2/story/goal_data_base.h"

namespace VYR2 {

// The subtitle, followed by the live counter of a goal that has one.
std::string SetGoalSubTitle(const GoalDataBase& goalData);

}  // namespace VYR2
