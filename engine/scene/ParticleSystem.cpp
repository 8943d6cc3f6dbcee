/*
 * Turns a property list into a recipe, then lets each update move the living particles, emit those
 * that are due and drop the expired. Size, opacity and turn are worked out from a particle's age
 * when it is drawn. A reset takes the opening burst from the recipe, so the recipe must be read
 * first.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/PropertyList.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {
namespace {

constexpr float kMostParticles = 1000;

// Takes text such as "255,128,0", skipping one separator after each number. Channels that the text
// runs out before stay at 255, and 300 is cut to 255.
Color3B readColor(const std::string& text) {
  std::istringstream stream(text);
  const auto channel = [&stream] {
    int value = 255;
    stream >> value;
    stream.ignore(1);
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
  };
  // Braces evaluate the three calls from left to right, which keeps the channels in order.
  return {channel(), channel(), channel()};
}

}  // namespace

float ParticleSystem::Varied::pick() const {
  return randomAround(middle, spread);
}

bool ParticleSystem::init(const std::string& path) {
  const auto list = PropertyList::load(path, PropertyList::Kind::Dictionary);
  if (!list) return false;
  const PropertyList* picture = list->find("picture");
  if (!picture) {
    logBadAsset(path, "names no picture");
    return false;
  }
  _texture = TextureCache::getInstance().requireImage(picture->text);
  if (!_texture) return false;
  _recipe = readRecipe(*list);
  // The burst plus what the rate yields within the longest life: burst 10, rate 20 and life 1 with
  // spread 0.5 make 10 + 30 + 1 = 41.
  const float crowd = _recipe.burst + _recipe.rate * (_recipe.life.middle + _recipe.life.spread) + 1;
  _particles.reserve(static_cast<std::size_t>(std::clamp(crowd, 0.f, kMostParticles)));
  resetSystem();
  scheduleUpdate();
  return true;
}

ParticleSystem::Recipe ParticleSystem::readRecipe(const PropertyList& list) {
  const auto varied = [&list](const std::string& key, float fallback) {
    return Varied{list.number(key, fallback), list.number(key + "Spread", 0)};
  };
  Recipe recipe{.duration = list.number("duration", -1),
                .rate = list.number("rate", 0),
                .burst = list.number("burst", 0),
                .life = varied("life", 1),
                .x = varied("x", 0),
                .y = varied("y", 0),
                .angle = varied("angle", 90),
                .speed = varied("speed", 0),
                .startSize = varied("startSize", 32),
                .spin = varied("spin", 0),
                .gravity = {list.number("gravityX", 0), list.number("gravityY", 0)},
                .startAlpha = list.number("startAlpha", 1),
                .endAlpha = list.number("endAlpha", 0),
                .additive = list.number("additive", 0) != 0};
  recipe.endSize = list.number("endSize", recipe.startSize.middle);
  if (const PropertyList* colors = list.find("colours")) {
    for (const PropertyList& color : colors->items) recipe.colors.push_back(readColor(color.text));
  }
  // emit() picks an index below the number of colours, so the list must not be empty.
  if (recipe.colors.empty()) recipe.colors.push_back(kWhite);
  return recipe;
}

void ParticleSystem::resetSystem() {
  _particles.clear();
  _elapsed = 0;
  _owed = _recipe.burst;
  _emitting = true;
}

void ParticleSystem::update(float seconds) {
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity += _recipe.gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  if (_emitting) {
    // At rate 30 and 1/60 second a frame, 0.5 is added, so a particle comes every second frame.
    // The cap is the room left below 1000, and whatever exceeds it is dropped rather than saved
    // up.
    _owed = std::min(_owed + _recipe.rate * seconds, kMostParticles - static_cast<float>(_particles.size()));
    while (_owed >= 1) {
      emit();
      _owed -= 1;
    }
    // Counted after emission, so a duration of 0 still lets the burst out in one update. A
    // negative duration lasts until stopSystem().
    _elapsed += seconds;
    _emitting = _recipe.duration < 0 || _elapsed < _recipe.duration;
  }
  // A life of zero or less ends here, in the update that emitted it, so draw() does not divide by
  // it.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Kept last, because removal may release this node.
  if (_removeOnFinish && !_emitting && _particles.empty()) removeFromParent();
}

void ParticleSystem::emit() {
  const float angle = _recipe.angle.pick() / kDegreesPerRadian;
  _particles.push_back({.position = getPosition() + Vec2{_recipe.x.pick(), _recipe.y.pick()},
                        .velocity = Vec2{std::cos(angle), std::sin(angle)} * _recipe.speed.pick(),
                        .age = 0,
                        .life = _recipe.life.pick(),
                        .startSize = _recipe.startSize.pick(),
                        .spin = _recipe.spin.pick(),
                        .color = _recipe.colors[randomBelow(std::ssize(_recipe.colors))]});
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
  const BlendFunc blend = _recipe.additive ? kBlendAdditive : kBlendPremultiplied;
  for (const Particle& particle : _particles) {
    const float progress = particle.age / particle.life;
    const float size = std::lerp(particle.startSize, _recipe.endSize, progress);
    const float alpha = std::lerp(_recipe.startAlpha, _recipe.endAlpha, progress) * state.opacity;
    // Positions are in the parent's space, so the node's own comes off first. Size scales a unit
    // square.
    const Affine place = Affine::from(particle.position - getPosition(), particle.spin * particle.age, {size, size});
    renderer.drawPicture(*_texture, state.transform * place, Rect::centredOn({}, {1, 1}), {},
                         premultiplied(particle.color, alpha), blend);
  }
}

}  // namespace velmaroth
