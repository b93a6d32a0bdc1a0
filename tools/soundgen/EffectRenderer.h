#pragma once
// Effects from their recipes: layers of oscillators, noise, FM and voices,
// each with its pitch glide, envelope and filter sweep, summed in a small room.
//
// A recipe (JSON):
//   { "layers": [ LAYER, ... ], "reverb": 0.2, "room": 0.5, "silence": 0.1 }
// "reverb" is the room's level, "room" its size (0..1); "silence" makes the
// sound at least that long (an empty layer list gives plain silence).
// A layer:
//   "wave": sine | triangle | square | saw | noise | pink | voice
//   "at", "dur": start and held length (s); "freq": Hz, note name or [from, to]
//   "glide": seconds of the pitch glide (default dur); "bend": semitones over dur
//   "notes": [NOTE, ...] with "step" (s): one copy per note, each `step` later
//   "attack", "decay" (time constant), "sustain", "release": the envelope
//   "fm": {"ratio": r, "index": i or [from, to]}; "vibrato": [Hz, semitones]
//   "tremolo": [Hz, depth]; "filter": {"type": lp|hp|bp, "freq": f or [from, to], "q": q}
//   "gain"; "unison": [copies, cents] for a wider, detuned sound
//   voices: "phonemes": [[symbol, s, gain?], ...], "pitch": [[s, Hz], ...],
//           "formants": scale, "vibrato": depth, "breath", "seed"

#include <nlohmann/json.hpp>

#include "Audio.h"

namespace morvi::soundgen {

class EffectRenderer {
public:
    // Mono; throws std::runtime_error naming what in the recipe is wrong.
    static Audio render(const nlohmann::json& recipe);
};

}  // namespace morvi::soundgen
