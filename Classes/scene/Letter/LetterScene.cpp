/*
 * Runs the love letter as a chain of layers: front, back, posting, show and then the map. Leaving
 * a layer goes through translateLayer, which has adopt build the next one and then slides it in;
 * adopt moves `_step` on before the slide starts. Pictures for the posting and the show are
 * prepared one step ahead, and the scene lets go of them once the layer that needs them is built.
 */
#include "Classes/scene/Letter/LetterScene.h"

#include "Classes/SceneEnterController.h"
#include "Classes/scene/Letter/LetterBackLayer.h"
#include "Classes/scene/Letter/LetterFrontLayer.h"
#include "Classes/scene/Letter/LetterSend.h"
#include "Classes/scene/Letter/LetterShow.h"

namespace velmaroth {

bool LetterScene::init() {
  return initWithTheme({.background = "bg/card_bg.jpg",
                        .guideVoice = "guide/love letter.mp3",
                        .screenName = "dorvi2.0_noncore_loveletter",
                        .music = "bgmsound/upbeat-feeling.mp3"}) &&
         showFirstStep(adopt(LetterFrontLayer::create()));
}

void LetterScene::translateLayer(Node* current, LetterStepType step) {
  getNextButton().setVisible(true);
  switch (step) {
    case LetterStepType::Front:
      getActionTimeLine().play("table_out");
      slide(current, adopt(LetterBackLayer::create()));
      break;
    case LetterStepType::Back:
      slide(current, adopt(LetterSend::create()));
      // Stays after adopt, so that the pictures loaded ahead are still held while the posting
      // layer is made from them.
      _sendPictures.clear();
      _showPictures = LetterShow::preparePictures();
      break;
    case LetterStepType::Send:
      if (slide(current, adopt(LetterShow::create()))) getCameraButton().setVisible(true);
      _showPictures.reset();
      break;
    case LetterStepType::Show:
      SceneEnterController::getInstance()->enterMapScene();
      break;
    case LetterStepType::None:
      break;
  }
}

void LetterScene::stepArrived() {
  if (_step == LetterStepType::Back) _sendPictures.loadInTurn(LetterSend::getPictures());
}

LetterBaseLayer* LetterScene::adopt(LetterBaseLayer* layer) {
  if (!layer) return nullptr;
  _step = layer->getLetterStepType();
  layer->setLetterScene(this);
  layer->setFinshStepDelegate(stepFinished);
  return layer;
}

}  // namespace velmaroth
