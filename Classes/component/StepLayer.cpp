/*
 * Gives the steps of an activity their common behaviour: a hook for the first entry, voice lines
 * held back by gates, clipping while a step is away from its place, and the release of its
 * pictures at the end. `releasePictures` also serves whole scenes.
 */
#include "Classes/component/StepLayer.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "framework/services/CMAudioUtil.h"

namespace velmaroth {

StepLayer::~StepLayer() {
  releasePictures(*this);
}

void StepLayer::onEnter() {
  StudioLayer::onEnter();
  if (std::exchange(_firstEnter, false)) onFirstEnter();
}

void StepLayer::playRandomModelSound(float delay) {
  _praiseGate.play(stepModelVoiceList, delay);
}

void StepLayer::playRandomModelWowSound(float delay) {
  _praiseGate.play(stepIconVoiceList, delay);
}

void StepLayer::playModelSoundByRandom(const VoiceList& files) {
  _listGate.play(files);
}

void StepLayer::changeBasketDress(int /*kind*/, int /*style*/, int /*color*/) {
  if (_scene) playRandomModelSound(kPraiseSeconds);
}

void StepLayer::announceStep() {
  CMAudioUtil::playEffect("sound/tailor/choosestyle.mp3");
}

// A step keeps things off to its sides, which would cross its neighbour while the two slide.
void StepLayer::drawSubtree(Renderer& renderer, const DrawState& state) {
  // The match is exact, so a slide has to end on the very origin for the clipping to stop.
  if (getPosition() == Vec2{}) {
    StudioLayer::drawSubtree(renderer, state);
    return;
  }
  // The former clip is put back afterwards, or whatever is drawn next would be cut to this step.
  const Rect former = renderer.narrowClip(state.transform.boxOf(getLocalBounds()));
  StudioLayer::drawSubtree(renderer, state);
  renderer.restoreClip(former);
}

void releasePictures(StudioLayer& screen) {
  if (Node* layout = screen.getRootNode()) layout->removeAllChildren();
  for (const auto& layer : screen.getChildren()) layer->removeAllChildren();
  screen.removeAllChildren();
  // Comes last, because textures that the removed nodes were showing count as used until then.
  TextureCache::getInstance().removeUnusedTextures();
}

}  // namespace velmaroth
