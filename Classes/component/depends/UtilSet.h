// General utilities: delayed calls, a lock against touches, and small helpers for nodes, chance, dates and texts.
#pragma once

#include "Classes/component/depends/HelperBase.h"
#include "Classes/component/depends/NodeTouch.h"
#include "engine/scene/RenderTexture.h"
#include "framework/layers/StudioLayer.h"

namespace velmaroth {

class UtilSet final : public Ref, public HelperBase {
 public:
  using NodeCallback = std::function<void(Node&, TouchPhase)>;

  static UtilSet* getInstance();

  /// Calls once, whatever becomes of the scene meanwhile: wrap a callback that belongs to a screen in `weakly`.
  void delayInvoked(float delay, TimerCallback callback);

  /// Each lock swallows the running scene's touches until an `unlockScreen` of its own.
  static void lockScreen();

  /// Any widget of that name gets the callback, even one that is no `T` and so is not returned.
  template <class T = Button>
  static T* findViewByName(Node* root, std::string_view name, Widget::TouchCallback callback = {}) {
    return dynamic_cast<T*>(StudioLayer::findViewByName<Widget>(root, name, std::move(callback)));
  }

  /// The node swallows the touches that begin in its box while it is shown.
  static void setNodeEvent(Node* node, Drag drag, NodeCallback callback);
  static void addNodeEvent(Node* node, NodeCallback callback) { setNodeEvent(node, Drag::No, std::move(callback)); }
  static void addNodeMoveEvent(Node* node, NodeCallback callback) {
    setNodeEvent(node, Drag::Yes, std::move(callback));
  }
  /// Makes the bone's display touchable, at its world position and a little smaller than it was.
  static void addBoneEvent(Armature* armature, const std::string& boneName, NodeCallback callback);

  /// The nodes, centred and scaled so that the screen would cover `size`. They are left as they were.
  static RenderTexture* captureScreen(const std::vector<Node*>& nodes, Size size);

  // Both ends are included. The last three reseed the generator first.
  static int random(int min, int max) { return chance::between(min, max); }
  /// In steps of `digits` decimals, up to one step short of `max` + 1.
  static float randomF(float min, float max, int digits);
  static int randomNum(int min, int max);
  static float randomFNum(float min, float max, int digits);
  static void randomNotRepeat(int min, int max, int count, std::vector<int>& out);

 private:
  UtilSet() = default;

  long _delayedCalls = 0;
};

}  // namespace velmaroth
