// The panel that offers the studio's other games.
#pragma once

#include <functional>

#include "engine/device/Device.h"
#include "framework/services/SingleTon.h"

namespace velmaroth {

class KPXMoreGameManager final : public SingleTon<KPXMoreGameManager> {
 public:
  /// Told each time the panel has been asked for.
  using Delegate = std::function<void()>;

  /// The device chooses the panel's style itself. A delegate, if one is given, replaces the one there was.
  void show(int /*style*/, Delegate delegate) {
    if (delegate) setDelegate(std::move(delegate));
    Device::current().showMoreGames();
    if (_delegate) _delegate();
  }
  void setDelegate(Delegate delegate) { _delegate = std::move(delegate); }

 private:
  Delegate _delegate;
};

}  // namespace velmaroth
