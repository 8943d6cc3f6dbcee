// The running scene while one scene fades to a colour and the next fades in from it.
#pragma once

#include "engine/scene/Layer.h"

namespace velmaroth {

class TransitionFade final : public Scene {
 public:
  TransitionFade(float seconds, Scene* incoming, Color3B color)
      : _seconds(seconds), _incoming(incoming), _veil(color) {}
  static TransitionFade* create(float seconds, Scene* incoming, Color3B color = kBlack) {
    return autoreleased<TransitionFade>(seconds, incoming ? incoming : Scene::create(), color);
  }

  Scene* getIncoming() const { return _incoming; }
  Scene* getOutgoing() const { return _outgoing; }
  void setOutgoing(Scene* scene) { _outgoing = scene; }

  void update(float seconds) override { _elapsed += seconds; }
  bool isOver() const { return _elapsed + kTimeSlack >= _seconds; }

  void visit(Renderer& renderer, const DrawState& parent) override;

 private:
  float _seconds;
  float _elapsed = 0;
  RefPtr<Scene> _incoming;
  RefPtr<Scene> _outgoing;
  Color3B _veil;
};

}  // namespace velmaroth
