// A screen on which a model is dressed from a grid of items: sets the two up once its layout has loaded.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "framework/layers/StudioLayer.h"

namespace velmaroth {

class DressLayer : public StudioLayer {
 public:
  bool initWithCSBFile(const std::string& path);

  /// Null when it did not load.
  SkeletonAnimation* getModel() const { return _model; }

 protected:
  // Called in this order.
  virtual void initModel() = 0;
  virtual void replaceModel() = 0;
  virtual void initGridAndAdapter() = 0;

  /// Adds the model to the content layer, at a point of the design frame.
  void setModel(SkeletonAnimation* model, Vec2 designPoint);

 private:
  RefPtr<SkeletonAnimation> _model;
};

}  // namespace velmaroth
