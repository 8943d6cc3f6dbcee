// Runs the wait on the loading screen, and replaces that screen by the next one when the wait is over.
#pragma once

#include <chrono>
#include <functional>

#include "framework/layers/LoadingLayerBase.h"

namespace velmaroth {

using SceneFactory = std::function<Scene*()>;

class SceneController final : public Ref, public LoadingWait {
 public:
  static SceneController* getInstance();

  /// The factory is called when the wait ends.
  void setNextScene(SceneFactory factory) { _nextScene = std::move(factory); }
  /// Builds the next scene; null without a factory.
  Scene* getNextScene() const { return _nextScene ? _nextScene() : nullptr; }

  /// Shows `scene`, a loading scene or a fade to one, and starts the wait afresh.
  void replaceScene(Scene* scene);
  /// The same over the running scene. Does nothing during a fade or on a loading scene.
  void pushScene(Scene* scene) override;
  void replaceLoaing(Layer* layer);
  void pushLoaing(Layer* layer);
  Scene* getLoadingScene(Layer* layer) override;

  /// From the start of a wait until the next scene has been built.
  bool isWaiting() const { return _waiting; }
  void timeCheckSchedule(float seconds);
  void checkGotoNext();
  /// False while a fade is running.
  bool gotoNextScene();

  /// When the wait gives up on an ad that has not opened.
  float getLoadingMaxTime() const { return _maxSeconds; }
  void setLoadingMaxTime(float seconds) { _maxSeconds = seconds; }
  float getLoadingMinTime() const { return _minSeconds; }
  void setLoadingMinTime(float seconds) { _minSeconds = seconds; }

  void resLoading() { _loadComplete = false; }
  void loadingComplete() { _loadComplete = true; }
  void setAdsShow() override { _adOnScreen = true; }
  void setAdClose(bool closed) override;
  void enterLoading() override { _inLoading = true; }
  void exitLoading() override { _inLoading = false; }
  bool isInloading() const override { return _inLoading; }
  bool isEnterBackground() const { return _inBackground; }
  void enterForeground() { _inBackground = false; }

 private:
  SceneController() = default;

  void startWait();

  float _maxSeconds = 5;
  float _minSeconds = 2;
  SceneFactory _nextScene;
  std::chrono::sys_seconds _start;
  bool _waiting = false;
  bool _loadComplete = false;
  bool _minTimePassed = false;
  bool _adClosed = false;
  bool _adOnScreen = false;
  bool _inLoading = false;
  bool _inBackground = false;
};

}  // namespace velmaroth
