/*
 * Remembers which ad the loading screen was asked for, shows it once the layer has faded in, and
 * passes the ad's events on to the wait. `showAd` has to come before the fade-in ends: with no ad
 * asked for by then, the wait is told at once that the ad is closed.
 */
#include "framework/layers/LoadingLayerBase.h"

#include "engine/action/Actions.h"

namespace velmaroth {

void LoadingLayerBase::showAd(ADS_TYPE kind, bool /*unused*/) {
  _askedAd = kind;
  _adEvents = AdsManager::getInstance()->setListener([this](ADS_TYPE heard, AdEvent event) { hear(heard, event); });
  if (!getParent()) _wait.pushScene(_wait.getLoadingScene(this));
}

void LoadingLayerBase::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  _wait.enterLoading();
  if (!_askedAd) {
    _wait.setAdClose(true);
    return;
  }
  runAction(call([this, kind = *_askedAd] {
    AdsManager::getInstance()->showAds(kind);
    _wait.setAdClose(false);
  }));
}

void LoadingLayerBase::onExit() {
  _adEvents = nullptr;
  _askedAd.reset();
  _wait.exitLoading();
  Layer::onExit();
}

void LoadingLayerBase::hear(ADS_TYPE kind, AdEvent event) {
  // After `onExit` has emptied `_askedAd`, this holds for every kind, so a late event changes
  // nothing.
  if (kind != _askedAd) return;
  switch (event) {
    case AdEvent::Loaded:
      if (_wait.isInloading()) AdsManager::getInstance()->showAds(kind);
      break;
    case AdEvent::LoadFailed:
      _wait.setAdClose(true);
      break;
    case AdEvent::Opened:
      _wait.setAdClose(false);
      _wait.setAdsShow();
      break;
    case AdEvent::Closed:
      _wait.setAdClose(true);
      _adEvents = nullptr;
      break;
  }
}

}  // namespace velmaroth
