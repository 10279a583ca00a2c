/*
 * Equips a player who is already built, with his character in place, since the muzzles hang on it.
 * One table of weapons drives both halves: buildPlayerCombat makes a reach from each entry, and
 * buildWeaponTab makes a button from each in the same order. The radar and the tab each return a
 * controller that the player keeps. During play RadarPlace moves the radar's banner clear of other
 * marks.
 */
#include "scenes/vyr2/actors/player_combat.h"

#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "platform/ui/placement.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr2/actors/field_marks.h"
#include "scenes/vyr2/actors/shots.h"
#include "scenes/vyr2/core/hud.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "scenes/vyr2/core/main_scene.h"
#include "scenes/vyr2/items/item_look.h"
#include "vyr2/actors/player_attack_range.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/actors/sorting_order.h"
#include "vyr2/actors/weapon_manager.h"
#include "vyr2/actors/weapon_tab.h"
#include "vyr2/actors/yelena_controller.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {
namespace {

struct Weapon {
  WeaponList kind;
  Vec2 reach;  // to each side, and above the ground line
  Vec2 muzzle;
  // Points to the function that makes the template, which lets the table be constexpr. addReach
  // calls it.
  Template (*effect)();
};

constexpr Weapon weapons[] = {{WeaponList::Knife, {2, 2.5f}, {}, slashTemplate},
                              {WeaponList::Gun, {8, 6}, {0.85f, 0.14f}, bulletTemplate},
                              {WeaponList::Stone, {6, 6}, {0.5f, 0.4f}, stoneTemplate}};

Ref<PlayerAttackRange> addReach(PlayerController& player, const Weapon& weapon) {
  const std::string name(enumName(weapon.kind));
  // Goes from the soil up to the reach's height: the gun's box is 16 wide and 6 + feetDepth high.
  const Rect box = Rect::between({-weapon.reach.x, -AreaPlan::feetDepth}, weapon.reach);
  Object& object = player.object().addChild(name + "Reach");
  object.add<Shape>(box.size(), box.centre());
  const Ref<PlayerAttackRange> reach = object.add<PlayerAttackRange>();
  reach->weaponList = weapon.kind;
  reach->effect = weapon.effect();
  reach->effectPosition = player.character->addChild(name + "Muzzle");
  // Set as a world position from the player's origin, though the muzzle is a child of the
  // character. It starts at the table's offset and from then on goes where the character goes.
  reach->effectPosition->setPosition(player.object().position() + weapon.muzzle);
  return reach;
}

// Over the player's head, lifted over the field's buttons and creatures' marks that it would lie on there.
class RadarPlace : public Component {
 public:
  explicit RadarPlace(Object& banner) : banner_(banner) {}

  void awake() override { lowest_ = object().localPosition.y; }
  void update() override {
    constexpr int lifts = 4;
    constexpr float gap = 6;  // pixels
    // The boxes are in screen pixels but the canvas is placed in world units, so a lift has to be
    // converted, and the rate changes with the camera's view.
    const float unitsPerPixel = Camera::main()->view().h / Screen::height;
    // Starting from the lowest place in each update lets the banner come down again once the marks
    // below are gone.
    object().localPosition.y = lowest_;
    const std::vector<Rect> others = fieldMarksOnScreen(object());
    // A lift may carry the banner into another mark, so the test is repeated from its new place,
    // up to 4 times.
    for (int i = 0; i < lifts; ++i) {
      const auto placement = ::Placement::of(*banner_);
      if (!placement) return;
      const Rect box = placement->toScreen(banner_->rect());
      // Starts below the box, so that with nothing in the way the test after the loop ends the
      // search without a lift.
      float top = box.y - gap;
      for (const Rect& other : others) {
        if (other.overlaps(Rect{box.x, box.y - gap, box.w, box.h + 2 * gap}))
          top = std::max(top, other.max().y);
      }
      if (top < box.y) return;
      // With the box's lower edge at 300 and a mark's top at 320, the banner rises by 320 + 6 -
      // 300 = 26 pixels to 326. On the next turn that mark's top is below the box and causes no
      // further lift.
      object().localPosition.y += (top + gap - box.y) * unitsPerPixel;
    }
  }

