// A second set of utilities. The screens use its lock, of which a scene has at most one.
#pragma once

#include <ctime>

#include "Classes/component/depends/Bones.h"
#include "Classes/component/depends/Chance.h"
#include "Classes/component/depends/Snapshots.h"

namespace velmaroth {

class GameHelper final : public Ref {
 public:
  static GameHelper* getInstance();

  /// Swallows every touch meant for the running scene, and cancels those that are down. A dialog is still answered.
  static void lockScreen();
  static void unLockScreen();

  /// From 0 to `count` - 1, and for a count of 3 or more never the same twice in a row.
  int getRandNum(int count);
  static int getRandNum(int min, int max) { return chance::between(min, max); }
  /// In the device's zone.
  static std::tm getCurrentTime();
  /// Calls once, whatever becomes of the scene meanwhile.
  void delayToDo(float delay, TimerCallback callback);
  static float getScale();

  /// Offers an e-mail with a picture of the middle of the node.
  static void sendEmail(Node* node, Size size);
  /// Saves a picture of the middle of the screen, with only these nodes in it, to the album. With `fit` it takes the
  /// largest area of that shape. The photo is returned, and centred in `parent` if there is one.
  static Sprite* takePhoto(const std::vector<Node*>& nodes, Size size, bool fit, Node* parent);
  static void saveDone(bool saved);
  static Sprite* getScaleSprite(Sprite* sprite, float scale) { return snapshot::scaled(sprite, scale); }

  static void setArmatureBlendFunc(Armature* armature) { bones::blendPremultiplied(armature); }
  static void changeSkinWithScale(Armature* armature, const std::string& boneName, Node* node, float scale);

 private:
  GameHelper() = default;

  int _lastRandom = 0;
  long _delayedCalls = 0;
};

}  // namespace velmaroth
