#pragma once

#include "platform/scene/scene.h"

class Button;
class Image;
class Label;
class ScrollView;

// A line of a list; each template fills in the parts that it has.
class ListRow : public Component {
 public:
  Ref<Label> text, count;
  Ref<Image> icon;
  Ref<Button> button;
};

// A column of copies of one template.
struct RowList {
  Template row;
  Ref<Object> content;
  Ref<ScrollView> scrollView;  // optional

  // Drops all rows, and scrolls to the top.
  void clear() const;
  template <class Row = ListRow>
  Row& add() const {
    return *row.instantiateUnder(*content).template get<Row>();
  }
};
