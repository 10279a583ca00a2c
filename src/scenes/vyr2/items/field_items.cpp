#include "scenes/vyr2/items/field_items.h"

#include "platform/io/content.h"
#include "platform/scene/shape.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/items/item_look.h"
#include "vyr2/actors/sorting_order.h"
#include "vyr2/items/item.h"
#include "vyr2/items/vein.h"

namespace VYR2 {
namespace {

constexpr int roadVeinOrder = -20, sideVeinOrder = -30;
// It reaches below the item too, for one that a flying creature has dropped.
constexpr Vec2 itemReach{1.2f, 5};
// A finger lands about where the eye saw it, which the following camera has moved since: one that lands
// up to a finger's breadth beside its reach means it too, and the walk ends on it.
constexpr Vec2 itemTouch{itemReach.x + 2 * 0.9f, itemReach.y};

Content veinEntry(const std::string& vein) {
  return Content::load("content/vyr2/veins.yaml")[vein].allowKeys({"picture", "drops"});
}

void addVein(Object& object, Object& picture, const std::string& name, Vein::Kind kind) {
  Ref<Vein> vein = object.add<Vein>();
  vein->kind = kind;
  vein->drops = veinDrops(name);
  vein->picture = picture;
  addFigure(picture, veinEntry(name)["picture"].as<std::string>(), "vyr2/items/vein",
            kind == Vein::Kind::road ? roadVeinOrder : sideVeinOrder);
  vein->buttonAnimation = addPickaxeButton(object, tr("採掘", "Dig"), bind(vein, &Vein::PickelButtonDown),
                                           bind(vein, &Vein::PickelButtonUp));
}

}  // namespace

Template itemTemplate(ItemList kind) {
  return {std::string(enumName(kind)), [kind](Object& object) {
            object.tag = "item";
            object.add<Sprite>(iconOf(kind), SortingOrder::drop);
            object.add<Animator>("vyr2/items/pick_up");
            object.add<Shape>(itemReach);
            object.add<Shape>(itemTouch)->contacts = false;
            object.add<Item>()->itemList = kind;
          }};
}

std::vector<Drop> dropTable(const Content& percents) {
  std::vector<Drop> drops;
  for (const auto& [name, percent] : percents.entries()) {
    const ItemList kind = percent.key().as<ItemList>();
    drops.push_back({itemTemplate(kind), percent.as<int>(), kind});
  }
  return drops;
}

std::vector<Drop> veinDrops(const std::string& vein) { return dropTable(veinEntry(vein)["drops"]); }

Template roadVeinTemplate(const std::string& vein) {
  return {vein, [vein](Object& object) {
            addVein(object, object, vein, Vein::Kind::road);
            object.get<Vein>()->addReach();
          }};
}

Object& buildSideVein(Object& point, const std::string& vein) {
  // Set back from the path, and so a little higher and smaller.
  Object& picture = point.addChild("Picture", {0, 0.2f});
  picture.localScale = {0.9f, 0.9f};
  addVein(point, picture, vein, Vein::Kind::side);
  picture.tint.a = 0;
  return picture;
}

}  // namespace VYR2
