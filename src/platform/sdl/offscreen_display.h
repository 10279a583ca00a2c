#pragma once

#include <filesystem>
#include <memory>

// Draws the screen into memory, as a window of that size would show it.
class OffscreenDisplay {
 public:
  OffscreenDisplay(int width, int height);
  ~OffscreenDisplay();

  void draw();
  // What was drawn last, as a PNG file.
  void save(const std::filesystem::path& file) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
