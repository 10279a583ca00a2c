#pragma once

namespace VYR2 {

void buildPickUpLog();

}  // namespace VYR2
