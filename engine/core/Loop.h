// Whether a sound or an animation starts again when it ends.
#pragma once

namespace velmaroth {

enum class Loop : bool { No, Yes };

}  // namespace velmaroth
