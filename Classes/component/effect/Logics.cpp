// The names under which tool tables find the game's logics, in the order of their registration.
#include "Classes/component/effect/ArmatureLogics.h"
#include "Classes/component/effect/SpineLogic2.h"
#include "Classes/component/effect/SpineLogics.h"

namespace velmaroth {
namespace {

// Each string is what a table must spell exactly, so renaming a class does not call for a new
// string, while changing a string breaks the tables that use it. `PromptPaintingLogic` and
// `SoftPaintingLogic` are absent because they serve as bases, and `LogicEyeMask_1` is listed
// beside its effects in its own source.
const CreateDynamic kLogics[] = {
    {"MyLogic_1", MyLogic_1::createRuntime},
    {"MyLogic_5", MyLogic_5::createRuntime},
    {"MyLogic_2", MyLogic_2::createRuntime},
    {"MyLogic_3", MyLogic_3::createRuntime},
    {"MyLogic_4", MyLogic_4::createRuntime},
    {"MyLogic_4_s", MyLogic_4_s::createRuntime},
    {"MyLogic_4_s_alpha", MyLogic_4_s_alpha::createRuntime},
    {"MyLogic_e1", MyLogic_e1::createRuntime},
    {"MyLogic_e4", MyLogic_e4::createRuntime},
    {"MyLogic_e6", MyLogic_e6::createRuntime},
    {"MyLogic_11", MyLogic_11::createRuntime},
    {"SpineLogic", SpineLogic::createRuntime},
    {"SpineLogic_Ext", SpineLogic_Ext::createRuntime},
    {"SpineLogic_Ext1", SpineLogic_Ext1::createRuntime},
    {"SpineLogic1", SpineLogic1::createRuntime},
    {"SpineLogic3", SpineLogic3::createRuntime},
    {"SpineLogic2", SpineLogic2::createRuntime},
};

}  // namespace
}  // namespace velmaroth
