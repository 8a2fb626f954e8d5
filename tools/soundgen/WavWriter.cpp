/*
 * Builds a complete WAV image in memory, a 44-byte header followed by the samples, and writes it
 * to disk in one go. Numbers are stored byte by byte, lowest first, so the result doesn't depend
 * on the machine's byte order.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {
namespace {
void Put16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
}
// Copies exactly four characters, so tag must have at least that many.
void PutTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

std::vector<unsigned char> EncodeWav(const Signal& signal) {
    const uint32_t dataBytes = static_cast<uint32_t>(signal.samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes: 44 + dataBytes - 8.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(signal.sampleRate));
    // Bytes per second: one channel of 2 bytes, so 22050 Hz gives 44100.
    Put32(out, static_cast<uint32_t>(signal.sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // The space is made at once and filled through a pointer, sparing a push_back for each byte.
    out.resize(44 + dataBytes);
    unsigned char* data = out.data() + 44;
    for (float v : signal.samples) {
        // Clamping comes before scaling so the value fits 16 bits. 0.5 becomes 16384, and -1
        // becomes -32767, stored as 01 80.
        const auto s = static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
        *data++ = static_cast<unsigned char>(s & 0xff);
        *data++ = static_cast<unsigned char>(s >> 8);
    }
    return out;
}

bool WriteWav(const Signal& signal, const std::string& path) {
    const auto bytes = EncodeWav(signal);
    // Binary mode keeps bytes that look like line ends from being translated; an existing file is
    // replaced.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace soundgen
