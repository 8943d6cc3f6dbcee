/*
 * Takes a snapshot of the visible node tree, ordered from front to back, and answers questions
 * about touching and covering by walking that list. A walk that stops at the node in question has
 * passed just what lies in front of it, so the order made by the constructor carries the cover
 * tests. The list holds raw pointers, so a survey must not be used after the scene has changed.
 * The free functions at the end look at nodes directly and need no snapshot.
 */
#include "tools/playtest/driver/Survey.h"

#include <algorithm>

#include "Classes/component/SpineUtils.h"
#include "engine/scene/Director.h"
#include "framework/layers/PopLayer.h"
#include "framework/tools/Tool.h"
#include "framework/widgets/Adapter.h"

namespace velmaroth::playtest {
namespace {

/// A widget by its own test, anything else by its box.
bool hits(const Node& node, Vec2 point) {
  const auto* widget = dynamic_cast<const Widget*>(&node);
  return widget ? widget->hitTest(point) : node.getWorldBox().contains(point);
}

bool showsBodyAt(Node& node, Vec2 point) {
  if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(&node)) return skeleton->showsBodyAt(point);
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->showsBodyAt(point);
  return hits(node, point);
}

// A listener that does not swallow lets the touch go on to what lies behind, so it never counts as
// taking it. A listener's own claim rule goes before the node's shape.
bool takesAt(const Node& node, const TouchListener& listener, Vec2 point) {
  if (!listener.isEnabled() || !listener.isSwallowing()) return false;
  return listener.claimsAt ? listener.claimsAt(point) : hits(node, point);
}

}  // namespace

Survey::Survey() {
  const Director& director = Director::getInstance();
  if (!director.takesInput()) return;
  collect(*director.getRunningScene());
  // The nodes arrive in drawing order, back to front. The sort must be stable to keep that order
  // among equal global z, and the reversal must come last: a(0), b(1), c(0) becomes a, c, b and
  // then b, c, a.
  std::ranges::stable_sort(_frontToBack, {}, &Node::getGlobalZOrder);
  std::ranges::reverse(_frontToBack);
}

void Survey::collect(Node& node) {
  if (!node.isVisible()) return;
  const auto& children = node.getChildren();
  // Children with a negative local z are drawn before their parent, the others after it: with -1,
  // 0 and 2, only the first goes ahead. The binary search needs the children sorted by local z
  // already.
  const auto front = std::ranges::lower_bound(children, 0, {}, [](Node* child) { return child->getLocalZOrder(); });
  std::for_each(children.begin(), front, [this](Node* child) { collect(*child); });
  _frontToBack.push_back(&node);
  std::for_each(front, children.end(), [this](Node* child) { collect(*child); });
}

std::vector<Node*> Survey::findItems() const {
  std::vector<Node*> items;
  for (const GridView* grid : all<GridView>()) {
    if (const Adapter* adapter = grid->getAdapter()) std::ranges::copy(adapter->getItems(), std::back_inserter(items));
  }
  return items;
}

std::vector<Node*> Survey::findTouchables() const {
  std::vector<Node*> found = findItems();
  for (Node* node : _frontToBack) {
    if (dynamic_cast<Tool*>(node) || listensToTouches(*node)) found.push_back(node);
  }
  return found;
}

const Node* Survey::findCover(const Node& node) const {
  for (const Node* other : _frontToBack) {
    if (other == &node) break;
    // No point is tested here, unlike in isCoveredAt: a listening layer in front counts wherever
    // the node lies. A layer that contains the node is no cover, so a dialog does not block its
    // own buttons.
    if (dynamic_cast<const LayerColor*>(other) && listensToTouches(*other) && !isInside(*other, node)) return other;
  }
  return nullptr;
}

std::optional<Vec2> Survey::findSlot(std::string_view name) const {
  for (SkeletonAnimation* skeleton : all<SkeletonAnimation>()) {
    if (const Slot* slot = skeleton->findSlot(name)) return centreOf(*skeleton, *slot);
  }
  return {};
}

