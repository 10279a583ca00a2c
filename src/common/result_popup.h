#pragma once

#include "platform/scene/component.h"

// A popup that shows what was made or upgraded. Its clip opens it whenever it is shown; `closeResult` starts
// the clip's closing, at whose end the clip's "Closed" event switches the popup off. While it closes it still
// stands over the screen, so what lies below cannot be tapped; its own buttons are kept safe by their rules.
class ResultPopup : public Component {
 public:
  void awake() override;
};

// Plays the closing of a popup that is shown.
void closeResult(Object& popup);

// Shows an object afresh, so that its effect or its opening plays again, even if it is showing.
void replay(Object& object);
