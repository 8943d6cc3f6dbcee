// What a player sees at this moment: the shown nodes of the running scene, and where they can be touched.
#pragma once

#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/ScrollView.h"

namespace velmaroth::playtest {

/// Good for one frame only. It is empty while the game takes no input.
class Survey final {
 public:
  Survey();

  /// The nodes of a class that are visible with all their ancestors, frontmost first.
  template <class T = Node>
  std::vector<T*> all() const {
    std::vector<T*> found;
    for (Node* node : _frontToBack) {
      if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
  }

  /// The items of the shown grids, in order.
  std::vector<Node*> findItems() const;
  /// What a finger can land on: the items of the grids, the tools, and the nodes that listen to touches, frontmost
  /// first but for the items, which come first.
  std::vector<Node*> findTouchables() const;
  /// The layer, a lock or a dialog, that keeps touches from the node; null when there is none.
  const Node* findCover(const Node& node) const;
  /// The centre of that slot in the frontmost skeleton that has it.
  std::optional<Vec2> findSlot(std::string_view name) const;
  /// Where a finger can take that slot of the frontmost skeleton that has it, as a player would: its centre when that
  /// is on the screen and nothing in front takes the touch there, else the nearest place where a whole fingertip lies
  /// on its picture's solid body, on the screen and clear of what takes touches; none when there is none.
  std::optional<Vec2> findFreePointOfSlot(std::string_view name) const;
  /// Where a finger can take the node, as a player would: its centre when nothing in front takes the touch there, else
  /// the nearest place where a whole fingertip lies on what the node shows, on the screen and clear of what takes
  /// touches; none when there is none.
  std::optional<Vec2> findFreePointOf(Node& node) const;
  /// Whether a touch at the point would be taken by something in front of the node, judged by the rule of each
  /// listener that has one, else by the widget's own test or the node's box.
  bool isCoveredAt(const Node& node, Vec2 point) const;
  /// Whether a touch at the point would land on something inside the view rather than on the view itself.
  bool isTaken(const ScrollView& view, Vec2 point) const;

 private:
  void collect(Node& node);

  std::vector<Node*> _frontToBack;
};

Rect getScreen();
/// The world point of a point in the centred design frame.
Vec2 fromDesign(Vec2 point);
Vec2 centreOf(const Node& node);
Vec2 centreOf(const SkeletonAnimation& skeleton, const Slot& slot);
/// The part of the screen that the clipping ancestors leave to a node.
Rect windowOf(const Node& node);
bool isInView(const Node& node);
bool isInside(const Node& node, const Node& ancestor);
/// Whether the node could claim a touch that begins now.
bool listensToTouches(const Node& node);

}  // namespace velmaroth::playtest
