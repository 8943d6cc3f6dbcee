/*
 * Hands the step's owning scene out as the knitting's own type, null when it is another.
 */
#include "Classes/scene/Knit/KnitBaseLayer.h"

#include "Classes/scene/Knit/KnitScene.h"

namespace velmaroth {

KnitScene* KnitBaseLayer::getKnitScene() const {
  return dynamic_cast<KnitScene*>(getOwningScene());
}

void KnitBaseLayer::setKnitScene(KnitScene* scene) {
  setOwningScene(scene);
}

}  // namespace velmaroth
