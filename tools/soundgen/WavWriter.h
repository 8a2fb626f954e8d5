#pragma once
// 16-bit PCM mono WAV files, the input oggenc takes.
#include <string>
#include <vector>

#include "Signal.h"

namespace soundgen {

// The bytes of a WAV file holding the signal (samples clamped to full scale).
std::vector<unsigned char> EncodeWav(const Signal& signal);
// Writes them; false when the file cannot be written.
bool WriteWav(const Signal& signal, const std::string& path);

}  // namespace soundgen
