/*
 * Hands an entry to the function that makes its jobs, chosen by the first key of a table that the
 * entry has.
 */
#include "tools/bake/recipe/Kinds.h"

#include <array>

#include "tools/bake/CopyJobs.h"
#include "tools/bake/picture/PictureJobs.h"
#include "tools/bake/rig/RigJobs.h"
#include "tools/bake/sound/SoundJobs.h"

namespace bake {
namespace {

/// An entry is of the first kind whose key it has.
struct Kind {
  const char* key;
  Jobs (*jobs)(const Entry&);
};

// The order decides when an entry has several of these keys, and is also the order in which the
// error lists them.
constexpr std::array kKinds{
    Kind{"show", pictureJobs}, Kind{"copy", copyJobs},   Kind{"rig", rigJobs},
    Kind{"score", scoreJobs},  Kind{"synth", synthJobs}, Kind{"lines", voiceJobs},
};

}  // namespace

Jobs jobsOf(const Entry& entry) {
  std::string keys;
  for (const Kind& kind : kKinds) {
    if (entry.fields.contains(kind.key)) {
      return kind.jobs(entry);
    }
    keys += fmt::format(" \"{}\"", kind.key);
  }
  throw Error("an entry needs one of{}", keys);
}

}  // namespace bake
