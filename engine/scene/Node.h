// An element of the scene tree: it has a place, children, actions, timers and touch listeners.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Agenda.h"
#include "engine/core/Census.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchListener.h"

namespace velmaroth {

class Renderer;

/// What a node is drawn with.
struct DrawState {
  Affine transform;   ///< from the node's space to the target
  float opacity = 1;  ///< 0 to 1
};

class Node : public Ref, public Census<Node> {
 public:
  static Node* create() { return autoreleased<Node>(); }
  ~Node() override;

  // The tree. A null child is ignored, so that a picture that did not load needs no check of its own.
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  /// A removed node leaves the stage and is cleaned up: its actions and timers stop.
  void removeChild(Node* child);
  void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
  void removeAllChildren();
  void removeFromParent();
  Node* getParent() const { return _parent; }
  /// In drawing order.
  const std::vector<RefPtr<Node>>& getChildren() const { return _children; }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(std::string_view name) const;
  /// The first node of that name in this subtree, depth first.
  Node* findByName(std::string_view name);
  template <class T>
  T* findByName(std::string_view name) {
    return dynamic_cast<T*>(findByName(name));
  }

  const std::string& getName() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }
  int getLocalZOrder() const { return _localZOrder; }
  /// Also puts the node in front of its siblings of the same order.
  void setLocalZOrder(int order);
  float getGlobalZOrder() const { return _globalZOrder; }
  /// Above 0, the node itself is drawn over everything of a lower order.
  void setGlobalZOrder(float order) { _globalZOrder = order; }

  // Place.
  Vec2 getPosition() const { return _position; }
  void setPosition(Vec2 position) { change(_position, position); }
  Vec2 getAnchorPoint() const { return _anchor; }
  void setAnchorPoint(Vec2 anchor) { change(_anchor, anchor); }
  bool isIgnoreAnchorPointForPosition() const { return _placedByCorner; }
  /// When true the position is that of the lower-left corner; the node still turns and scales about its anchor.
  void setIgnoreAnchorPointForPosition(bool ignore) { change(_placedByCorner, ignore); }
  Size getContentSize() const { return _size; }
  virtual void setContentSize(Size size) { change(_size, size); }
  /// The middle of the node, in its own space.
  Vec2 getContentCentre() const { return _size.centre(); }
  float getScale() const { return _scale.x; }
  Vec2 getScaleXY() const { return _scale; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float x, float y) { change(_scale, {x, y}); }
  float getRotation() const { return _rotation; }
  void setRotation(float degrees) { change(_rotation, degrees); }

  const Affine& getNodeToParentTransform() const;
  Affine getNodeToWorldTransform() const;
  Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
  Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getNodeToWorldTransform().inverse().apply(worldPoint); }
  /// The space that the position and the bounding box are in; world space for a node without a parent.
  Vec2 convertToParentSpace(Vec2 worldPoint) const;
  /// What the node covers, in its own space.
  virtual Rect getLocalBounds() const { return {{}, _size}; }
  /// The upright box around the node, in its parent's space.
  Rect getBoundingBox() const { return getNodeToParentTransform().boxOf(getLocalBounds()); }
  /// The upright box around the node as it is drawn, in world space, through every scale and turn above it.
  Rect getWorldBox() const { return getNodeToWorldTransform().boxOf(getLocalBounds()); }

  // Looks.
  bool isVisible() const { return _visible; }
  void setVisible(bool visible) { _visible = visible; }
  /// Whether the node and all its ancestors are visible.
  bool isShown() const { return _visible && (!_parent || _parent->isShown()); }
  std::uint8_t getOpacity() const { return _opacity; }
  void setOpacity(std::uint8_t opacity) { _opacity = opacity; }
  /// Whether the children take on this node's opacity.
  void setCascadeOpacity(bool cascade) { _cascadeOpacity = cascade; }
  Color3B getColor() const { return _color; }
  void setColor(Color3B color) { _color = color; }

  // Life on the stage. An override calls its base.
  bool isRunning() const { return _running; }
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  /// Stops the actions and timers of the whole subtree.
  void cleanup();

  // Actions and timers pause while the node is not running. Their callbacks may hold the node by a plain pointer.
  void runAction(ActionPtr action, int tag = kNoTag);
  bool isRunningAction(int tag) const { return _agenda.hasAction(tag); }
  int getNumberOfRunningActions() const { return _agenda.countActions(); }
  void stopActionByTag(int tag) { _agenda.stopAction(tag); }
  void stopAllActions() { _agenda.stopActions(); }
  /// Scheduling a key twice keeps one timer.
  void schedule(std::string key, Timing timing, TimerCallback callback);
  void unschedule(const std::string& key) { _agenda.stopTimer(key); }
  bool isScheduled(const std::string& key) const { return _agenda.hasTimer(key); }
  /// Has `update` called in every frame.
  void scheduleUpdate();
  virtual void update(float /*seconds*/) {}

  /// A new listener that lives with this node. It is asked in the node's place in the drawing order while the node is
  /// running, visible or not; of two on one node the later is asked first.
  TouchListener& addTouchListener(Swallow swallow);
  void removeTouchListener(TouchListener* listener);
  const std::vector<RefPtr<TouchListener>>& getTouchListeners() const { return _listeners; }

  /// Draws the subtree onto the current target with this node's own transform, not its ancestors'.
  void drawAlone();
  /// Draws the subtree, if it is visible, as part of what its parent is drawn with.
  virtual void visit(Renderer& renderer, const DrawState& parent);

 protected:
  /// Draws the node itself.
  virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
  /// Draws the node between its children of negative order and the others.
  virtual void drawSubtree(Renderer& renderer, const DrawState& state);

 private:
  friend class Scheduler;

  template <class T>
  void change(T& field, const T& value) {
    field = value;
    _transformIsStale = true;
  }
  void insertInOrder(RefPtr<Node> child);

  Node* _parent = nullptr;
  std::vector<RefPtr<Node>> _children;
  std::string _name;
  int _tag = kNoTag;
  int _localZOrder = 0;
  float _globalZOrder = 0;

  Vec2 _position;
  Vec2 _anchor;
  Vec2 _scale{1, 1};
  Size _size;
  float _rotation = 0;
  bool _placedByCorner = false;
  mutable bool _transformIsStale = true;
  mutable Affine _transform;

  Color3B _color = kWhite;
  std::uint8_t _opacity = kOpaque;
  bool _cascadeOpacity = false;
  bool _visible = true;

  bool _running = false;
  bool _transitionFinished = false;
  bool _watched = false;
  Agenda _agenda;
  std::vector<RefPtr<TouchListener>> _listeners;
};

}  // namespace velmaroth
