/*
 * Takes gathered items from a queue into the bag and reports each outcome in a sliding line.
 * itemstring queues an entry, and update hands the oldest to handle once a slot is free, so
 * entries wait while the row is full. handle tests the bag's limits and goes on to accept or
 * refuse, and both show their line through showLine, which is what occupies the slot. From there
 * slide carries the slot through its modes until it is free again.
 */
#include "vyr1/items/item_log.h"

#include <algorithm>

#include "common/language.h"
#include "common/save_data.h"
#include "common/sound_players.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "vyr1/items/action_button.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/item_point.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/items/story_calls.h"

namespace VYR1 {
namespace {

constexpr int slideFrames = 7;
constexpr float slideStep = itemlog::reach / slideFrames;
constexpr float showSeconds = 2;
constexpr int blueJellyMessages = 25, redJellyMessages = 26;
constexpr float itemFontSize = 16, messageFontSize = 12;
// Below this a line can no longer be read, so a text that still takes two lines is left at it.
constexpr float smallestFontSize = 8;

void takeBody() {
  // Recorded first, so that the body counts as taken even in a scene that has no terminal or
  // record.
  checkItem::recordTaken("shitai");
  const Ref<Object> terminal = Scene::find("tanmatsu");
  const std::optional<ItemId> record = recordFoundIn(Scene::name());
  if (!terminal || !record) return;
  itemlog::itemstring(*record, terminal);
  checkItem::recordTaken(terminal->name);
}

void dropAtFeet(const itemdata& record) {
  const Ref<Object> player = Scene::find("character");
  if (!player) return;
  Template::load(item::templatePath(record)).instantiate(player->position() - Vec3{0, item::belowPlayer});
}

// A text longer than its slot is set smaller rather than wrapped: a second line would fall below the slot.
void fitOnOneLine(Label& label) {
  const float room = label.object().size.x;
  const float width = layOutText(label.text, label.style, 0).size.x;
  if (room <= 0 || width <= room) return;
  // Scales by the overflow: a text 200 wide at size 16 in a slot of 160 becomes 12.8. Widths need
  // not shrink exactly in proportion, so the loop below takes off further quarters until the text
  // fits or reaches the smallest size.
  label.style.fontSize = std::max(smallestFontSize, label.style.fontSize * room / width);
  while (label.style.fontSize > smallestFontSize && layOutText(label.text, label.style, room).lines > 1)
    label.style.fontSize = std::max(smallestFontSize, label.style.fontSize - 0.25f);
}

void showLine(itemlog::Slot& slot, std::string text, float fontSize, Picture icon, Color tint) {
  slot.logmode = itemlog::Mode::SlidingIn;
  slot.logbase->setActive(true);
  slot.logtext->text = std::move(text);
  // Set anew for each line, since fitOnOneLine may have left the slot's label smaller.
  slot.logtext->style.fontSize = fontSize;
  fitOnOneLine(*slot.logtext);
  slot.logimage->picture = icon;
  slot.logimage->color = tint;
}

}  // namespace

void itemlog::itemstring(ItemId id, Ref<Object> source) {
  if (std::ranges::count(List, source, &Entry::source) == 0) List.push_back({id, source});
}

void itemlog::update() {
  const auto free = std::ranges::find(slots, Mode::Free, &Slot::logmode);
  // Slots move only in frames that take no entry, so a filled queue holds the row still until it
  // is empty or no slot is free.
  if (List.empty() || free == slots.end()) {
    for (Slot& slot : slots) slide(slot);
    return;
  }
  // Copied, because pop_front destroys the element while handle still needs it.
  const Entry head = List.front();
  List.pop_front();
  handle(head, *free);
}

void itemlog::handle(const Entry& entry, Slot& slot) {
  // Tested before itemlist::of, which is then only asked for valid ids.
  if (!isValidEnum(entry.id)) return showMessage(slot, tr("もう何も無いようだ", "No more nothing"));
  const itemdata& record = itemlist::of(entry.id);
  // Only materials are limited; weapons and tools always pass. When both limits are reached, the
  // weight is the one reported.
  if (record.isMaterial() && itemlist::piecesThatFit(record) == 0) {
    refuse(entry, slot, tr("アイテム重量がいっぱいです", "Bag weight is full"));
  } else if (record.isMaterial() && !itemlist::bagHasCellFor(record)) {
    refuse(entry, slot, tr("アイテム枠がいっぱいです", "Item type of bag is full"));
  } else {
    accept(entry, slot);
  }
}

void itemlog::accept(const Entry& entry, Slot& slot) {
  // Lives until the function returns, so it spans the mark on the item point, the change of the
  // bag and the body's record.
  const SaveData::Together oneSave;
  // Read before itemupdate, which may fill the last cell: with 9 of 10 kinds held, a new jelly
  // still counts as having had room.
  const bool hadFreeCell = itemlist::bagKinds() < mainstatus::MAXInventory;
  setSE::SE(setSE::Item);
  showLine(slot, itemlist::of(entry.id).name, itemFontSize, itemlist::icon(entry.id), c2);
  if (entry.source) {
    // The name is needed here, so this comes before the source is destroyed.
    if (entry.source->name.find("item") != std::string::npos) itempoint::markTaken(entry.source->name);
    entry.source->destroy();
  }
  Inventory::itemupdate(entry.id, Inventory::Change::Add);
  if (entry.id == ItemId::Body) takeBody();
  if (hadFreeCell) tellOfJelly(entry.id);
}

// A refused pick-up stays where it lies; a dug item survives only while the player still digs.
void itemlog::refuse(const Entry& entry, Slot& slot, std::string reason) {
  showMessage(slot, std::move(reason));
  if (btnScript::isPickel && !entry.source) dropAtFeet(itemlist::of(entry.id));
}

// A notice already in the log is not shown again beside it: a refused item that is queued again and again,
// or several refused at once, would fill the row with it.
void itemlog::showMessage(Slot& slot, std::string text) {
  const auto saysIt = [&](const Slot& other) {
    return other.logmode != Mode::Free && other.logtext->text == text;
  };
  // The slot has not been touched yet, so it stays free for the next entry.
  if (std::ranges::any_of(slots, saysIt)) return;
  showLine(slot, std::move(text), messageFontSize, refusalIcon, c1);
}

void itemlog::tellOfJelly(ItemId id) {
  if (id != ItemId::BlueJelly && id != ItemId::RedJelly) return;
  // The first jelly of either kind uses up the flag. Other items have returned above and leave it
  // alone.
  if (!std::exchange(ColdHotItemflag, false)) return;
  if (id == ItemId::BlueJelly) return tellStory(STORYKEY::firstGetBluejelly, blueJellyMessages);
  tellStory(STORYKEY::firstGetRedjelly, redJellyMessages);
}

// One step a frame: seven steps carry the slot in by reach, it shows for two seconds, and seven
// steps carry it back. Free and showing slots do not move.
void itemlog::slide(Slot& slot) {
  if (slot.logmode != Mode::SlidingIn && slot.logmode != Mode::SlidingOut) return;
  const bool arriving = slot.logmode == Mode::SlidingIn;
  slot.logbase->localPosition.x += arriving ? -slideStep : slideStep;
  if (++slot.logcun < slideFrames) return;
  slot.logcun = 0;
  slot.logmode = arriving ? Mode::Showing : Mode::Free;
  slot.logbase->setActive(arriving);
  // The timer keeps a reference to the slot, so slots must not be resized while a line is showing.
  if (arriving) after(showSeconds, [&slot] { slot.logmode = Mode::SlidingOut; });
}

}  // namespace VYR1
