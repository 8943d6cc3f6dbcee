// The operations that `UtilSet` and `CommonHelper` offer alike.
#pragma once

#include <string>
#include <vector>

#include "Classes/component/depends/Bones.h"
#include "Classes/component/depends/Calendar.h"
#include "Classes/component/depends/Chance.h"
#include "engine/ui/Widget.h"

namespace velmaroth {

class HelperBase : public Calendar {
 public:
  static bool isAndroidSystem() { return true; }
  static bool isiPhoneSystem() { return false; }

  static bool percentToDo(float probability) { return chance::happens(probability); }

  /// The pieces between separators, empty ones included. An empty separator gives the whole text as the only piece.
  static std::vector<std::string> split(const std::string& text, const std::string& separator);
  static std::string atos(std::int64_t value) { return std::to_string(value); }

  static bool isAncestorsVisible(const Node* node) { return !node || node->isShown(); }
  /// Removes one layer that `addLockLayer` has added, if there is one.
  static void unlockScreen();

  /// Null when the file does not load.
  static Widget* loadWidgetFromJson(const std::string& path);
  /// Gives the callback to every widget under the root, but not to the widgets inside those.
  static void setWidgetsEvent(Node* root, const Widget::TouchCallback& callback);
  /// Gives the callback to every button under the root, inside other widgets too.
  static void setButtonsEvent(Node* root, const Widget::TouchCallback& callback);

  static void setBonesBlendFuncAlpha(Armature* armature) { bones::blendPremultiplied(armature); }
};

}  // namespace velmaroth
