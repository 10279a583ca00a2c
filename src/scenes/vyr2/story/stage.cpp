/*
 * Turns content entries into objects on the stage. addProps goes through a group and gives its
 * parent one `AreaLoad` with the rules for showing the props; addProp builds a single prop, enters
 * it in the cast, adds its look, gun and event, and calls addProps again for nested ones. The cast
 * lives in the event manager and is shared by the whole stage, so names must be unique among props
 * at every depth. References are resolved at once, which makes the order of the entries matter.
 */
#include "scenes/vyr2/story/stage.h"

#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/actors/shots.h"
#include "vyr2/actors/scripted_shooters.h"
#include "vyr2/actors/sorting_order.h"
#include "vyr2/core/area_load.h"
#include "vyr2/story/event_point.h"
#include "vyr2/story/script_book.h"
#include "vyr2/story/stage_hand.h"

namespace VYR2 {
namespace {

// The colour in the drawings that `trim` replaces. A picture without it is not changed by a trim.
constexpr const char* drawnTrim = "#f08a4b";
constexpr Vec2 viewMiddle{0, Scenery::soilDepth};
constexpr Vec2 muzzle{0.85f, 1.05f};
constexpr Vec2 chest{0.8f, 1};
constexpr float triggerHeight = 8, markerRoom = 0.9f;

// Starts a figure in a state of its own each time that it is switched on.
class HeldPose : public Component {
 public:
  explicit HeldPose(std::string state) : state_(std::move(state)) {}

  // Needs an animator on the same object, so a pose is only for props with clips, and addLook adds
  // it after the figure.
  void onEnable() override { object().get<Animator>()->play(state_); }

