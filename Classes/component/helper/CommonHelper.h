// Small services over the scene tree, armatures, chance and time, and markers that help to place nodes by hand.
#pragma once

#include <deque>
#include <string_view>

#include "Classes/component/depends/HelperBase.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"

namespace velmaroth {

/// What a node's touch callback is told.
struct _EventParams {
  Ref* target = nullptr;
  TouchPhase type = TouchPhase::Began;
  Touch* touch = nullptr;

  /// Null when the target is no `T`.
  template <class T>
  T* getRef() const {
    return dynamic_cast<T*>(target);
  }
};

/// Every operation accepts a null node, and then does nothing.
class CommonHelper final : public HelperBase {
 public:
  using NodeCallback = std::function<void(_EventParams)>;

  /// As a side of a margin, it leaves that side as it is.
  static constexpr float kKeepSide = -32768;

  static CommonHelper* getInstance();

  // Touches. The callback may be empty.
  static void setNodeEvent(Node* node, bool movable, NodeCallback callback, bool swallow);
  static void addNodeEvent(Node* node, NodeCallback callback, bool swallow = true);
  static void addNodeMoveEvent(Node* node, NodeCallback callback);
  /// However often it is called, one `unlockScreen` frees the screen.
  static void lockScreen();

  // Widgets.
  static Widget* findViewByName(Node* root, const std::string& name, const Widget::TouchCallback& callback = {});
  static void addWidgetEvent(Widget* root, const std::string& name, const Widget::TouchCallback& callback);
  static void widgetMarginTo(Widget* widget, float left, float top, float right, float bottom);
  static void widgetMarginBy(Widget* widget, float left, float top, float right, float bottom);
  /// An action for the caller to run, which moves the widget and then makes its margin agree. With no duration, both
  /// happen at once.
  static ActionPtr widgetMoveBy(Widget* widget, float seconds, Vec2 offset);

  // Nodes.
  static void setPositionBy(Node* node, float dx, float dy);
  /// From the node's corner in world space, at its unscaled size.
  static Rect getNodeRect(const Node* node);
  static bool isPointInNode(Vec2 point, const Node* node) { return node && getNodeRect(node).contains(point); }
  /// The layer's centre sits on the rectangle's origin.
  static LayerColor* createLayerColor(const Rect& rect, Color4B color);
  static void setLayerColorCenterOfScreen(LayerColor* layer);
  /// A snapshot of the sprite at this scale. The sprite stays at that scale.
  static Sprite* getScaleSprite(Sprite* sprite, float scale);
  /// The nodes, centred, and scaled to fill `size` unless `keepScale` draws them at scale 1.
  static RenderTexture* captureScreen(const std::vector<Node*>& nodes, Size size, bool keepScale = false);

  // Armatures.
  /// The area lines up with the bone when `parent` sits at the world's origin.
  static void addBoneEvent(Node* parent, Armature* armature, const std::string& boneName, NodeCallback callback);
  /// Loads the picture into the image view that is that grandchild of the root.
  static void changeBoneSkin(Node* root, const std::string& child, const std::string& grandchild,
                             const std::string& path);
  static void changeBoneSkin(Armature* armature, const std::string& boneName, const std::string& path);
  static void changeBoneSkin(Armature* armature, const std::string& boneName, Sprite* sprite);
  static void hideBone(Armature* armature, const std::string& boneName);
  static void showBone(Armature* armature, const std::string& boneName);
  static bool isTouchInBone(const Bone* /*bone*/, Vec2 /*point*/) { return false; }
  static void changeSkinWithScale(Armature* armature, const std::string& boneName, Node* node, float scale) {
    bones::showScaledDisplay(armature, boneName, node, scale);
  }
  /// Plays the animations one after another, up to the name "SequenceEnd". There is one chain for all armatures.
  template <class... Names>
  void sequenceAniamtions(Armature* armature, const std::string& first, const Names&... further) {
    startChain(armature, first, {std::string(further)...});
  }

  // Chance, text and time.
  static int randomI(int min, int max) { return chance::between(min, max); }
  static float randomF(float min, float max, float digits) { return chance::decimal(min, max, digits); }
  /// Letters in groups of 8, 4, 4, 4 and 12.
  static std::string randomUUID(bool lowercase);
  /// What follows the last of the `left` characters, up to `right`. A longer `right` costs the piece as many letters
  /// as it has beyond its first.
  static std::string splitEdges(const std::string& text, const std::string& left, const std::string& right);
  /// With a node the call is one of its actions; without, it comes whatever becomes of the scene. Gives a new key.
  std::string delayInvoked(float seconds, std::function<void()> action, Node* node = nullptr);

  // Debugging. The four tools do nothing until the debug model is on.
  void setDebugModel(bool on) { _debugging = on; }
  /// A marker that can be dragged, and logs its box. Without a parent it goes to the running scene.
  void debugRect(const Rect& rect, Node* parent) const;
  /// A marker that runs the action when it is tapped.
  void debugEnter(Vec2 position, Node* parent, std::function<void()> action) const;
  /// Lets the node be dragged, and logs its offset from `origin`.
  void debugPosition(Node* node, Vec2 origin) const;
  /// Two markers on the node that shrink and grow it.
  void debugScale(Node* node, float step) const;

 private:
  CommonHelper() = default;

  void startChain(Armature* armature, const std::string& first, std::deque<std::string> further);
  void continueChain(Armature& armature, MovementEventType event, const std::string& animation);

  static inline CommonHelper* _pHelper = nullptr;

  RefPtr<Ref> _timerOwner = RefPtr<Ref>::adopt(new Ref);
  std::deque<std::string> _pendingAnimations;
  std::string _playingAnimation;
  bool _debugging = false;
};

}  // namespace velmaroth
