#pragma once

namespace VYR1 {

// "tanmatuWindow": the crew record, the own terminal and the reward window.
void buildTerminals();

}  // namespace VYR1
