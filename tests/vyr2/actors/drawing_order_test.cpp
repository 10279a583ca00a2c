#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "vyr2/actors/arena.h"
#include "vyr2/actors/species/snails_controller.h"
#include "vyr2/items/item.h"

namespace VYR2 {
namespace {

int orderOf(const Object& figure) { return figure.get<Sprite>()->sortingOrder; }
int orderOf(const Ref<Animator>& figure) { return orderOf(figure->object()); }

// What stands in front: the player before the creatures he fights, the crew and what lies on the ground
// before a buggy parked on them, and a creature clinging to him before him.
TEST(DrawingOrder, HidesNoOneBehindWhatStandsBesideThem) {
  Arena game;
  game.enterEmpty(AreaList::BaseCamp);
  game.fetchBuggy();
  const int buggy = orderOf(Arena::buggy().animator);
  for (const char* crew : {"gilbertAtShip", "yelenaAtShip"}) {
    const Ref<Object> member = Scene::find(crew);
    ASSERT_TRUE(member) << crew;
    EXPECT_GT(orderOf(*member), buggy) << crew;
  }
  const Ref<EnemyController> creature = game.meet(EnemyKind::uneune, 1);
  for (int i = 0; i < 40; ++i) creature->DropItem();
  ASSERT_FALSE(Arena::drops().empty());
  for (const Ref<Item>& drop : Scene::findAll<Item>()) EXPECT_GT(orderOf(drop->object()), buggy);
  const int player = orderOf(Arena::player().animator);
  EXPECT_GT(player, orderOf(creature->animator));
  const Ref<EnemyController> snail = game.meet(EnemyKind::snails, -1);
  ASSERT_TRUE(game.waitFor([&] { return snail->object().get<SnailsController>()->adhesionFlag; }, 600));
  EXPECT_GT(orderOf(snail->animator), player);
}

}  // namespace
}  // namespace VYR2
