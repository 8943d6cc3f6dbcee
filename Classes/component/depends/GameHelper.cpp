/*
 * Serves the screens with a touch lock, random picks, delayed calls and pictures of the scene.
 * Both sendEmail and takePhoto capture around the scene's centre through captureMiddle, and then
 * export the result. The single instance holds the state that getRandNum and delayToDo carry from
 * call to call; the other operations are static.
 */
#include "Classes/component/depends/GameHelper.h"

#include <limits>

#include "engine/action/Scheduler.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/scene/Director.h"
#include "framework/layers/ScreenLock.h"
#include "framework/services/CMVisibleRect.h"
#include "framework/services/FileUtility.h"
#include "framework/services/KPXInternalLibManager.h"

namespace velmaroth {
namespace {

constexpr int kLockTag = 110101;
constexpr float kReferenceFrameHeight = 1136;
constexpr float kPhotoOverlap = 1.01f;  // so that no seam shows between a photo and its frame
constexpr const char* kAlbum = "Splash";

RenderTexture* captureMiddle(const std::vector<Node*>& nodes, Size size) {
  return snapshot::framed(nodes, Rect::centredOn(CMVisibleRect::getCenterOfScene(), size));
}

}  // namespace

GameHelper* GameHelper::getInstance() {
  // Never deleted, so it remains a valid scheduler target for delayed calls.
  static auto* instance = new GameHelper;
  return instance;
}

void GameHelper::lockScreen() {
  Scene* scene = Director::getInstance().getRunningScene();
  // The tag keeps a second lock out, so locks don't nest: one unLockScreen ends any number of
  // lockScreen calls.
  if (!scene || scene->getChildByTag(kLockTag)) return;
  scene->addChild(ScreenLock::create(), std::numeric_limits<int>::max(), kLockTag);
}

void GameHelper::unLockScreen() {
  if (Scene* scene = Director::getInstance().getRunningScene()) scene->removeChildByTag(kLockTag);
}

int GameHelper::getRandNum(int count) {
  const auto drawn = static_cast<int>(randomBelow(count));
  // A repeat is moved on by one, wrapping to 1: with a count of 5, a repeated 3 becomes 4 and a
  // repeated 4 becomes 1. The test on count also avoids a remainder by zero when count is 1. As
  // _lastRandom starts at 0, the first draw from a count above 1 is not 0.
  _lastRandom = drawn == _lastRandom && count > 1 ? drawn % (count - 1) + 1 : drawn;
  return _lastRandom;
}

// In std::tm months run from 0 and years count from 1900, unlike the fields of Calendar::kDate.
std::tm GameHelper::getCurrentTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Device::current().now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void GameHelper::delayToDo(float delay, TimerCallback callback) {
  // The counter gives each call its own key, so that several delays can be pending at once.
  Scheduler::getInstance().schedule(*this, format("delayToDo_key%ld", _delayedCalls++), Timing::once(delay),
                                    std::move(callback));
}

float GameHelper::getScale() {
  const GLView* view = Director::getInstance().getGLView();
  const Size frame = view ? view->getFrameSize() : GLView::kDefaultFrame;
  return frame.height / kReferenceFrameHeight * CMVisibleRect::getRealDesignScale();
}

void GameHelper::sendEmail(Node* node, Size size) {
  RenderTexture* picture = captureMiddle({node}, size);
  if (!picture) return;
  const RefPtr<Image> image = picture->newImage();
  image->dropAlpha();
  const std::string file = format("%s/%s.png", FileUtility::getStoragePath(), kAlbum);
  // The mail is offered only once the file is written, since the picture is passed by its path.
  // The file name is fixed, so each picture uses the same path.
  if (image->saveToFile(file)) KPXInternalLibManager::sendEmailAndFilePic("Look what I made in Velmaroth!", "", file);
}

Sprite* GameHelper::takePhoto(const std::vector<Node*>& nodes, Size size, bool fit, Node* parent) {
  const float cover = snapshot::scaleToCover(size);
  // The test on cover avoids a division by zero; the picture is then taken at its plain size.
  const float scale = fit && cover > 0 ? 1 / cover : 1;
  RenderTexture* picture = captureMiddle(nodes, size * scale);
  if (!picture) {
    saveDone(false);
    return nullptr;
  }
  auto* photo = Sprite::createWithTexture(picture->getTexture());
  // A render texture holds its rows upside down, so the sprite is flipped to show the picture
  // upright.
  photo->setFlippedY(true);
  // Undoes the capture scale: a size of 300 by 200 at scale 2 is captured as 600 by 400, then
  // shown at 0.505 as 303 by 202.
  photo->setScale(kPhotoOverlap / scale);
  KPXInternalLibManager::saveToAlbum(picture->newImage(), saveDone, kAlbum);
  if (parent) {
    photo->setPosition(parent->getContentCentre());
    parent->addChild(photo);
  }
  return photo;
}

void GameHelper::saveDone(bool saved) {
  KPXInternalLibManager::popAlertDialog(saved ? "Save Successfully!" : "Save Failed!");
}

void GameHelper::changeSkinWithScale(Armature* armature, const std::string& boneName, Node* node, float scale) {
  if (!armature || !node) return;
  // Set here because showScaledDisplay uses the scale only for the position.
  node->setScale(scale);
  bones::showScaledDisplay(armature, boneName, node, scale);
}

}  // namespace velmaroth
