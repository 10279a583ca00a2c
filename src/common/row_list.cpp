#include "common/row_list.h"

#include "platform/ui/scroll_view.h"

void RowList::clear() const {
  // They live to the end of the step, and would keep their places in the column until then.
  for (Object* child : content->children()) child->setActive(false);
  content->destroyChildren();
  if (scrollView) scrollView->scrollToTop();
}
