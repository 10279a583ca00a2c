#pragma once

#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class Button : public Control {
 public:
  Action onClick, onDown, onHold, onUp;

  // Its look, all optional: `face` shows `selectedPicture` while it is pressed or `selected`, and else
  // `normalPicture`. While it is not interactable the whole button is faint.
  Ref<Image> face;
  Ref<Label> title;
  Picture normalPicture, selectedPicture;
  bool selected = false;

  bool down() const { return down_; }
  // Called before each drawing.
  void refreshLook();

  bool tappable() const override { return true; }
  void pointerDown(Vec2 at) override;
  void pointerHeld(Vec2 at) override;
  void pointerUp() override;
  void click() override;
  void onDisable() override { down_ = false; }

 private:
  bool down_ = false;
  bool faint_ = false;
};
