// The base of the logics that paint one of their category's numbered pictures.
#pragma once

#include "engine/core/Format.h"
#include "framework/tools/OperateLogic.h"

namespace velmaroth {

class Logic_MakeUp : public OperateLogic {
 public:
  /// Counted from 1.
  long getIndex() const { return _index; }
  virtual void updateIndex(long index) { _index = index; }

  static std::string pictureOf(const std::string& category, long index) {
    return format("makeup/%s/%ld.png", category, index);
  }

 private:
  long _index = 1;
};

}  // namespace velmaroth
