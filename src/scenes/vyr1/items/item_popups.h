#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

class itembtn;
class itemlistpopbtn;

// The popup of a tapped cell and all that it opens: the two questions, the alert and the drone window.
Ref<itemlistpopbtn> buildItemPopups(Object& canvas, itembtn& menu);

}  // namespace VYR1
