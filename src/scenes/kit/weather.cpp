/*
 * Adds drifting particles and washes of colour to a scene. `addMotes` has fixed settings and takes
 * only its colour from the region, while `addWeather` reads a named list of layers from content
 * and makes each one a wash or a field of particles. Both put everything under one new child and
 * return it, so that a caller can handle the whole effect as one object.
 */
#include "platform/input/input.h"
#include "platform/io/content.h"
#include "platform/motion/particles.h"
#include "scenes/kit/scenery.h"

namespace Scenery {
namespace {

// The screen's size in field units.
constexpr Vec2 view = Screen::size / pixelsPerUnit;

// So wide that a particle wraps round only once it is out of sight.
Vec2 spaceFor(const Picture& picture, float height) {
  // Half the picture's width is added at each side: a picture two units wide makes the space two
  // units wider than the view.
  return {view.x + picture.size().x / pixelsPerUnit, height};
}

void addWash(Object& weather, Color color) {
  const Ref<Sprite> wash = weather.addChild("Wash").add<Sprite>(Picture(), Sorting::weather);
  // There is no picture to take a size from, so the wash is given that of the view.
  wash->size = view;
  wash->color = color;
}

void addParticles(Object& weather, const Content& layer) {
  layer.allowKeys(
      {"picture", "color", "count", "life", "slowest", "fastest", "sway", "smallest", "y", "height"});
  const Picture picture = layer["picture"].as<std::string>();
  const float life = layer["life"].as<float>();
  const Vec2 slowest = layer["slowest"].as<Vec2>(), fastest = layer["fastest"].as<Vec2>();
  // Content gives the number alive at once, and the rate follows from it: a count of 60 with a
  // life of 3 needs 20 a second. With `prewarm` they are there from the start.
  const ParticleSettings settings{.picture = picture,
                                  .color = layer.get("color", Color{}),
                                  .rate = layer["count"].as<float>() / life,
                                  .prewarm = true,
                                  .life = {life, life},
                                  .area = spaceFor(picture, layer.get("height", view.y)),
                                  .velocityMin = slowest,
                                  .velocityMax = fastest,
                                  .scale = {layer.get("smallest", 1.f), 1},
                                  .sway = layer.get("sway", 0.f),
                                  .wrap = true};
  weather.addChild("Particles", {0, layer.get("y", 0.f)}).add<Particles>(settings, Sorting::weather);
}

}  // namespace

Object& addMotes(Object& parent, const Region& region) {
  // About 3.3 new motes a second keep 20 alive.
  constexpr float count = 20, life = 6;
  const Picture mote = "effects/mote";
  Object& motes = parent.addChild("Motes", {0, -1.5f});
  // Both velocities are positive, so the motes drift to the right and slowly up. They sort with
  // the decals and not with the weather.
  motes.add<Particles>(ParticleSettings{.picture = mote,
                                        .color = region.glow,
                                        .rate = count / life,
                                        .prewarm = true,
                                        .life = {life, life},
                                        .area = spaceFor(mote, 6),
                                        .velocityMin = {0.05f, 0.02f},
                                        .velocityMax = {0.3f, 0.16f},
                                        .scale = {0.5f, 1},
                                        .sway = 0.2f,
                                        .wrap = true},
                       Sorting::decals);
  return motes;
}

Object& addWeather(Object& parent, std::string_view name) {
  Object& weather = parent.addChild(std::string(name));
  for (const Content& layer : Content::load("content/weather.yaml")[name].items()) {
    // A layer with `wash` may have no other key; any other layer must have what `addParticles`
    // reads without a default.
    layer.has("wash") ? addWash(weather, layer.allowKeys({"wash"})["wash"].as<Color>())
                      : addParticles(weather, layer);
  }
  return weather;
}

}  // namespace Scenery
