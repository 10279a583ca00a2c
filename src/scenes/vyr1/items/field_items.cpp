/*
 * Places what can be gathered in a field, chosen by a code: pick-ups, finds, veins, a body and a
 * terminal. placeGatherable turns the standing position into one on the soil or one where an item
 * lies, and picks the builder. Pick-ups and one-shot veins are given to an itempoint as templates,
 * while the rest are built at once. Most codes are rows of a YAML file, and two are fixed in the
 * code.
 */
#include "scenes/vyr1/items/field_items.h"

#include "common/language.h"
#include "platform/io/content.h"
#include "platform/motion/animator.h"
#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/world/field_parts.h"
#include "vyr1/items/action_button.h"
#include "vyr1/items/item_point.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/items/vein.h"
#include "vyr1/world/buggy.h"

namespace VYR1 {
namespace {

// Sorting orders.
constexpr int groundOrder = Sorting::decals + 5, pickUpOrder = groundOrder + 2,
              buttonOrder = Sorting::signs + 2;
// Veins stand on the near side of the path, in front of the buggy but behind the walker: behind the buggy a
// small one was hidden whole, under the Dig that it offered.
constexpr int veinOrder = Order::buggy + 2;
// How far the soil lies below a standing player's position.
constexpr float soilDepth = 0.9f;
constexpr Vec2 pickUpReach{1.2f, 2}, actionReach{3, 3};
constexpr float buttonHeight = 3.15f, buttonRow = 1.5f;
constexpr float pickUpScale = 0.72f;

// Each call loads the file again. A new section has to be added to these keys before it can be
// read.
Content gathering() {
  return Content::load("content/vyr1/gathering.yaml").allowKeys({"pickUps", "finds", "veins"});
}

void buildPickUp(Object& object, ItemId id) {
  // The object lies item::belowPlayer under the standing position and the soil lies soilDepth
  // under it, so the difference is the soil as seen from the object. If belowPlayer were 0.5, the
  // shadow would be at -0.4. The reach is raised by belowPlayer, back to the height of the player.
  const float ground = item::belowPlayer - soilDepth;
  object.add<Shape>(pickUpReach, Vec2{0, item::belowPlayer});
  object.add<item>()->itemID = id;
  addSprite(object, "Shadow", "actors/shadow", {0, ground}, pickUpOrder - 1)->object().localScale = {0.6f,
                                                                                                     0.8f};
  addSprite(object, "Glow", "effects/pick_up_glow", {}, pickUpOrder - 1);
  addSprite(object, "Icon", itemlist::icon(id), {}, pickUpOrder)->object().localScale = {pickUpScale,
                                                                                         pickUpScale};
  object.add<Animator>("vyr1/pick_up");
}

// The buggy's own buttons show at the same height, so beside it an action button moves up a row.
class ClearOfBuggy : public Component {
 public:
  void update() override {
    float& y = object().localPosition.y;
    // Each update covers 0.3 of the way that is left, so the button glides: from 3.15 towards 4.65
    // it moves to 3.6, then to 3.915.
    y = mix(y, buttonHeight + (buggy::batteryuseflag ? buttonRow : 0), 0.3f);
  }
};

// Both parts are returned, since each caller binds the button to other methods of the rules.
struct ActionButton {
  Ref<btnScript> rules;
  Ref<Button> button;
};

// `owner` stands on the soil.
ActionButton buildActionButton(Object& owner, const std::string& name, const std::string& text,
                               Picture glyph) {
  Object& reach = owner.addChild("btnCanvas");
  // Raised by half its height, the reach begins at the soil and ends at 3, just under the button
  // at 3.15.
  reach.add<Shape>(actionReach, Vec2{0, actionReach.y / 2});
  const Ref<btnScript> rules = reach.add<btnScript>();
  Object& canvas = ui::worldCanvas(reach, "Canvas", {0, buttonHeight}, buttonOrder);
  // This sits on the canvas and not on `reach`, so the button rises while the area that offers it
  // stays.
  canvas.add<ClearOfBuggy>();
  rules->ani = canvas.add<Animator>("vyr1/action_button");
  return {rules, ui::button(ui::node(canvas, "btn"), name, {.size = {164, 76}, .text = text, .icon = glyph})};
}

void buildVein(Object& object, const Content& row) {
  row.allowKeys({"name", "picture", "kind", "digs", "drops"});
  object.tag = "koumyaku";
  const Ref<koumyaku> vein = object.add<koumyaku>();
  vein->kind = row["kind"].as<koumyaku::Kind>();
  vein->maxhori = row["digs"].as<int>();
  // The key of an entry is the item and its value the percentage; `percent` carries both.
  for (const auto& [name, percent] : row["drops"].entries()) {
    vein->getitem.push_back({percent.key().as<ItemId>(), percent.as<int>()});
  }
  if (vein->kind == koumyaku::Kind::Renewable) addSprite(object, "Stump", "veins/stump", {}, veinOrder - 1);
  vein->_image = object.addChild("koumyakuImage");
  addFigure(*vein->_image, row["picture"].as<std::string>(), "vyr1/vein", veinOrder);

  const auto [rules, button] =
      buildActionButton(object, "pickelBtnDown", tr("掘る", "Dig"), "ui/hud_glyphs#tools");
  rules->vein = vein;
  // The vein and its rules refer to each other. The vein holds the object with the reach and not
  // just the canvas inside it, so hiding that object takes both away.
  vein->_btnCanvas = rules->object();
  button->onHold = bind(rules, &btnScript::pickelBtnDown);
  button->onUp = bind(rules, &btnScript::pickelBtnUp);
}

Object& placePoint(const std::string& tag, Vec2 at, Template made) {
  Object& object = Scene::create("itempoint_" + tag, at);
  const Ref<itempoint> point = object.add<itempoint>();
  point->itemtag = tag;
  point->itemObj = std::move(made);
  return object;
}

Object& placeVein(const Content& row, const std::string& tag, Vec2 soil) {
  // The row is captured by value, because the builder may run after this call has returned.
  const Template vein{row["name"].as<std::string>(), [row](Object& object) { buildVein(object, row); }};
  // A one-shot vein is left to an itempoint, which gets the tag. Other kinds are built now, on an
  // object that has the tag as its name.
  if (row["kind"].as<koumyaku::Kind>() == koumyaku::Kind::OneShot) return placePoint(tag, soil, vein);
  Object& object = Scene::create(tag, soil);
  vein.builder(object);
  return object;
}

Object& createOnceAGame(std::string_view name, Vec2 at) {
  Object& object = Scene::create(std::string(name), at);
  object.add<checkItem>();
  return object;
}

Object& placeBody(Vec2 soil) {
  Object& body = createOnceAGame("shitai", soil);
  addSprite(body, "Picture", "vyr1/fallen_crew", {}, groundOrder);
  const auto [rules, button] =
      buildActionButton(body, "getItaiBtnDown", tr("回収", "Collect"), "ui/glyphs#bag");
  button->onDown = bind(rules, &btnScript::getItaiBtnDown);
  button->onUp = bind(rules, &btnScript::getItaiBtnUp);
  return body;
}

// Only a picture: it is taken with the body beside it.
Object& placeCrewTerminal(Vec2 soil) {
  Object& terminal = createOnceAGame("tanmatsu", soil + Vec2{0, 0.22f});
  addSprite(terminal, "Glow", "effects/pick_up_glow", {}, pickUpOrder - 1);
  addSprite(terminal, "Picture", "items/terminal", {}, pickUpOrder)->object().localScale = {0.55f, 0.55f};
  terminal.add<Animator>("vyr1/pick_up");
  return terminal;
}

}  // namespace

Template pickUpTemplate(ItemId id) {
  return {std::string(enumName(id)), [id](Object& object) { buildPickUp(object, id); }};
}

// Publishes a template for each ItemId. Code that loads one must form the path in the same way and
// run after this.
void publishPickUps() {
  for (const ItemId id : enumValues<ItemId>())
    pickUpTemplate(id).publish(item::templatePath(itemlist::of(id)));
}

bool isGatherable(std::string_view code) {
  const Content codes = gathering();
  // The last two codes have no row in the YAML. A code that is added to placeGatherable must be
  // added here too.
  return codes["pickUps"].has(code) || codes["finds"].has(code) || codes["veins"].has(code) ||
         code == "shitai" || code == "tanmatsu";
}

Object& placeGatherable(std::string_view code, const std::string& tag, Vec2 standing) {
  const Content codes = gathering();
  // With `standing` at y 2 the soil is at 1.1.
  const Vec2 soil = standing - Vec2{0, soilDepth}, lying = standing - Vec2{0, item::belowPlayer};
  if (code == "shitai") return placeBody(soil);
  if (code == "tanmatsu") return placeCrewTerminal(soil);
  if (codes["veins"].has(code)) return placeVein(codes["veins"][code], tag, soil);
  if (codes["pickUps"].has(code))
    return placePoint(tag, lying, pickUpTemplate(codes["pickUps"][code].as<ItemId>()));
  // Any code that is left over ends here, so the caller must pass one that isGatherable accepts.
  // The object is named by its code, and the tag is not used.
  Object& find = createOnceAGame(code, lying);
  buildPickUp(find, codes["finds"][code].as<ItemId>());
  return find;
}

}  // namespace VYR1
