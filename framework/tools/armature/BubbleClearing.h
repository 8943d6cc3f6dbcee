// Makes a logic burst the bubbles that it has been handed, a few at a time, where its tool's jet crosses them.
#pragma once

#include "engine/action/Actions.h"
#include "engine/action/Scheduler.h"
#include "framework/tools/OperateLogic.h"
#include "framework/tools/RuntimeFactory.h"

namespace velmaroth {

/// The jet comes at 45 degrees from the screen's left edge to the tool, and is tested at `kSamples` points.
template <class Base, int kSamples>
class BubbleClearing : public Base {
 public:
  void touchMove(Vec2 previous, Vec2 current) override {
    Base::touchMove(previous, current);
    _checkPoint = current;
  }

  void touchEnd(Vec2 point) override {
    Base::touchEnd(point);
    Scheduler::getInstance().unschedule(*this, kCheckTimer);
  }

  /// Lets every bubble fade away.
  void clearResults() override {
    for (const auto& bubble : std::exchange(this->_results, {}))
      bubble->runAction(sequence({fadeOut(kFadeSeconds), removeSelf()}));
  }

  /// Takes the bubbles over, and empties the list.
  void addNode(std::vector<RefPtr<Node>>& bubbles) {
    for (const auto& bubble : std::exchange(bubbles, {})) this->addResult(bubble);
  }

  void checkBubbles(float /*seconds*/) {
    int burst = 0;
    for (auto bubble = this->_results.begin(); bubble != this->_results.end() && burst < kMostPerCheck;) {
      if (!isCrossRect(*bubble, _checkPoint)) {
        ++bubble;
        continue;
      }
      (*bubble)->runAction(sequence({scaleTo(kBurstSeconds, kBurstScale), removeSelf()}));
      bubble = this->_results.erase(bubble);
      ++burst;
    }
  }

  static bool isCrossRect(const Node* bubble, Vec2 point) {
    // The anchor's fractions, read as points, lie at the bubble's corner.
    const Rect box{bubble->convertToWorldSpace(bubble->getAnchorPoint()), bubble->getContentSize()};
    for (int sample = 1; sample <= kSamples; ++sample) {
      const double x = static_cast<double>(sample) / kSamples * point.x;
      if (box.contains({static_cast<float>(x), static_cast<float>(x + point.y - point.x)})) return true;
    }
    return false;
  }

 protected:
  /// Checks at this interval until the touch ends.
  void startChecking(Vec2 point, float seconds) {
    _checkPoint = point;
    Scheduler::getInstance().schedule(*this, kCheckTimer, Timing::every(seconds),
                                      [this](float elapsed) { checkBubbles(elapsed); });
  }

 private:
  static constexpr const char* kCheckTimer = "check bubbles";
  static constexpr int kMostPerCheck = 10;
  static constexpr float kBurstSeconds = 0.2f;
  static constexpr float kBurstScale = 0.1f;
  static constexpr float kFadeSeconds = 0.1f;

  Vec2 _checkPoint;
};

/// Only clears bubbles, and so needs no armature.
class Logic_4 : public Creatable<Logic_4, BubbleClearing<OperateLogic, 20>> {
 public:
  void touchDown(Vec2 point) override {
    OperateLogic::touchDown(point);
    startChecking(point, kCheckSeconds);
  }

 private:
  static constexpr float kCheckSeconds = 0.3f;
};

}  // namespace velmaroth
