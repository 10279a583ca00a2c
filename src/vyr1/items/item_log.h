#pragma once

#include <deque>

#include "platform/scene/object.h"
#include "vyr1/items/item_table.h"

class Image;
class Label;

namespace VYR1 {

// The one road by which a gathered item enters the bag. It takes one queued item a frame, accepts or
// refuses it, and shows the outcome in a slot that slides in from the edge of the screen.
class itemlog : public Component {
 public:
  enum class Mode { Free = 0, SlidingIn = 1, Showing = 2, SlidingOut = 3 };
  struct Slot {
    Ref<Object> logbase;
    Ref<Label> logtext;
    Ref<Image> logimage;
    Mode logmode = Mode::Free;
    int logcun = 0;
  };
  struct Entry {
    ItemId id;
    Ref<Object> source;
  };

  // How far a slot slides in, in pixels.
  static constexpr float reach = 3.5f * pixelsPerUnit;

  // It outlives scenes.
  static inline std::deque<Entry> List;

  // Does nothing while an entry of the same source waits; "no source" counts as one source.
  static void itemstring(ItemId id, Ref<Object> source);

  std::vector<Slot> slots;
  Picture refusalIcon;
  Color c1, c2;  // of refusals, and of item lines

  void update() override;

 private:
  void handle(const Entry& entry, Slot& slot);
  void accept(const Entry& entry, Slot& slot);
  void refuse(const Entry& entry, Slot& slot, std::string reason);
  void showMessage(Slot& slot, std::string text);
  void tellOfJelly(ItemId id);
  void slide(Slot& slot);

  // At most one jelly story is raised in a visit.
  bool ColdHotItemflag = true;
};

}  // namespace VYR1
