#include "vyr2/story/row_list.h"

#include "platform/ui/scroll_view.h"

namespace VYR2 {

void RowList::clear() const {
  // They live to the end of the step, and would keep their places in the column until then.
  for (Object* child : content->children()) child->setActive(false);
  content->destroyChildren();
  if (scrollView) scrollView->scrollToTop();
}

}  // namespace VYR2