 private:
  Ref<Object> banner_;
  float lowest_ = 0;
};

Ref<YelenaController> addRadar(Object& player) {
  constexpr int slots = 3;
  constexpr Vec2 size{260, 52};
  Object& canvas = ui::worldCanvas(player, "YelenaRadar", {0, 3}, SortingOrder::overhead);
  // Half the banner's width, turned from pixels into units, is the margin needed to keep its ends
  // in view.
  keepInView(canvas, size.x / 2 / pixelsPerUnit);
  canvas.add<RadarPlace>(ui::banner(canvas, "Banner", {.size = size}));
  Object& row = ui::node(canvas, "Drops", {.size = {200, 44}});
  // Yelena's portrait and three drops take 4 * 44 + 3 * 4 = 188 of the row's 200 pixels.
  row.add<Layout>(Layout::Kind::Row, 4)->centred = true;
  ui::image(row, "Yelena", "portraits/yelena", {.size = {44, 44}});
  const Ref<YelenaController> radar = canvas.add<YelenaController>();
  for (int i = 0; i < slots; ++i) radar->itemImages.push_back(ui::image(row, "Drop", {}, {.size = {44, 44}}));
  canvas.setActive(false);
  return radar;
}

WeaponStatus addWeaponButton(Object& tab, WeaponList weapon, Vec2 at) {
  // The cast relies on a weapon having the same value in WeaponList as its item has in ItemList,
  // so the two enums must change together.
  const Picture icon = ItemManager::GetItemDataBase(static_cast<ItemList>(weapon)).itemSprite;
  WeaponStatus status{
      weapon, ui::button(tab, std::string(enumName(weapon)) + "Button", {.at = at, .size = {120, 72}}), icon};
  Object& button = status.button->object();
  const bool counted = weapon == WeaponList::Stone;
  // The stone's icon moves left to make room for its count: the icon runs from -52 to 4 and the
  // label from 4 to 56, inside a button that reaches 60 to each side.
  ui::image(button, "Icon", icon, {{counted ? -24.f : 0, 0}, {56, 56}});
  if (counted)
    status.countText = ui::label(button, {.at = {30, 0}, .size = {52, 40}, .fontSize = 22, .bold = true});
  return status;
}

Ref<WeaponManager> buildWeaponTab() {
  // The tab opens toward its own +x. Its rail is mirrored, so that it comes out of the right edge.
  Object& canvas = ui::canvas("WeaponCanvas", ui::depth::hud);
  hideWhileAScenePlays(canvas);
  // Far enough below the minimap that the open handle, which slides under it, is not taken for it.
  Object& rail = ui::node(canvas, "Rail", {.at = {569, 141}});
  Object& tab = ui::node(rail, "WeaponTab");
  // Turning the tab as well cancels the mirroring for what is in it, so icons and text face the
  // right way while the tab's place along the rail stays mirrored.
  rail.turned = tab.turned = true;
  const Ref<WeaponManager> manager = tab.add<WeaponManager>();
  const Ref<Button> handle = ui::button(
      tab, "WeaponTabHandle", {.at = {-weaponHandleInset, 0}, .size = {weaponHandleSide, weaponHandleSide}},
      bind(tab.add<WeaponTab>(), &WeaponTab::OpenButton));
  manager->selectedIcon = ui::image(handle->object(), "Icon", {}, {.size = {54, 54}});
  // Open, they end 24 px inside the right edge.
  Vec2 at{62, 0};
  for (const Weapon& weapon : weapons) {
    manager->weaponStatus.push_back(addWeaponButton(tab, weapon.kind, at));
    // Buttons 72 high at steps of 76 leave 4 pixels between them, at y 0, -76 and -152.
    at.y -= 76;
  }
  return manager;
}

}  // namespace

void buildPlayerCombat(MainScene& scene) {
  PlayerController& player = *scene.player;
  Object& object = player.object();
  for (const Weapon& weapon : weapons) player.playerAttackRanges.push_back(addReach(player, weapon));
  player.emptyObject =
      addSprite(object, "Empty", "effects/empty", {0, 1.05f}, SortingOrder::overhead)->object();
  player.emptyObject->setActive(false);
  player.eyeEffect = addEffect(object, "Stare", "stare", {0, 1.9f});
  player.sprayEffect = addEffect(object, "Spray", "spray", {});
  player.hitEffect_energyBullet = bulletHitTemplate();
  player.yelenaController = addRadar(object);
  player.weaponManager = buildWeaponTab();
}

}  // namespace VYR2
