#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/render/picture.h"
#include "platform/render/sprite.h"
#include "platform/scene/shape.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"
#include "platform/ui/pointer.h"
#include "vyr2/actors/arena.h"
#include "vyr2/actors/sprite_animation.h"
#include "vyr2/core/next_area.h"
#include "vyr2/items/item_log.h"

// A trail's arrow lies clear of whoever comes in by it, of the buggy's buttons and of the HUD, and is drawn
// over them.
namespace VYR2 {
namespace {

using enum AreaList;
using G = GameManager;

// Closer than this, a finger cannot tell two things apart.
constexpr float slack = 6;

Rect grown(const Rect& box, float by) { return {box.x - by, box.y - by, box.w + 2 * by, box.h + 2 * by}; }

Object& arrowTo(AreaList neighbour) {
  return *Scene::find("To" + std::string(enumName(neighbour)))->findChild("Arrow");
}

Rect boxOf(const Harness& game, const Object& object) {
  return onScreen(game, object.get<Shape>()->bounds());
}

bool onTheScreen(const VisibleControl& control) {
  const Ref<Canvas> canvas = control.object->getInParents<Canvas>();
  return canvas && !canvas->inWorld;
}

// The box and the height through which its picture bobs.
Rect withBob(const Object& arrow, const Rect& box) {
  const float bob = arrow.findChild("Picture")->get<SpriteAnimation>()->moveRange * pixelsPerUnit;
  return {box.x, box.y - bob, box.w, box.h + 2 * bob};
}

// The lowest of the HUD's top band: its controls, and the pick-up log with every line shown.
float hudBottom(Arena& game) {
  for (const ItemList find : {ItemList::Mine, ItemList::Yarn, ItemList::Shell, ItemList::Stone})
    ItemLog::SetLogItem(find);
  game.wait(30);
  float bottom = 0;
  for (const VisibleControl& control : game.look().controls) {
    if (onTheScreen(control) && control.box.y < Screen::height / 2)
      bottom = std::max(bottom, control.box.max().y);
  }
  for (const ItemLogData& line : Scene::find<ItemLog>()->logDatas) {
    const Object& strip = *line.bar->findChild("strip");
    if (strip.active() && ::Placement::of(strip))
      bottom = std::max(bottom, onScreen(strip, strip.rect()).max().y);
  }
  return bottom;
}

// The camera carries an arrow only sideways, so an up arrow that lies below the HUD's top band here lies
// below it wherever it passes: under the weapon tab at the right end and the pick-up log at the left.
void expectBelowTheHud(Arena& game, const Rect& reach) {
  const float bottom = hudBottom(game);
  EXPECT_GT(bottom, 0) << "no HUD was found";
  EXPECT_GE(reach.y, bottom + slack) << "the arrow reaches the HUD";
}

// One who has just come in stands off the arrow; one about to leave stands on it.
void expectArrowClear(Arena& game, AreaList neighbour, bool arriving) {
  game.wait(60);
  Object& arrow = arrowTo(neighbour);
  const Rect box = boxOf(game, arrow), reach = withBob(arrow, box);
  if (arrow.tag == arrowTag(Exit::Back)) expectBelowTheHud(game, reach);
  const Object& mover = G::playerIsRiding() ? G::targetBuggy->object() : game.player().object();
  if (arriving) {
    EXPECT_FALSE(grown(box, slack).overlaps(boxOf(game, mover))) << "the arrow lies on " << mover.name;
  }
  for (const VisibleControl& control : game.look().controls)
    EXPECT_FALSE(grown(reach, slack).overlaps(control.box)) << "the arrow lies under " << control.name;
  EXPECT_EQ(Pointer::at({box.centre().x, Screen::height - box.centre().y}).tag, arrow.tag);
}

int orderOf(const Ref<Animator>& figure) { return figure->object().get<Sprite>()->sortingOrder; }

TEST(ExitArrows, StandClearOfWhoeverComesInTheRideButtonsAndTheHud) {
  const struct {
    AreaList from, to;
    bool ride;
  } trips[] = {{NormalArea1, NormalArea8, true},
               {NormalArea2, NormalArea5, true},
               {PoisonAArea2, PoisonAArea3, false}};
  for (const auto& [from, to, ride] : trips) {
    SCOPED_TRACE(enumName(to));
    Arena game;
    game.enterEmpty(from, planOf(from).xOfCell(planOf(from).exitTo(to)->cell) + 4);
    if (ride) {
      game.fetchBuggy();
      game.board();
    }
    ASSERT_TRUE(game.goTo(to));
    game.clearCreatures();
    expectArrowClear(game, from, true);
    if (!ride) continue;
    // and while he rides onto the trail to go back
    ASSERT_TRUE(game.walkTo(game.plan().xOfCell(game.plan().exitTo(from)->cell)));
    expectArrowClear(game, from, false);
  }
}

TEST(ExitArrows, AreDrawnOverTheBuggyAndCreaturesOnTheTrail) {
  Arena game;
  const float trail = planOf(NormalArea5).xOfCell(76);
  game.enterEmpty(NormalArea5, trail + 2);
  const Ref<EnemyController> creature = game.meet(EnemyKind::uneune, -2);
  game.fetchBuggy();
  const int arrow = arrowTo(NormalArea2).findChild("Picture")->get<Sprite>()->sortingOrder;
  EXPECT_GT(arrow, orderOf(game.player().animator));
  EXPECT_GT(arrow, orderOf(G::targetBuggy->animator));
  EXPECT_GT(arrow, orderOf(creature->animator));
}

}  // namespace
}  // namespace VYR2
