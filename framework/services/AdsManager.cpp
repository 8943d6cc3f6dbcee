/*
 * Each ad event looks up the weakly held listener afresh, so one set after showAds still hears it,
 * and none is called once its subscription is dropped.
 */
#include "framework/services/AdsManager.h"

namespace velmaroth {

void AdsManager::showAds(ADS_TYPE kind) {
  Device::current().showAd(static_cast<int>(kind), [this, kind](AdEvent event) {
    if (const auto listener = _listener.lock()) (*listener)(kind, event);
  });
}

Subscription AdsManager::setListener(Listener listener) {
  auto held = std::make_shared<Listener>(std::move(listener));
  _listener = held;
  return held;
}

}  // namespace velmaroth
