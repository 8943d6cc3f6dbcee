// A screen on which a model is dressed from a grid of items: sets the two up once its layout has loaded.
#pragma once

#include <map>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/Image.h"
#include "framework/layers/StudioLayer.h"
#include "framework/widgets/ItemCatalog.h"

namespace velmaroth {

class DressLayer : public StudioLayer, public virtual ItemCatalog {
 public:
  bool initWithCSBFile(const std::string& path);

  /// Null when it did not load.
  SkeletonAnimation* getModel() const { return _model; }
  /// The folder that holds a folder of pictures for each category.
  virtual std::string getDressRootPath() const = 0;

  // No screen uses these two.
  /// Puts an item's picture on a slot of the caller's choosing. A picture that does not load changes nothing.
  void changeClothes(const std::string& category, long number, const std::string& slot);
  /// Puts each picture, as `MakeUpLayer::saveMakeUpInMap` gives them, on the slot of its name.
  void changeMakeUps(const std::map<std::string, RefPtr<Image>>& pictures);

 protected:
  // Called in this order.
  virtual void initModel() = 0;
  virtual void replaceModel() = 0;
  virtual void initGridAndAdapter() = 0;

  /// Makes a slot of the model show the picture.
  virtual void showOnSlot(const std::string& slot, Texture2D& picture) = 0;
  /// Adds the model to the content layer, at a point of the design frame.
  void setModel(SkeletonAnimation* model, Vec2 designPoint);

 private:
  RefPtr<SkeletonAnimation> _model;
};

}  // namespace velmaroth
