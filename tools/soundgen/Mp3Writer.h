#pragma once
// MP3 files through libavformat and libavcodec's LAME encoder. The muxer's
// Xing/LAME header carries the encoder delay and padding, so decoders that
// read it play the samples back without the encoder's extra silence.

#include <string>
#include <vector>

#include "Audio.h"

namespace morvi::soundgen {

class Mp3Writer {
public:
    // Writes the audio (one or two channels at 44.1 kHz) to the file at the
    // bit rate and LAME quality (0 best and slowest .. 9 fastest); an empty
    // text on success, else what went wrong.
    static std::string write(const Audio& audio, int bitRate, int quality, const std::string& path);
};

}  // namespace morvi::soundgen
