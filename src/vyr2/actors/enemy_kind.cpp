#include "vyr2/actors/enemy_kind.h"

#include <iterator>

namespace VYR2 {
namespace {

constexpr bool Y = true, n = false;

// In the order of `EnemyKind`. Columns: walks, attackAnimation, turns, floats, dropsAtOnce, deathTrigger,
// enraged.
constexpr EnemyTraits kindTable[] = {
    {Y, Y, Y, n, Y, Y, Y},  // uneune
    {Y, Y, Y, n, Y, Y, Y},  // woo
    {Y, Y, Y, n, Y, Y, Y},  // omeme
    {Y, Y, Y, n, Y, Y, Y},  // cold
    {Y, Y, Y, n, Y, Y, Y},  // hot
    {Y, n, Y, n, Y, Y, Y},  // noppo
    {Y, Y, Y, n, Y, Y, Y},  // isekiWatcher
    {Y, Y, Y, Y, Y, Y, Y},  // octpus_s
    {Y, Y, Y, n, Y, Y, Y},  // silverSpider
    {Y, Y, Y, n, Y, Y, Y},  // redcreature
    {Y, Y, Y, n, Y, Y, Y},  // axolotl
    {Y, Y, Y, n, Y, Y, Y},  // whiteSlime
    {n, n, n, Y, n, Y, Y},  // ladybug
    {n, n, n, Y, n, n, Y},  // manta
    {Y, Y, Y, n, Y, Y, Y},  // mineral_ice
    {Y, Y, Y, n, Y, Y, Y},  // mineral_volcano
    {Y, Y, Y, Y, n, n, Y},  // chip
    {Y, Y, Y, n, Y, Y, Y},  // eatplants
    {Y, Y, Y, n, Y, Y, Y},  // frog
    {Y, Y, Y, n, Y, Y, Y},  // ikakamo
    {n, n, n, Y, n, n, Y},  // jellyfish
    {Y, Y, Y, n, Y, Y, Y},  // mineSpider
    {Y, Y, Y, n, Y, Y, Y},  // nonNeck
    {Y, n, n, n, Y, Y, n},  // octpus_big
    {Y, Y, Y, n, Y, Y, Y},  // rolybug
    {Y, Y, Y, n, Y, Y, Y},  // sandworm
    {Y, Y, Y, n, Y, Y, Y},  // seaAnemone
    {n, Y, Y, Y, n, n, Y},  // seadragon
    {Y, Y, Y, n, Y, Y, Y},  // seaSlug
    {Y, Y, Y, n, Y, Y, Y},  // snails
    {Y, Y, n, n, Y, Y, Y},  // starFishSpider
    {Y, Y, Y, n, Y, Y, Y},  // whiteMonster
    {Y, Y, Y, n, n, Y, n},  // whiteNonHead
    {Y, Y, Y, n, Y, n, n},  // poisonGas
};
static_assert(std::size(kindTable) == static_cast<size_t>(EnemyKind::poisonGas) + 1);

}  // namespace

const EnemyTraits& traitsOf(EnemyKind kind) { return kindTable[static_cast<int>(kind)]; }

}  // namespace VYR2
