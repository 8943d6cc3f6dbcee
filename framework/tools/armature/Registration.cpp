// The names under which tool tables find the framework's armature logics.
#include "framework/tools/armature/AreaLogics.h"
#include "framework/tools/armature/BubbleClearing.h"
#include "framework/tools/armature/Logic_3.h"
#include "framework/tools/armature/PaintingLogics.h"

namespace velmaroth {
namespace {

const CreateDynamic kLogics[] = {
    {"Logic_1", Logic_1::createRuntime},   {"Logic_2", Logic_2::createRuntime}, {"Logic_3", Logic_3::createRuntime},
    {"Logic_4", Logic_4::createRuntime},   {"Logic_6", Logic_6::createRuntime}, {"Logic_10", Logic_10::createRuntime},
    {"Logic_11", Logic_11::createRuntime},
};

}  // namespace

}  // namespace velmaroth
