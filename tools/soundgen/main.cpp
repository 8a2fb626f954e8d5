// hexfit-soundgen: synthesizes the game's sound effects and music and encodes them to Ogg Vorbis.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Analysis.h"
#include "Catalogue.h"
#include "OggEncoder.h"
#include "WavWriter.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {
// Empty pieces are dropped, so "a,,b," gives two names. Spaces are kept as part of a name. A set
// makes order and repeats irrelevant to the comparison in main.
std::set<std::string> SplitNames(const std::string& text) {
    std::set<std::string> names;
    std::stringstream in(text);
    std::string name;
    while (std::getline(in, name, ',')) {
        if (!name.empty()) names.insert(name);
    }
    return names;
}
}  // namespace

// Checks the options and folders first, then lets a pool of threads take each clip from rendering
// through WAV to Ogg. Returns 0 on success, 1 when a folder or any clip fails and 2 when the
// expected names don't match; option parsing can return its own code earlier.
int main(int argc, char** argv) {
    CLI::App app{"Synthesizes the game's sounds and music into Ogg Vorbis files"};
    std::string outDir = "sounds";
    std::string workDir;
    std::string oggenc = "oggenc";
    std::string expected;
    int effectQuality = 5;
    int musicQuality = 3;
    bool wavOnly = false;
    bool list = false;
    bool verbose = false;
    app.add_option("--out", outDir, "Folder for the .ogg files");
    app.add_option("--work", workDir, "Folder for the intermediate .wav files (default: <out>/wav)");
    app.add_option("--oggenc", oggenc, "The oggenc program");
    app.add_option("--expect", expected, "Comma-separated clip names the build expects; any difference is an error");
    app.add_option("--effect-quality", effectQuality, "oggenc quality for effects")->check(CLI::Range(-1, 10));
    app.add_option("--music-quality", musicQuality, "oggenc quality for music")->check(CLI::Range(-1, 10));
    app.add_flag("--wav-only", wavOnly, "Write the .wav files into --out and stop");
    app.add_flag("--list", list, "List the clips and stop");
    app.add_flag("-v,--verbose", verbose, "Print each clip's measurements");
    CLI11_PARSE(app, argc, argv);

    const auto& clips = Catalogue();
    if (list) {
        for (const auto& c : clips) std::printf("%s\n", c.name.c_str());
        return 0;
    }
    if (!expected.empty()) {
        std::set<std::string> have;
        for (const auto& c : clips) have.insert(c.name);
        // Compares in both directions: a clip missing from either side is an error, found before
        // any folder is made or sound rendered.
        if (have != SplitNames(expected)) {
            std::fprintf(stderr,
                         "hexfit-soundgen: the build's list of sounds differs from the catalogue (see --list)\n");
            return 2;
        }
    }
    // The default depends on other options, so it can be settled only after parsing.
    if (workDir.empty()) workDir = wavOnly ? outDir : (fs::path(outDir) / "wav").string();
    std::error_code ec;
    fs::create_directories(outDir, ec);
    fs::create_directories(workDir, ec);
    // The error codes above are ignored because this test decides: what matters is that both
    // folders exist now, whether new or old.
    if (!fs::is_directory(outDir) || !fs::is_directory(workDir)) {
        std::fprintf(stderr, "hexfit-soundgen: cannot create %s or %s\n", outDir.c_str(), workDir.c_str());
        return 1;
    }

    // Rendering and encoding of different clips are independent: one worker per core.
    std::atomic<size_t> next{0};
    // One failed clip doesn't stop the others; it only changes the exit code at the end.
    std::atomic<bool> failed{false};
    std::mutex printLock;
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker. Every worker steps past the
        // end once before stopping, so 10 clips and 4 workers leave next at 14.
        for (size_t i = next++; i < clips.size(); i = next++) {
            const auto& clip = clips[i];
            std::string error;
            // An exception leaving a thread's function would end the whole program, so it becomes
            // this clip's error text instead.
            try {
                const auto started = std::chrono::steady_clock::now();
                const Signal signal = RenderFinished(clip);
                // Taken before the files are written, so the time covers rendering alone.
                const double renderSeconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                const std::string wav = (fs::path(workDir) / (clip.name + ".wav")).string();
                if (!WriteWav(signal, wav)) {
                    error = "cannot write " + wav;
                } else if (!wavOnly) {
                    const int quality = clip.kind == ClipKind::Music ? musicQuality : effectQuality;
                    const auto result =
                        EncodeOgg(oggenc, wav, (fs::path(outDir) / (clip.name + ".ogg")).string(), quality);
                    if (!result.ok) error = result.error;
                }
                if (verbose && error.empty()) {
                    // Measures the signal in memory, not the encoded file. It runs before the lock
                    // is taken, so workers don't wait for each other's analysis.
                    const auto s = Analyse(signal);
                    std::lock_guard lock(printLock);
                    std::printf("%-14s %6.2f s  peak %6.2f dB  rms %6.2f dB  rendered in %.2f s\n", clip.name.c_str(),
                                s.seconds, s.peakDb, s.rmsDb, renderSeconds);
                }
            } catch (const std::exception& e) {
                error = e.what();
            }
            if (!error.empty()) {
                failed = true;
                // The verbose lock has gone out of scope by here; the mutex can't be locked twice
                // by one thread.
                std::lock_guard lock(printLock);
                std::fprintf(stderr, "hexfit-soundgen: %s: %s\n", clip.name.c_str(), error.c_str());
            }
        }
    };
    // hardware_concurrency may return 0 when the core count is unknown; the lower bound still
    // gives two workers. A 16-core machine gets 8.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(worker);
    // The workers use locals of main by reference, so they must all finish before it returns.
    // Joining also makes failed final before it is read.
    for (auto& w : workers) w.join();
    return failed ? 1 : 0;
}
