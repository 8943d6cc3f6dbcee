// The part of a loading screen that shows its ad and tells the wait when that is done.
#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "framework/services/AdsManager.h"

namespace velmaroth {

/// What a loading layer needs of whoever runs the wait.
class LoadingWait {
 public:
  virtual void pushScene(Scene* scene) = 0;
  virtual Scene* getLoadingScene(Layer* layer) = 0;
  virtual void enterLoading() = 0;
  virtual void exitLoading() = 0;
  virtual bool isInloading() const = 0;
  virtual void setAdsShow() = 0;
  virtual void setAdClose(bool closed) = 0;

 protected:
  ~LoadingWait() = default;
};

class LoadingLayerBase : public Layer {
 public:
  explicit LoadingLayerBase(LoadingWait& wait) : _wait(wait) {}

  /// The ad is asked for once the layer has faded in. A layer that is in no scene yet is pushed in one of its own.
  void showAd(ADS_TYPE kind, bool /*unused*/);

  void onEnterTransitionDidFinish() override;
  void onExit() override;

 private:
  void hear(ADS_TYPE kind, AdEvent event);

  LoadingWait& _wait;
  std::optional<ADS_TYPE> _askedAd;
  Subscription _adEvents;
};

}  // namespace velmaroth
