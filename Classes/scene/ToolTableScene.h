// What the make-up and the hair salon share: the heroine's portrait behind a table of tools, and a panel of items.
#pragma once

#include "Classes/component/CharacterLook.h"
#include "Classes/component/UIButtonLayer.h"
#include "Classes/component/VoiceGate.h"
#include "framework/layers/MakeUpLayer.h"

namespace velmaroth {

/// A tool's place on the bar; both numbers count from 1.
struct ToolPlace {
  long page = 0;
  long index = 0;
  bool operator==(const ToolPlace&) const = default;
};

/// What differs between the two screens.
struct ToolTableSetup {
  std::string rootPath;  ///< of the items' pictures and icons
  std::string toolTable;
  float barBottom = 0;               ///< above the bottom of the screen
  std::vector<ToolPlace> gridTools;  ///< the tools whose categories the grid shows
  ToolPlace nextTool;
  std::string screenName;  ///< for the analytics
  std::string guideVoice;
  std::string music;
  std::string buttonSound;  ///< of `buttonClick`
};

/// A screen's `init` is `initScreen`, the reset of its own part of the game's state, and `initTool`.
class ToolTableScene : public MakeUpLayer, public CharacterLook {
 public:
  ~ToolTableScene() override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  bool onBackKeyDown() override;

  void showGrid() override;
  void hideGrid() override;
  void changeGridData(const std::string& category) override;
  std::string getMakeUpRootPath() const override { return _setup.rootPath; }

  /// Null when the tool table did not load.
  ToolPageControl* getToolPageControl() const { return _toolPageControl; }
  /// Null when there is none.
  Tool* getTool(ToolPlace place) const;
  /// {0, 0} for a tool that is not on the bar.
  ToolPlace placeOf(const Tool* tool) const;
  /// 0 when the tool is not on that page.
  long getToolIndexInPage(const Tool* tool, long page) const;

  void playModelSoundByRandom(const VoiceList& lines) { _voice.play(lines); }
  /// For a next button, which neither screen shows.
  void buttonClick(Widget& sender, TouchPhase type) const;

 protected:
  explicit ToolTableScene(ToolTableSetup setup) : _setup(std::move(setup)) {}

  /// The layout, the model, the grid, the background, and the listeners of the three logic hooks.
  void initScreen();
  void initTool();
  /// Adds the button bar.
  virtual void initUI();

  virtual void logicBegin(EventCustom& /*event*/) {}
  virtual void logicMove(EventCustom& /*event*/) {}
  virtual void logicDone(EventCustom& /*event*/) {}

  /// Whether the table or the panel is on its way in or out.
  bool isSliding() { return getActionTimeLine().isPlaying(); }
  bool isGridTool(const Tool* tool) const;
  bool isNextTool(const Tool* tool) const { return placeOf(tool) == _setup.nextTool; }
  /// For the start of a use of a tool with items: makes it the grid's tool, and brings in its items unless the panel
  /// holds them already. A tool without items changes nothing here.
  void takeUpTool(Tool* tool);
  /// Answers a pick with the tool's click effect, unless the tool is busy or in the hand.
  static void nudgeTool(Tool* tool);

 private:
  void initModel() override;
  void initGridAndAdapter() override;
  void playIntro();
  void turnToFirstPage();
  void slideGridIn();

  ToolTableSetup _setup;
  Subscription _logicDoneListener, _logicBeginListener, _logicMoveListener;
  RefPtr<UIButtonLayer> _buttonLayer;
  RefPtr<ToolPageControl> _toolPageControl;
  std::string _curCategory;  ///< whose items the grid holds
  VoiceGate _voice{*this};
  bool _isGridBusy = false;  ///< the open grid is about to slide in afresh
  bool _isEntered = false;
};

}  // namespace velmaroth