std::optional<Vec2> Survey::findFreePointOfSlot(std::string_view name) const {
  for (SkeletonAnimation* skeleton : all<SkeletonAnimation>()) {
    const Slot* slot = skeleton->findSlot(name);
    if (!slot) continue;
    const auto isFree = [&](Vec2 point) { return getScreen().contains(point) && !isCoveredAt(*skeleton, point); };
    const Vec2 centre = centreOf(*skeleton, *slot);
    if (isFree(centre)) return centre;
    // Without a visible picture there is no body to search, so only the centre could have served.
    // The frontmost skeleton with the slot decides, and those behind it are not tried.
    if (!slot->attachment || slot->alpha <= 0) return {};
    // The slot's corners lie in the space of the skeleton's parent.
    const Node* parent = skeleton->getParent();
    const auto toWorld = [parent](Vec2 point) { return parent ? parent->convertToWorldSpace(point) : point; };
    const auto toParent = [parent](Vec2 point) { return parent ? parent->convertToNodeSpace(point) : point; };
    // The search runs in the parent's space, where the corners are, but screen and cover are
    // judged in world space, so each candidate is converted for the test and the result once more
    // at the end.
    const auto found =
        SpineUtils::findFingerHold(slot, toParent(centre), [&](Vec2 point) { return isFree(toWorld(point)); });
    return found ? std::optional(toWorld(*found)) : std::nullopt;
  }
  return {};
}

std::optional<Vec2> Survey::findFreePointOf(Node& node) const {
  const auto isFree = [&](Vec2 point) { return getScreen().contains(point) && !isCoveredAt(node, point); };
  const Vec2 centre = centreOf(node);
  if (isFree(centre)) return centre;
  // The box can be larger than the picture, so each candidate must also hit the body. The centre
  // tried above is not held to that.
  return SpineUtils::findFingerHold(node.getWorldBox(), centre,
                                    [&](Vec2 point) { return showsBodyAt(node, point) && isFree(point); });
}

bool Survey::isCoveredAt(const Node& node, Vec2 point) const {
  for (const Node* other : _frontToBack) {
    if (other == &node) return false;
    // An ancestor can be in front of a child with negative z, yet it is not counted as a cover. A
    // child of the node that lies in front of it is.
    if (!listensToTouches(*other) || isInside(node, *other)) continue;
    const bool takes = std::ranges::any_of(other->getTouchListeners(),
                                           [&](const auto& listener) { return takesAt(*other, *listener, point); });
    if (takes) return true;
  }
  return false;
}

bool Survey::isTaken(const ScrollView& view, Vec2 point) const {
  for (const Node* node : _frontToBack) {
    if (node == &view) break;
    // Outside the view only widgets count, but inside it any node that listens does. A point that
    // misses the view itself also ends up as taken.
    const bool touchable = dynamic_cast<const Widget*>(node) || isInside(*node, view);
    if (touchable && listensToTouches(*node) && node->getWorldBox().contains(point)) return true;
  }
  return !view.hitTest(point);
}

Rect getScreen() {
  return {{}, Director::getInstance().getVisibleSize()};
}

Vec2 fromDesign(Vec2 point) {
  // The frame is centred, so half of the spare size is added: a screen 80 wider than the frame
  // moves points by 40.
  return point + (getScreen().size - GLView::kDefaultFrame).centre();
}

Vec2 centreOf(const Node& node) {
  return node.getWorldBox().centre();
}

Vec2 centreOf(const SkeletonAnimation& skeleton, const Slot& slot) {
  // An empty slot has no corners, so its bone's origin stands in for the centre.
  if (!slot.attachment) return skeleton.convertToWorldSpace(slot.bone->world.offset);
  std::vector<Vec2> points(slot.attachment->getVertexCount());
  slot.attachment->computeWorldVertices(points);
  return skeleton.convertToWorldSpace(Rect::around(points).centre());
}

Rect windowOf(const Node& node) {
  Rect window = getScreen();
  for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
    const auto* widget = dynamic_cast<const Widget*>(ancestor);
    if (widget && widget->isClipping()) window = window.intersection(widget->getWorldBox());
  }
  return window;
}

bool isInView(const Node& node) {
  const Rect window = windowOf(node);
  // Clipping can leave an empty window, which is ruled out first. After that the centre alone
  // decides, so a node with just an edge showing is not in view.
  return window.size.width > 0 && window.size.height > 0 && window.contains(centreOf(node));
}

bool isInside(const Node& node, const Node& ancestor) {
  // Strict: a node is not inside itself.
  return node.getParent() && (node.getParent() == &ancestor || isInside(*node.getParent(), ancestor));
}

bool listensToTouches(const Node& node) {
  // A hidden veil claims nothing, nor does a lock while it leaves the touches to an open dialog.
  if (const auto* veil = dynamic_cast<const PopLayer*>(&node); veil && !veil->isHolding()) return false;
  return std::ranges::any_of(node.getTouchListeners(), [](const auto& listener) { return listener->isEnabled(); });
}

}  // namespace velmaroth::playtest
