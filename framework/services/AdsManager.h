// Asks the device for ads, and tells one listener what becomes of them.
#pragma once

#include "engine/device/Device.h"
#include "engine/input/EventDispatcher.h"
#include "framework/services/SingleTon.h"

namespace velmaroth {

enum class ADS_TYPE { CrossPromotion = 0xaa3 };

class AdsManager final : public SingleTon<AdsManager> {
 public:
  using Listener = std::function<void(ADS_TYPE, AdEvent)>;

  void showAds(ADS_TYPE kind);
  /// Takes the place of any earlier listener, for as long as the subscription is held.
  [[nodiscard]] Subscription setListener(Listener listener);

 private:
  std::weak_ptr<Listener> _listener;
};

}  // namespace velmaroth
