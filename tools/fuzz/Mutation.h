// Changes that keep a file well formed, and so get past its parser, where random bytes seldom do.
#pragma once

#include <random>
#include <string>

namespace velmaroth::fuzz {

/// Replaces a number or a quoted word, or repeats, nests or drops a bracketed part.
void mutateText(std::string& text, std::minstd_rand& random);

/// Makes the check sums of a PNG's chunks right again.
void mendPngSums(std::string& bytes);

}  // namespace velmaroth::fuzz
