#pragma once

#include "platform/render/graphic.h"
#include "platform/render/text_layout.h"

// Text wrapped into its object's box. Text that does not fit is set smaller, down to 14 px.
// A box of width 0 never wraps, and one of height 0 never shrinks.
class Label : public Graphic {
 public:
  enum class Vertical { Top, Middle, Bottom };

  std::string text;
  TextStyle style;
  Vertical vertical = Vertical::Middle;
  // For a typewriter: how many characters show, tags aside; negative for all.
  int visibleCharacters = -1;

  // As it would be drawn.
  const TextBlock& block() const;
  bool overflows() const;

  void draw(Painter& painter, const DrawState& state) const override;

 private:
  struct Inputs {
    std::string text;
    TextStyle style;
    Vec2 box;
    Color color;
    int visible = -1;

    bool operator==(const Inputs&) const = default;
  };

  mutable std::optional<Inputs> laidOut_;
  mutable TextBlock block_;
};
