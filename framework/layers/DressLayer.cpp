#include "framework/layers/DressLayer.h"

#include "framework/services/CMVisibleRect.h"

namespace velmaroth {

bool DressLayer::initWithCSBFile(const std::string& path) {
  if (!StudioLayer::initWithCSBFile(path)) return false;
  initModel();
  replaceModel();
  initGridAndAdapter();
  return true;
}

void DressLayer::setModel(SkeletonAnimation* model, Vec2 designPoint) {
  _model = model;
  CMVisibleRect::setPosition(model, designPoint);
  addToContentLayer(model);
}

}  // namespace velmaroth
