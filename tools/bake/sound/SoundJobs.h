#pragma once

#include "tools/bake/Job.h"
#include "tools/bake/recipe/Entry.h"

namespace bake {

/// A `score` entry: a tune of an ABC file, played on General MIDI instruments.
Jobs scoreJobs(const Entry& entry);

/// A `synth` entry: layers of sox effects, mixed.
Jobs synthJobs(const Entry& entry);

/// A `lines` entry: a table of things that the voice says.
Jobs voiceJobs(const Entry& entry);

}  // namespace bake
