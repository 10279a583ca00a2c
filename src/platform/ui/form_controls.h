#pragma once

#include "platform/ui/button.h"

class Toggle : public Control {
 public:
  // Hears every change, also one made by code.
  Action onChange;
  Ref<Object> mark;

  bool isOn() const { return on_; }
  void setOn(bool on);

  bool tappable() const override { return true; }
  void click() override { setOn(!on_); }

 private:
  bool on_ = false;
};

class Dropdown : public Control {
 public:
  std::vector<std::string> options;
  Action onChange;
  Ref<Label> caption;
  // Builds and shows the list, whose rows call `setValue`.
  std::function<void(Dropdown&)> openList;

  int value() const { return value_; }
  void setValue(int index);

  bool tappable() const override { return true; }
  void click() override;
  void update() override;

 private:
  int value_ = 0;
};

// Takes typing from a tap on it until Return or a tap elsewhere.
class InputField : public Control {
 public:
  std::string text;
  int maxCharacters = 24;
  Action onChange, onEndEdit;
  Ref<Label> label;

  bool focused() const { return focused_; }

  bool tappable() const override { return true; }
  void click() override { focused_ = true; }
  void update() override;
  void onDisable() override { focused_ = false; }

 private:
  void takeTyping();

  bool focused_ = false;
};
