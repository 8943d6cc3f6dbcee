// A canvas whose picture is shown in one slot of a skeleton. It follows that slot, so strokes land where they are made.
#pragma once

#include <map>

#include "engine/animation/SkeletonAnimation.h"
#include "framework/paint/ScribbleNode.h"

namespace velmaroth {

class ScribbleSpineNode final : public ScribbleTouchNode {
 public:
  static ScribbleSpineNode* create(Size size) { return make<ScribbleSpineNode>(size); }
  bool init(Size size);

  // Every tool that works on a slot shares one canvas, which a cache holds under the slot's name.
  /// The cached canvas of that name, whatever its size, or else a new one that is then cached.
  static ScribbleSpineNode* create(Size size, const std::string& name);
  static ScribbleSpineNode* getScribbleNodeIncache(const std::string& name);
  static void removeScribbleNodeInCache(const std::string& name);
  /// Empties the whole cache, whatever the name.
  static void clearScribbleNodeInCache(const std::string& name = {});

  SkeletonAnimation* getSkeletonAnimation() const { return _skeleton; }
  void setSkeletonAnimation(SkeletonAnimation* skeleton) { _skeleton = skeleton; }
  /// A slot of that skeleton; null once the skeleton has gone.
  Slot* getSlot() const { return _skeleton ? _slot : nullptr; }
  void setSlot(Slot* slot) { _slot = slot; }

  /// Makes the slot's attachment show the canvas, upright.
  void displaySkin();
  std::shared_ptr<const AtlasPage> createScribbleAtlasPage() const;
  static void displayScribbleAtlasPage(std::shared_ptr<const AtlasPage> page, AtlasRegion& region);

  /// Puts the canvas where its slot is.
  void followSlot();
  void update(float /*seconds*/) override { followSlot(); }

 private:
  using Cache = std::map<std::string, RefPtr<ScribbleSpineNode>>;

  void followRegion();
  void followMesh();

  static Cache& _scribbleSpineNodes;

  WeakPtr<SkeletonAnimation> _skeleton;
  Slot* _slot = nullptr;
  std::vector<Vec2> _vertices;  ///< kept between frames so that following allocates nothing
};

}  // namespace velmaroth