 private:
  std::string state_;
};

void addLandscape(Object& set, const Content& name) {
  const Region& region = Region::named(name.as<std::string>());
  // One child holds all the layers, so the landscape is placed and hidden with its prop.
  Object& view = set.addChild("View", viewMiddle);
  Scenery::addBackdrop(view, region);
  Scenery::addNearLayer(view, region, set.name);
  Scenery::addGround(view, region, set.name);
  Scenery::addForeground(view, region, set.name);
  Scenery::addMotes(view, region);
}

void addLook(Object& object, const Content& prop) {
  // Animated props default to the order of the crew and still ones to 0. The shadow goes one
  // below, but a backdrop ignores this default and falls back to the sky.
  const int order = prop.get("order", prop.has("clips") ? SortingOrder::crew : 0);
  if (prop.has("landscape")) addLandscape(object, prop["landscape"]);
  if (prop.has("backdrop"))
    addSprite(object, "Backdrop", prop.get("backdrop", ""), viewMiddle, prop.get("order", Sorting::sky));
  if (prop.get("shadow", false)) addSprite(object, "Shadow", "actors/shadow", {}, order - 1);
  // Without a picture, `trim`, `clips` and `pose` have no effect.
  if (!prop.has("picture")) return;

  Picture picture = prop.get("picture", "");
  if (prop.has("trim")) picture = picture.recoloured({{drawnTrim, prop.get("trim", "")}});
  if (prop.has("clips")) {
    addFigure(object, picture, prop.get("clips", ""), order);
  } else {
    object.add<Sprite>(picture, order);
  }
  if (prop.has("pose")) object.add<HeldPose>(prop.get("pose", ""));
}

// Later entries win, so a prop is first put back to its plain state.
void addShowRules(AreaLoad& load, Object& object, const Content& prop) {
  // A prop with `shownIf` starts hidden unless `hidden` says otherwise. `alsoShownIf` alone does
  // not hide it.
  const bool hidden = prop.get("hidden", prop.has("shownIf"));
  object.setActive(!hidden);
  load.objectActiveDataList.push_back({{}, object, !hidden});
  // The order is the precedence: either of the first two can show the prop, and `hiddenIf` comes
  // last, so it wins over both.
  for (const auto& [key, active] : {std::pair{"shownIf", true}, {"alsoShownIf", true}, {"hiddenIf", false}}) {
    if (prop.has(key)) load.objectActiveDataList.push_back({readConditions(prop.items(key)), object, active});
  }
}

void addTapTarget(EventPoint& point, Vec2 size) {
  // The point knows its target by name.
  Object& target = point.object().addChild(point.object().name);
  target.tag = EventPoint::tapTag;
  // The area includes the marker above the figure, so that can be tapped as well. For a size of 1
  // by 2 it is 2.9 high, centred at 1.45, with the marker at 2.45.
  const float height = size.y + markerRoom;
  const Ref<Shape> shape = target.add<Shape>(Vec2{size.x, height}, Vec2{0, height / 2});
  shape->tappable = true;
  // For taps only. Walking into reach is the business of the shape on the point's own object.
  shape->contacts = false;

  const Ref<TapMarker> marker = target.add<TapMarker>();
  marker->point = point;
  marker->mark = target.addChild("Marker", {0, size.y + markerRoom / 2});
  // Keeps the marker from being mirrored along with a figure that faces left.
  marker->mark->setTurnedInWorld(false);
  addFigure(*marker->mark, "vyr2/story/marker", "story/bob", Sorting::signs);
}

Object& rigPart(Object& figure, const Content& id) {
  const Ref<Object> part = figure.findChild(id.as<std::string>());
  if (!part) id.fail("the figure has no such part");
  return *part;
}

}  // namespace

void Stage::addProps(Object& parent, const std::vector<Content::Entry>& props) {
  // Ends the recursion at props without children and spares them an empty `AreaLoad`.
  if (props.empty()) return;
  const Ref<AreaLoad> load = parent.add<AreaLoad>();
  for (const auto& [name, prop] : props) {
    // Checked here because `cast` would silently replace the earlier object.
    if (manager_->cast.contains(name)) prop.fail("the cast already has a \"" + name + "\"");
    // The prop is built in full, nested props included, before its rules can switch it off.
    addShowRules(*load, addProp(parent, name, prop), prop);
  }
}

Object& Stage::addProp(Object& parent, const std::string& name, const Content& prop) {
  prop.allowKeys({"x",       "y",           "left",     "scale", "tint",  "alpha",  "landscape", "backdrop",
                  "picture", "trim",        "clips",    "pose",  "order", "shadow", "part",      "hidden",
                  "shownIf", "alsoShownIf", "hiddenIf", "event", "gun",   "target", "props"});
  // A `part` is an existing piece of the parent figure, so nothing is created and `x` and `y` are
  // not read. The lines below still set its turn, scale and tint, to the defaults if the entry has
  // none.
  Object& object = prop.has("part") ? rigPart(parent, prop["part"])
                                    : parent.addChild(name, {prop.get("x", 0.f), prop.get("y", 0.f)});
  object.turned = prop.get("left", false);
  object.localScale = Vec2{1, 1} * prop.get("scale", 1.f);
  object.tint = prop.get("tint", Color{}).withAlpha(prop.get("alpha", 1.f));
  // Cast before the gun, the event and the nested props, so that those can already refer to it.
  cast(name, object);
  addLook(object, prop);
  if (prop.get("target", false)) object.add<Shape>(chest);
  if (prop.has("gun")) addGun(object, prop["gun"]);
  if (prop.has("event")) addEventPoint(object, prop["event"]);
  addProps(object, prop.entries("props"));
  return object;
}

Ref<EventPoint> Stage::addEventPoint(Object& object, const Content& event) {
  event.allowKeys({"script", "if", "autosave", "onArrival", "contact", "tap", "reach"});
  const Ref<EventPoint> point = object.add<EventPoint>();
  // Assigns only the conditions, which are a base of the point, and leaves its other fields alone.
  static_cast<EventConditions&>(*point) = readConditions(event.items("if"));
  point->eventManager = manager_;
  point->setEventDataList = book_.script(event["script"]).eventDataList;
  point->autoSaveFlag = event.get("autosave", false);
  point->playOnAwake = event.get("onArrival", false);
  // With neither key there is no trigger shape, and the point is left to `onArrival` or to a call
  // from code.
  if (!event.has("contact") && !event.has("tap")) return point;

  point->mode = event.has("tap") ? EventPoint::Mode::Tap : EventPoint::Mode::Contact;
  // If both keys are present, `tap` wins and `contact` is not read. A tap also needs `reach`, the
  // width within which it counts, while its own size describes the figure.
  const float width = event[event.has("tap") ? "reach" : "contact"].as<float>();
  // Raised by half its height, so that it stands on the object's origin.
  object.add<Shape>(Vec2{width, triggerHeight}, Vec2{0, triggerHeight / 2});
  if (event.has("tap")) addTapTarget(*point, event["tap"].as<Vec2>());
  return point;
}

// Anik's clips fire at the player or at the guard, Atsushi's at a figure of the crew.
void Stage::addGun(Object& figure, const Content& gun) {
  gun.allowKeys({"guard", "crew"});
  // Generic, as the two shooters are separate types with the same two fields. It returns the
  // shooter, so that the caller can set the target that differs.
  const auto arm = [&](auto shooter) {
    shooter->bullet = eventBulletTemplate();
    shooter->gunPosition = figure.addChild("Muzzle", muzzle);
    return shooter;
  };
  // `guard` takes precedence. Without it the entry must have `crew`, and either name must already
  // be in the cast.
  if (gun.has("guard")) {
    arm(figure.add<Anik>())->whiteNonHead = member(gun["guard"]);
    return;
  }
  const Ref<Atsushi> atsushi = arm(figure.add<Atsushi>());
  atsushi->attackTarget = member(gun["crew"]);
  atsushi->hitEffect_energyBullet = bulletHitTemplate();
}

// Overwrites an entry of the same name without notice.
void Stage::cast(const std::string& name, Object& object) { manager_->cast[name] = object; }

Object& Stage::member(const Content& name) const {
  const auto found = manager_->cast.find(name.as<std::string>());
  // The failure is reported at the entry that holds the name. The usual cause is order: the object
  // comes later in the file.
  if (found == manager_->cast.end()) name.fail("nothing of that name has been built yet");
  return *found->second;
}

}  // namespace VYR2
