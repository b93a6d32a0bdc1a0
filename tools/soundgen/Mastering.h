#pragma once
// The last steps every sound goes through: trimmed to its sound, faded at
// both ends so that it starts and stops without a click, and set to its level.

#include "Audio.h"

namespace morvi::soundgen {

class Mastering {
public:
    // Cuts the tail where every channel has stayed below the threshold (linear)
    // to the end, keeping at least minimumSeconds.
    static void trimTail(Audio& audio, double threshold, double minimumSeconds);
    // Removes what no speaker plays and only eats headroom: DC and rumble
    // below hz. A looping sound's filter starts as if it came from its end.
    static void highPass(Audio& audio, double hz, bool loops);
    // Raised-cosine fades over the first and last seconds.
    static void fadeEdges(Audio& audio, double fadeInSeconds, double fadeOutSeconds);
    // Scales so that the highest sample of any channel is at the level (dBFS).
    static void normalisePeak(Audio& audio, double peakDb);
    // The gain that brings the RMS level over all channels to rmsDb (dBFS).
    static double loudnessGain(const Audio& audio, double rmsDb);
    // Scales by the gain, then rounds off peaks above the ceiling (dBFS) with
    // a soft knee.
    static void applyGain(Audio& audio, double gain, double ceilingDb);

    static double peak(const Audio& audio);
    static double rms(const Audio& audio);
};

}  // namespace morvi::soundgen
