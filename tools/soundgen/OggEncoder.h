#pragma once
// Encodes a WAV file to Ogg Vorbis with the oggenc program (vorbis-tools), run directly without a
// shell. The result is written beside the target and renamed into place, so a broken run never
// leaves a half file that looks finished.
#include <string>

namespace soundgen {

struct OggResult {
    bool ok = false;
    std::string error;
};

OggResult EncodeOgg(const std::string& oggencPath, const std::string& wavPath, const std::string& oggPath, int quality);

}  // namespace soundgen
