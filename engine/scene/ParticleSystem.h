// An emitter of sparkles, described by a property list. Particles stay where they were born when it moves.
#pragma once

#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/scene/Node.h"

namespace velmaroth {

struct PropertyList;

class ParticleSystem final : public Node {
 public:
  /// Null when the file or its picture does not load. The system emits from the start.
  static ParticleSystem* create(const std::string& path) { return make<ParticleSystem>(path); }
  bool init(const std::string& path);

  void setAutoRemoveOnFinish(bool remove) { _removeOnFinish = remove; }
  /// Stops emitting; the living particles play out.
  void stopSystem() { _emitting = false; }
  /// Drops the living particles and starts emitting afresh.
  void resetSystem();

  void update(float seconds) override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Varied {
    float middle = 0;
    float spread = 0;
    float pick() const;
  };
  struct Recipe {
    float duration, rate, burst;
    Varied life, x, y, angle, speed, startSize, spin;
    Vec2 gravity;
    float endSize, startAlpha, endAlpha;
    bool additive;
    std::vector<Color3B> colors;
  };
  struct Particle {
    Vec2 position;  ///< in the parent's space
    Vec2 velocity;
    float age, life, startSize, spin;
    Color3B color;
  };

  static Recipe readRecipe(const PropertyList& list);
  void emit();

  Recipe _recipe{};
  RefPtr<Texture2D> _texture;
  std::vector<Particle> _particles;
  float _elapsed = 0;
  float _owed = 0;  ///< particles that are due, with the fraction carried between frames
  bool _emitting = true;
  bool _removeOnFinish = false;
};

}  // namespace velmaroth
