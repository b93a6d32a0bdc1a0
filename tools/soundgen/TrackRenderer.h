#pragma once
// Soundtracks from their recipes: a chord progression played by parts that
// follow it (pad chords, arpeggios, bass lines), a written melody and drum
// patterns, section by section in the recipe's form, mixed in stereo in one
// shared room.
//
// A recipe (JSON):
//   "tempo": beats per minute; "swing": 0..0.5 of a sixteenth for the off-beats
//   "loop": true to fold the tail (releases, room) back onto the start, so the
//           last bar runs into the first without a seam
//   "room": {"size": 0..1, "wet": 0..1}
//   "parts": {NAME: {"instrument": ..., "style": chords|arp|bass|melody|drum,
//                    "gain", "pan" (-1..1), "send" (room), "octave" (shift),
//                    "wide" (the right side a moment later)}}
//   "sections": {NAME: {"chords": "F Dm7 Bb C,C7" (one per bar, "," halves a bar),
//                       PART: pattern, "fill": {PART: pattern of the last bar}}}
//   "patterns": {PART: pattern}: the default for sections that give none
//   "form": [SECTION, ...]; a section's "play"/"mute" lists pick its parts
// Patterns, one character per sixteenth, repeated every bar:
//   drums "x" hit, "X" accent, "o" soft; arpeggios "1".."9" the chord's tones
//   upwards; bass "R" root, "3", "5", "7", "O" octave, "-" holds, "." rests.
// Melodies are tokens NOTE:EIGHTHS ("E5:2", "r:1" rest, "~:2" longer).

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Audio.h"

namespace morvi::soundgen {

class TrackRenderer {
public:
    // One stereo mix per set of muted parts, at the recipe's own mix levels
    // (not normalised); the parts are played once for all the mixes. Throws
    // std::runtime_error for a bad recipe.
    static std::vector<Audio> render(const nlohmann::json& recipe, const std::vector<std::set<std::string>>& mixes);
};

}  // namespace morvi::soundgen
