/*
 * Makes the recipes for shots and effects. A recipe pairs a name with a builder that fills an
 * object later, when the template is used. Plain effects are an animated figure, while projectiles
 * also get a tag, a box and an AttackEffect. addEffect works differently: it builds at once, as a
 * hidden child of the given parent.
 */
#include "scenes/vyr2/actors/shots.h"

#include "platform/motion/particles.h"
#include "platform/scene/shape.h"
#include "scenes/kit/stagecraft.h"
#include "vyr2/actors/attack_effect.h"
#include "vyr2/actors/sorting_order.h"

namespace VYR2 {
namespace {

void playEffect(Object& object, const std::string& picture, const std::string& controller) {
  addFigure(object, "effects/" + picture, "effects/" + controller, SortingOrder::effect);
}

Template effectTemplate(const std::string& picture, const std::string& controller) {
  // Captures copies of the strings, since the parameters are references that may be gone by the
  // time the builder runs.
  return {picture, [=](Object& effect) { playEffect(effect, picture, controller); }};
}

Template projectileTemplate(const std::string& picture, const std::string& tag) {
  // The tag is also the template's name. The two bullets share a picture and differ in this tag
  // alone, so code that tells them apart has to go by it.
  return {tag, [=](Object& shot) {
            shot.tag = tag;
            addSprite(shot, "Picture", "effects/" + picture, {}, SortingOrder::effect);
            shot.add<Shape>(Vec2{0.7f, 0.5f});
            shot.add<AttackEffect>();
          }};
}

}  // namespace

Template bulletTemplate() { return projectileTemplate("bullet", "energyBullet"); }
Template eventBulletTemplate() { return projectileTemplate("bullet", "EventEnergyBullet"); }
Template stoneTemplate() { return projectileTemplate("stone", "stone"); }
Template slashTemplate() { return effectTemplate("slash", "slash"); }
Template bulletHitTemplate() { return effectTemplate("hit_bullet", "burst"); }
Template stoneHitTemplate() { return effectTemplate("hit_stone", "burst"); }

Template sporeTemplate() {
  return {"spores", [](Object& puff) {
            // A single puff of 4, as the rate is 0. Both limits of the velocity are negative, so
            // the spores go left and down: at 0.9 to 1.9 units a second for 1.9 to 2.3 seconds
            // they drift about 1.7 to 4.4 units sideways.
            puff.add<Particles>(ParticleSettings{.picture = "effects/spore",
                                                 .rate = 0,
                                                 .burst = 4,
                                                 .looping = false,
                                                 .life = {1.9f, 2.3f},
                                                 .velocityMin = {-1.9f, -0.8f},
                                                 .velocityMax = {-0.9f, -0.3f},
                                                 .scale = {0.8f, 1.2f},
                                                 .sway = 0.1f,
                                                 .fadeIn = 0.05f,
                                                 .fadeOut = 0.2f},
                                SortingOrder::effect);
          }};
}

Template magmaDropTemplate() {
  return {"maguma", [](Object& drop) {
            playEffect(drop, "magma_drop", "magma_drop");
            // Unlike a projectile, the drop gets neither a tag nor an AttackEffect from its
            // recipe.
            drop.add<Shape>(Vec2{0.5f, 0.5f});
          }};
}

Template beamTemplate() {
  return {"beam", [](Object& beam) {
            // With no height the ray cannot be seen until something stretches it. The scale is on
            // the picture's object, so the beam's box keeps its size and runs from the beam's
            // origin to 1 above it.
            addSprite(beam, "Ray", "effects/beam", {}, SortingOrder::effect)->object().localScale.y = 0;
            beam.add<Shape>(Vec2{0.4f, 1}, Vec2{0, 0.5f});
          }};
}

Object& addEffect(Object& parent, std::string name, const std::string& effect, Vec2 at) {
  Object& object = parent.addChild(std::move(name), at);
  playEffect(object, effect, effect);
  // Stays hidden until the owner of the returned object switches it on.
  object.setActive(false);
  return object;
}

}  // namespace VYR2
