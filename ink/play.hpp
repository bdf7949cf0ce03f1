// The command-line player's transcript form, shared by ink-play and its tests.
#pragma once

#include <iosfwd>

#include "ink/story.hpp"

namespace ink {

// Plays `story` reading one choice number (from 1) per line of `in`; lines that are empty or start
// with '#' are skipped, so input files can carry comments. Stops at the end of the story, at the end
// of the input or at a runtime error. Returns 0, or 1 when the story stopped on an error.
int playTranscript(Story& story, std::istream& in, std::ostream& out);

}  // namespace ink
