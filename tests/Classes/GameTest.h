// The fixture of the game's tests: a stage with the real assets, set up as at launch, that shows an empty scene.
#pragma once

#include <set>

#include "Classes/GameApp.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/TransitionFade.h"
#include "framework/layers/PopDialog.h"
#include "tests/support/StageTest.h"

namespace velmaroth {

class GameTest : public StageTest {
 protected:
  explicit GameTest(Size pixels = GLView::kDefaultFrame) : StageTest(pixels, VELMAROTH_ASSETS_DIR) {
    GameApp::prepareStage();
    run(Scene::create());
  }

  /// Makes it the running scene at once, without a fade. Takes one frame.
  void run(Scene* next) {
    Director::getInstance().replaceScene(next);
    frame();
  }
  /// Runs a new screen of that class, and gives its layer.
  template <class Screen>
  Screen& open() {
    Screen* screen = Screen::create();
    run(Scene::around(screen));
    return *screen;
  }
  /// The screen of that class, if it is the running scene's; null during a fade.
  template <class Screen>
  static Screen* running() {
    const auto& layers = scene().getChildren();
    return layers.empty() ? nullptr : dynamic_cast<Screen*>(layers.front().get());
  }
  /// The node of that name in the running scene. Its absence ends the test.
  template <class T = Node>
  static T& view(const std::string& name) {
    T* node = scene().findByName<T>(name);
    if (!node) throw std::runtime_error("no view named " + name);
    return *node;
  }
  /// The title key of the open dialog; empty when there is none.
  static std::string dialog() { return PopDialog::getOpenDialog() ? PopDialog::getOpenDialog()->getTitle() : ""; }
  /// Lets the open dialog finish growing, and presses "btn_yes" or "btn_no".
  void answer(const std::string& button) {
    wait(0.3f);
    tap(view(button));
  }
  /// The effects that have been played once, in order.
  std::vector<std::string> sounds() { return device().textsOf("sound"); }

  /// From now on the game finds every asset but the lost ones, and only the first half of those cut.
  void lose(const std::set<std::filesystem::path>& lost, const std::set<std::filesystem::path>& cut = {}) {
    namespace fs = std::filesystem;
    const fs::path root = _scratch.getPath() / format("assets%d", ++_roots);
    for (const auto& entry : fs::recursive_directory_iterator(VELMAROTH_ASSETS_DIR)) {
      const fs::path asset = entry.path().lexically_relative(VELMAROTH_ASSETS_DIR);
      if (entry.is_directory() || lost.contains(asset)) continue;
      fs::create_directories((root / asset).parent_path());
      if (cut.contains(asset)) {
        const std::string bytes = FileUtils::read(entry.path()).value_or("");
        const std::error_code failure =
            FileUtils::write(root / asset, std::string_view(bytes).substr(0, bytes.size() / 2));
        EXPECT_EQ(failure, std::error_code()) << "cannot write the cut copy of " << asset;
      } else {
        fs::create_symlink(entry.path(), root / asset);
      }
    }
    FileUtils::setAssetRoot(root);
  }

 private:
  int _roots = 0;
};

}  // namespace velmaroth
