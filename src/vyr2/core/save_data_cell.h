#pragma once

#include "vyr2/core/save_data_manager.h"

class Button;
class Image;
class Label;

namespace VYR2 {

// One slot in the title's load window or in the save window.
struct SaveDataCell {
  SaveDataManager::DataKind dataKind = SaveDataManager::DataKind::Auto;
  Ref<Object> noData, data;
  Ref<Image> buddy;
  Ref<Label> areaText, timeText, nextText;
  // Left to the window that holds the cell.
  Ref<Button> selectButton;

  // Shows the slot as it is now; false if it is empty.
  bool refresh() const;
};

}  // namespace VYR2
