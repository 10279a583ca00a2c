#pragma once

#include "platform/scene/scene.h"

class Label;

class closeBtn : public Component {
 public:
  void close() { object().setActive(false); }
};

class notmultitap : public Component {
 public:
  void start() override;
};

// Each showing of its object lasts `life` seconds.
class selfActiveFalse : public Component {
 public:
  float life = 2;

  void start() override { _time = life; }
  void update() override;

 private:
  float _time = 0;
};

// Hands the alpha of its own graphic down to those of its direct children.
class setChildAlpha : public Component {
 public:
  void update() override;
};

// Pulses its object's label quickly.
class textfade : public Component {
 public:
  void update() override;

 private:
  bool flag = false;
};

// Pulses the label of the child "Text" slowly.
class titleButtons : public Component {
 public:
  float speed = 0.01f;
  float fadenum = 0.3f;

  void start() override;
  void update() override;

 private:
  Ref<Label> text;
  bool falling = true;
};

// Swings its object around the place where it starts.
class MoveSprite : public Component {
 public:
  enum class Type { UpDown = 0, Side = 1 };

  Type type = Type::UpDown;
  float speed = 0.01f, height = 0.5f, width = 0.5f, sespeed = 0.005f;

  void start() override;
  void update() override;

 private:
  float swing(float value, float centre, float reach);

  Vec2 initPos;
  int muki = 1;
};

// Shows a copy of `effect` for a second wherever the pointer is pressed.
class TouchEffect : public Component {
 public:
  Template effect;

  void update() override;
};

// Turns a held button into repeated presses. It takes over the handlers of its object's `Button`.
class LongPressButton : public Component {
 public:
  Action _event;   // a press, and each repeat
  Action _event2;  // the release
  float _longPressTime = 1;
  float _invokeInterval = 0.1f;

  void PressDown();
  void PressUp();
  void Click();

  void awake() override;
  void update() override;
  void onDisable() override { PressUp(); }

 private:
  float _waitTime = 0;
  bool _isPressing = false;
  bool _isInvokedEvent = false;
};
