// A screen on which a model is styled with the tools of a tool table and the items of a grid.
#pragma once

#include <map>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/RenderTexture.h"
#include "framework/layers/StudioLayer.h"
#include "framework/tools/ToolPageControl.h"
#include "framework/widgets/ItemCatalog.h"

namespace velmaroth {

class MakeUpLayer : public StudioLayer, public ItemCatalog {
 public:
  ~MakeUpLayer() override;

  /// Loads the layout, then runs `initModel`, `replaceModel`, `initSaveBoneNames` and `initGridAndAdapter`.
  bool initWithCSBFile(const std::string& path);
  /// Routes the tool manager's callbacks to the four tool hooks.
  void onEnter() override;

  /// Registers a tool for each row of the table and stands them on a new bar. Null when there is none to stand.
  ToolPageControl* loadTools(const std::string& table, float height, float bottomMargin);

  // Each of these may be null.
  SkeletonAnimation* getModel() const { return _model; }
  /// The tool whose category the grid shows.
  Tool* getGridTool() const { return _gridTool; }

  virtual void showGrid() = 0;
  virtual void hideGrid() = 0;
  /// Puts an item on the model.
  virtual bool changeClothes(const std::string& category, long number) = 0;

  virtual std::string getMakeUpRootPath() const = 0;
  std::string getIconPath(const std::string& category) const override;

  // The make-up picture holds the canvases of the face slots. `corner` is its lower left, in the canvases' layer.
  /// The size of the picture, and the scale of the sprites that show it.
  void setMakeUpSizeAndScale(Size size, float scale);
  /// An upright sprite of the picture; null without a size.
  Sprite* getMakeUpSprite(Vec2 corner) const { return spriteOf(renderMakeUp(corner)); }
  /// The same, and the picture is written into the writable folder too.
  Sprite* saveMakeUpSprite(Vec2 corner, const std::string& fileName) const;
  /// A copy of what each face slot's canvas holds, by the slot's name.
  std::map<std::string, RefPtr<Image>> saveMakeUpInMap() const;

 protected:
  virtual void initModel() = 0;
  virtual void replaceModel() = 0;
  /// Appends the face slots, in the order in which the make-up picture draws them.
  virtual void initSaveBoneNames(std::vector<std::string>& names) = 0;
  virtual void initGridAndAdapter() = 0;

  virtual void clickCallback(Widget& /*sender*/, TouchPhase /*type*/) {}
  /// Hides the grid.
  virtual void pageChange(long page);
  virtual void toolBegin(Tool* /*tool*/) {}
  virtual void toolMove(Tool* /*tool*/) {}
  virtual void toolEnd(Tool* /*tool*/) {}
  /// Opens the grid on the tool's category, or closes it if it is that tool's already.
  virtual void toolClick(Tool* tool);
  void onButtonClick(Widget& sender, TouchPhase type) override { clickCallback(sender, type); }

  RefPtr<SkeletonAnimation> _model;
  WeakPtr<Tool> _gridTool;

 private:
  RenderTexture* renderMakeUp(Vec2 corner) const;
  Sprite* spriteOf(const RenderTexture* picture) const;

  std::vector<std::string> _faceSlots;
  Size _makeUpSize;
  float _makeUpScale = 1;
};

}  // namespace velmaroth
