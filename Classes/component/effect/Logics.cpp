// The names under which tool tables find the game's logics, in the order of their registration.
#include "Classes/component/effect/SpineLogic2.h"
#include "Classes/component/effect/SpineLogics.h"

namespace velmaroth {
namespace {

const CreateDynamic kLogics[] = {
    {"SpineLogic", SpineLogic::createRuntime},           {"SpineLogic_Ext", SpineLogic_Ext::createRuntime},
    {"SpineLogic_Ext1", SpineLogic_Ext1::createRuntime}, {"SpineLogic1", SpineLogic1::createRuntime},
    {"SpineLogic3", SpineLogic3::createRuntime},         {"SpineLogic2", SpineLogic2::createRuntime},
};

}  // namespace
}  // namespace velmaroth
