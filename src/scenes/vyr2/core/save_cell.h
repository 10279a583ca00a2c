#pragma once

#include "vyr2/core/save_data_cell.h"

namespace VYR2 {

// A slot's row, 760 x 120. Its button, "SelectAuto", "SelectData1" or "SelectData2", reads "Load".
SaveDataCell buildSaveCell(Object& parent, SaveDataManager::DataKind kind, Vec2 at);

}  // namespace VYR2
