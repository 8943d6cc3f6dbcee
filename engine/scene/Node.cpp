/*
 * Parents own their children, in a list sorted by local order, and children point back with a
 * plain pointer. Entering, leaving and cleanup run down the tree, and `visit` passes transform and
 * opacity down the same way. Nodes of a raised global order are put aside in a shared list, which
 * `drawAlone` empties after the rest is drawn. Callbacks may change the tree midway, so nodes are
 * held and their state is checked again.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/TouchDispatcher.h"

namespace velmaroth {
namespace {

/// A node of a global order above 0, waiting until the rest has been drawn.
struct RaisedNode {
  Node* node;
  DrawState state;
};

// Shared by nested calls of `drawAlone`; each handles just the entries added after it started.
std::vector<RaisedNode> raisedNodes;

}  // namespace

Node::~Node() {
  // A child may outlive its parent when something else holds it, so its plain pointer back must be
  // cleared.
  for (const auto& child : _children) child->_parent = nullptr;
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->_localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (child) child->_tag = tag;
  addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
  if (!child) return;
  if (child->_parent) {
    logAssertion("the node has a parent already");
    return;
  }
  // Keeps the child alive should its own `onEnter` remove it.
  const RefPtr<Node> held = child;
  child->_parent = this;
  child->_localZOrder = localZOrder;
  insertInOrder(held);
  if (_running) child->onEnter();
  // `child->_running` is false again if `onEnter` led to the child's removal.
  if (_transitionFinished && child->_running) child->onEnterTransitionDidFinish();
}

void Node::insertInOrder(RefPtr<Node> child) {
  // `upper_bound` places the child after its equals: adding order 0 to 0, 0, 5 gives index 2.
  const auto place = std::ranges::upper_bound(_children, child->_localZOrder, {},
                                              [](const RefPtr<Node>& sibling) { return sibling->_localZOrder; });
  _children.insert(place, std::move(child));
}

void Node::removeChild(Node* child) {
  if (!child || child->_parent != this) return;
  const RefPtr<Node> held = child;
  if (child->_running) child->onExit();
  // Leaving cancels the child's touches, whose callbacks may have moved it elsewhere or destroyed this node.
  if (child->_parent != this) return;
  child->cleanup();
  child->_parent = nullptr;
  std::erase(_children, child);
}

void Node::removeAllChildren() {
  while (!_children.empty()) removeChild(_children.back());
}

void Node::removeFromParent() {
  if (_parent) _parent->removeChild(this);
}

Node* Node::getChildByTag(int tag) const {
  const auto found = std::ranges::find(_children, tag, [](const RefPtr<Node>& child) { return child->_tag; });
  return found == _children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
  const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->_name == name; });
  return found == _children.end() ? nullptr : found->get();
}

Node* Node::findByName(std::string_view name) {
  if (_name == name) return this;
  for (const auto& child : _children) {
    if (Node* found = child->findByName(name)) return found;
  }
  return nullptr;
}

void Node::setLocalZOrder(int order) {
  _localZOrder = order;
  if (!_parent) return;
  // The parent's list may hold the only reference, which the erase drops.
  const RefPtr<Node> held = this;
  std::erase(_parent->_children, this);
  _parent->insertInOrder(held);
}

const Affine& Node::getNodeToParentTransform() const {
  // Computed on demand: setters that go through `change` mark the transform stale, and the first
  // reader clears the mark.
  if (std::exchange(_transformIsStale, false)) {
    const Vec2 pivot = _size.at(_anchor);
    _transform = Affine::from(_placedByCorner ? _position + pivot : _position, _rotation, _scale);
    // Puts the pivot, not the corner, on the chosen point. For size 100 by 40, anchor (0.5, 0.5),
    // scale 2, no turn and position (10, 10), the pivot is (50, 20) and the offset (10, 10) -
    // (100, 40) = (-90, -30). Placed by corner, it is (60, 30) - (100, 40) = (-40, -10).
    _transform.offset -= _transform.turn(pivot);
  }
  return _transform;
}

Affine Node::getNodeToWorldTransform() const {
  return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToParentSpace(Vec2 worldPoint) const {
  return _parent ? _parent->convertToNodeSpace(worldPoint) : worldPoint;
}

// The three notices walk a copy of the children, since a child that hears one may add or remove others.
void Node::onEnter() {
  _running = true;
  for (const auto& child : std::vector(_children)) {
    // An earlier child's callback may have taken this node off the stage, moved the child away, or
    // made it enter already. Children added meanwhile are not in the copy, but `addChild` lets
    // them enter, as `_running` is already set.
    if (_running && child->_parent == this && !child->_running) child->onEnter();
  }
}

void Node::onEnterTransitionDidFinish() {
  _transitionFinished = true;
  for (const auto& child : std::vector(_children)) {
    if (child->_running && !child->_transitionFinished) child->onEnterTransitionDidFinish();
  }
}

void Node::onExit() {
  // Cleared before the touches are cancelled, so that their callbacks see the node as off the
  // stage and a child added by them does not enter.
  _running = _transitionFinished = false;
  if (!_listeners.empty()) TouchDispatcher::getInstance().cancelFor(*this);
  for (const auto& child : std::vector(_children)) {
    if (child->_running) child->onExit();
  }
}

void Node::cleanup() {
  _agenda.stopActions();
  _agenda.stopTimers();
  for (const auto& child : std::vector(_children)) child->cleanup();
}

void Node::runAction(ActionPtr action, int tag) {
  _agenda.addAction(*this, std::move(action), tag);
  Scheduler::getInstance().watch(*this);
}

void Node::schedule(std::string key, Timing timing, TimerCallback callback) {
  _agenda.addTimer(std::move(key), timing, std::move(callback));
  Scheduler::getInstance().watch(*this);
}

void Node::scheduleUpdate() {
  schedule("update", Timing::everyFrame(), [this](float seconds) { update(seconds); });
}

TouchListener& Node::addTouchListener(Swallow swallow) {
  return *_listeners.emplace_back(RefPtr<TouchListener>::adopt(new TouchListener(swallow)));
}

void Node::removeTouchListener(TouchListener* listener) {
  const auto found = std::ranges::find(_listeners, listener, &RefPtr<TouchListener>::get);
  if (found == _listeners.end()) return;
  // Claims hold their own reference to the listener, so erasing it here does not end them.
  // Disabled, it hears no more moves, and `onCancelled` when the finger lifts.
  listener->setEnabled(false);
  _listeners.erase(found);
}

void Node::drawAlone() {
  Renderer& renderer = Renderer::getInstance();
  const auto first = static_cast<std::ptrdiff_t>(raisedNodes.size());
  visit(renderer, {});
  while (std::ssize(raisedNodes) > first) {
    // `min_element` gives the first of equals, so ties keep the order of the walk: orders 2, 1, 2
    // are drawn as second, first, third.
    const auto lowest = std::ranges::min_element(raisedNodes.begin() + first, raisedNodes.end(), {},
                                                 [](const RaisedNode& raised) { return raised.node->_globalZOrder; });
    // Copied out and erased before drawing, since a nested `drawAlone` may grow the list and move
    // its storage.
    const RaisedNode raised = *lowest;
    raisedNodes.erase(lowest);
    raised.node->draw(renderer, raised.state);
  }
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
  if (!_visible) return;
  // An opacity of 51 under a parent's 0.5 gives 0.5 * 0.2 = 0.1.
  drawSubtree(renderer, {parent.transform * getNodeToParentTransform(), parent.opacity * (_opacity / 255.f)});
}

void Node::drawSubtree(Renderer& renderer, const DrawState& state) {
  // Without cascading, children start again from 1, so the opacity of the nodes above stops here
  // too.
  const DrawState inherited{state.transform, _cascadeOpacity ? state.opacity : 1};
  auto child = _children.begin();
  for (; child != _children.end() && (*child)->_localZOrder < 0; ++child) (*child)->visit(renderer, inherited);
  if (_globalZOrder > 0) {
    // Just the node itself waits, with its state as computed now; its children are still drawn in
    // their usual place.
    raisedNodes.push_back({this, state});
  } else {
    draw(renderer, state);
  }
  for (; child != _children.end(); ++child) (*child)->visit(renderer, inherited);
}

}  // namespace velmaroth
