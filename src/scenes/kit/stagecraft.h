#pragma once

#include "common/fade.h"
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"

// What nearly every scene is made of.

// "Main Camera", at z -10.
Ref<Camera> buildMainCamera(Vec2 at = {}, float orthographicSize = 5);
// "FadeCanvas". It starts before all other components.
Ref<Fade> buildFade(bool covered = false);
// The ripple under a tap.
void buildTouchEffect();

// A new child that shows a picture.
Ref<Sprite> addSprite(Object& parent, std::string name, Picture picture, Vec3 at = {}, int sortingOrder = 0);
// Gives `object` a rigged sprite and an animator that plays `controller` on it.
Ref<Animator> addFigure(Object& object, Picture picture, std::string_view controller, int sortingOrder = 0);
