#pragma once

#include "platform/scene/object.h"

class Button;
class Label;

namespace VYR2 {

class DialogWindow;
enum class Buddy;

// The ship's panel on which the player chooses who comes along.
class BuddyController : public Component {
 public:
  struct Row {
    Buddy buddy{};
    Ref<Label> nameText, descText;
    Ref<Button> selectButton;
    Ref<Object> followObject;  // shown while this buddy follows
  };

  std::vector<Row> rows;
  Ref<DialogWindow> dialog;
  Color defaultTextColor = Color::hex("#619da8");
  Color followTextColor = Color::hex("#de7cbf");

  void GilbertSelect();
  void YelenaSelect();
  void AnikSelect();
  // Refreshes all rows.
  void Setting();
  // Sends what only Anik could carry to the chest.
  static void MoveItem();

  void start() override { Setting(); }

 private:
  void refresh(const Row& row) const;
  void ask(Buddy pressed);
  void follow(Buddy buddy);
};

}  // namespace VYR2
