/*
 * Plays the hand-over as a state machine that update steps, one step method per call. drawPlayerIn
 * puts the buggy or the walker into its ToNoppo mode, and the steps run only while that mode and
 * animflag both hold. Each step method moves _anim on by itself, from fading in the body to saving
 * that this scene's noppo has left. letGo is the shared way out, for a finished hand-over as for a
 * noppo whose enemyHP has run out. The key built from the scene name makes start remove it on
 * later visits.
 */
#include "vyr1/world/noppo.h"

#include "common/save_data.h"
#include "platform/render/sprite.h"
#include "vyr1/items/inventory.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/enemy.h"
#include "vyr1/world/player.h"
#include "vyr1/world/story_calls.h"

namespace VYR1 {
namespace {

constexpr float bagScanDelay = 0.1f;
constexpr float riseStep = 0.03f, riseHeight = 1.5f, appearStep = 0.02f;
constexpr float floatStep = 0.1f, vanishStep = 0.03f;
constexpr Vec2 arms{0, 1};

std::string leftKey(const std::string& scene = Scene::name()) { return "noppo_" + scene; }

bool playerDrawnIn() { return move::movemode == MoveMode::ToNoppo || buggyMode() == BuggyMode::ToNoppo; }

}  // namespace

void noppo::drawPlayerIn() {
  if (playerRides()) {
    buggy::instance->mode = BuggyMode::ToNoppo;
  } else {
    move::movemode = MoveMode::ToNoppo;
  }
}

bool noppo::anyHasLeft() {
  return std::ranges::any_of(allAreas(),
                             [](const Area& area) { return SaveData::GetBool(leftKey(area.name)); });
}

void noppo::start() {
  animflag = false;
  if (SaveData::GetBool(leftKey())) {
    object().setActive(false);
    return object().destroy();
  }
  after(bagScanDelay, [this] { checkItai(); });
}

void noppo::checkItai() {
  haveflag = itemlist::held(ItemId::Body);
  kirokuhave = itemlist::held(ItemId::DennisRecord);
}

void noppo::update() {
  // A shot that was already in the air may fell it at any point.
  if (object().get<enemyAI>()->enemyHP <= 0) return letGo();
  if (!playerDrawnIn() || !animflag) return;
  switch (_anim) {
    case Step::Begin:
      return begin();
    case Step::Rise:
      return rise();
    case Step::Float:
      return floatOver();
    case Step::Vanish:
      return vanish();
    case Step::Finish:
      return finish();
    case Step::Done:
      return;
  }
}

void noppo::begin() {
  canvas->setActive(false);
  _obj = itaiObj.instantiate(move::instance->object().position());
  _obj->tint.a = 0;
  _anim = Step::Rise;
}

void noppo::rise() {
  const float top = move::instance->object().y() + riseHeight;
  _obj->tint.a = std::min(_obj->tint.a + appearStep, 1.f);
  _obj->setY(std::min(_obj->y() + riseStep, top));
  // Exact comparison works because std::min returns the bound itself once it is reached. Both the
  // fade (1 / 0.02) and the climb (1.5 / 0.03) take about 50 updates.
  if (_obj->y() == top && _obj->tint.a == 1) _anim = Step::Float;
}

void noppo::floatOver() {
  const Vec2 goal = object().position().xy() + arms;
  const Vec2 way = goal - _obj->position().xy();
  // Scaled so that x moves by 0.1 and y in proportion: a way of (-2, 0.5) gives a step of (-0.1,
  // 0.025). The test also keeps a zero way.x out of the division.
  if (std::abs(way.x) > floatStep) return _obj->translate(way * (floatStep / std::abs(way.x)));
  _obj->setPosition(goal);
  _anim = Step::Vanish;
}

void noppo::vanish() {
  // The figure takes its alpha from the body, which rise left at 1, so the two fade in step.
  figure->color.a = _obj->tint.a = std::max(_obj->tint.a - vanishStep, 0.f);
  if (figure->color.a == 0) _anim = Step::Finish;
}

void noppo::finish() {
  const SaveData::Together oneSave;
  haveflag = false;
  _anim = Step::Done;
  object().destroy();
  Inventory::itemupdate(ItemId::Body, Inventory::Change::Remove);
  letGo();
  SaveData::SetBool(leftKey(), true);
  SaveData::Save();
  // kirokuhave still holds what checkItai read shortly after the start: set 20 if the DennisRecord
  // was in the bag then, else 21.
  tellStory(STORYKEY::itaiGiveNoppo, kirokuhave ? 20 : 21);
}

void noppo::letGo() {
  animflag = false;
  if (_obj) _obj->destroy();
  if (playerDrawnIn()) releasePlayer();
}

}  // namespace VYR1
