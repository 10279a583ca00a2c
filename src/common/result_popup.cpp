#include "common/result_popup.h"

#include "platform/motion/animator.h"

void ResultPopup::awake() {
  expose("Closed", [this] { object().setActive(false); });
}

void closeResult(Object& popup) {
  // A trigger set while hidden would close the popup as soon as it opens again.
  if (popup.activeSelf()) popup.get<Animator>()->setTrigger("close");
}

void replay(Object& object) {
  object.setActive(false);
  object.setActive(true);
}
