#pragma once

#include "platform/scene/scene.h"

// What the player, the crew and the creatures throw at each other, and the marks that it leaves.
namespace VYR2 {

Template bulletTemplate();
// For story scenes: it hurts nobody.
Template eventBulletTemplate();
Template stoneTemplate();
Template slashTemplate();
Template bulletHitTemplate();
Template stoneHitTemplate();

Template sporeTemplate();
Template magmaDropTemplate();
Template beamTemplate();

// A new child that plays a rig and a controller of the effects folders each time that it is switched on.
// It starts switched off.
Object& addEffect(Object& parent, std::string name, const std::string& effect, Vec2 at);

}  // namespace VYR2
