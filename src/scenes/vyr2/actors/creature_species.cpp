/*
 * Adds what differs from kind to kind once the common build of a creature is done. addSpecies
 * picks a case by enemyKind: some cases just link a species component, others also hang up extra
 * objects or choose an attack effect. It has to run last, because the helpers read the animator,
 * shadow, warning mark, life bar and death sound that the common build has stored in the
 * controller.
 */
#include "scenes/vyr2/actors/creature_species.h"

#include "platform/motion/particles.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr2/actors/shots.h"
#include "scenes/vyr2/items/item_look.h"
#include "vyr2/actors/sorting_order.h"
#include "vyr2/actors/species/chip_controller.h"
#include "vyr2/actors/species/jellyfish_controller.h"
#include "vyr2/actors/species/lady_bug_controller.h"
#include "vyr2/actors/species/manta_controller.h"
#include "vyr2/actors/species/octpus_big_controller.h"
#include "vyr2/actors/species/octpus_small_controller.h"
#include "vyr2/actors/species/poison_gas_controller.h"
#include "vyr2/actors/species/sea_anemone_controller.h"
#include "vyr2/actors/species/seadragon_controller.h"
#include "vyr2/actors/species/snails_controller.h"
#include "vyr2/actors/species/starfish_spider_controller.h"
#include "vyr2/core/area_plan.h"

namespace VYR2 {
namespace {

// Ties two components on the same object together in both directions: the species gets its
// creature in enemyController, and the creature gets the species in its own field. The returned
// reference lets a caller fill in the fields peculiar to that species.
template <class Species>
Species& link(EnemyController& creature) {
  const Ref<Species> species = creature.object().add<Species>();
  species->enemyController = creature;
  creature.species = species;
  return *species;
}

// The sprite sits beside the animator on the figure's object, further down than the creature's own
// object.
Ref<Sprite> figureOf(const EnemyController& creature) { return creature.animator->object().get<Sprite>(); }

void addStarfish(EnemyController& creature) {
  auto& starfish = link<StarfishSpiderController>(creature);
  starfish.figure = figureOf(creature);
  // The life bar's parent is listed rather than the bar, so that what holds the bar goes along
  // with it.
  starfish.attachments = {creature.shadowRenderere, creature.warningObj,
                          creature.lifeSlider->object().parent()};
}

void addSeadragon(EnemyController& creature) {
  constexpr Vec2 wingTip{0.8f, -0.4f};
  auto& seadragon = link<SeadragonController>(creature);
  // One offset serves both sides: mirrored, the drips are at x -0.8 and 0.8, both 0.4 below the
  // creature's origin.
  seadragon.magumaPos_left = creature.object().addChild("LeftDrip", {-wingTip.x, wingTip.y});
  seadragon.magumaPos_right = creature.object().addChild("RightDrip", wingTip);
  creature.attackEffect = magmaDropTemplate();
}

void addChip(EnemyController& creature) {
  link<ChipController>(creature).effectPos = creature.object().addChild("Lens", {0, -0.45f});
  creature.attackEffect = beamTemplate();
}

Object& addFumes(Object& vent) {
  Object& fumes = vent.addChild("Fumes", {0, 0.2f});
  // At 6 a second with lives of 1.5 to 2.5 seconds, some 9 to 15 motes are in the air at once.
  fumes.add<Particles>(ParticleSettings{.picture = "effects/mote",
                                        .color = Color::hex("#d9a0ff"),
                                        .rate = 6,
                                        .life = {1.5f, 2.5f},
                                        .velocityMin = {-0.6f, 0.7f},
                                        .velocityMax = {0.6f, 1.3f},
                                        .scale = {0.8f, 1.6f},
                                        .sway = 0.15f},
                       SortingOrder::effect);
  return fumes;
}

void addGas(EnemyController& creature) {
  auto& vent = link<PoisonGasController>(creature);
  // The creature's origin is feetDepth above the soil, so this offset puts the gas on the ground.
  vent.gas = creature.object().addChild("Gas", {0, -AreaPlan::feetDepth});
  addFigure(*vent.gas, "effects/gas", "effects/cloud", SortingOrder::vent - 1);
  // The common build gave the figure the creatures' order. Here it moves to the vent's, one above
  // the gas, which therefore stays behind it.
  figureOf(creature)->sortingOrder = SortingOrder::vent;
  vent.gasParticle = addFumes(creature.object());
  // Press and release are bound separately, so the controller learns of both ends of a hold.
  vent.buttonAnimation = addPickaxeButton(vent.object(), tr("壊す", "Break"),
                                          bind(Ref(vent), &PoisonGasController::PickelButtonDown),
                                          bind(Ref(vent), &PoisonGasController::PickelButtonUp));
  // It has no death clip to play the sound.
  creature.audio_death_auto = creature.audio_death;
}

}  // namespace

void addSpecies(EnemyController& creature) {
  // clang-format off
  switch (creature.enemyKind) {
    case EnemyKind::octpus_s: link<OctpusSmallController>(creature); break;
    case EnemyKind::octpus_big: link<OctpusBigController>(creature); break;
    case EnemyKind::ladybug: link<LadyBugController>(creature); break;
    case EnemyKind::manta: link<MantaController>(creature); break;
    case EnemyKind::jellyfish: link<JellyfishController>(creature); break;
    case EnemyKind::seaAnemone: link<SeaAnemoneController>(creature).figure = figureOf(creature); break;
    case EnemyKind::snails: link<SnailsController>(creature).figure = figureOf(creature); break;
    case EnemyKind::starFishSpider: addStarfish(creature); break;
    case EnemyKind::seadragon: addSeadragon(creature); break;
    case EnemyKind::chip: addChip(creature); break;
    case EnemyKind::poisonGas: addGas(creature); break;
    // This kind and the next get no species component here, just an attack effect.
    case EnemyKind::eatplants: creature.attackEffect = sporeTemplate(); break;
    case EnemyKind::nonNeck: creature.attackEffect = stoneHitTemplate(); break;
    // A kind without a case keeps what the common build gave it.
    default: break;
  }
  // clang-format on
}

}  // namespace VYR2
