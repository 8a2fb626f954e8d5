/*
 * Turns the input into a run of analytics events, lets the real file module write them, then reads
 * the written files back as a check. The bytes are cut at newlines and consumed front to back
 * through one shared view, so names, keys and values come out strictly in order. The current file
 * and its rotated predecessor are both checked, each against the small budget the module was
 * given.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzEntries.h"
#include "FuzzHost.h"
#include "services/analytics/EngineAnalyticsFileModule.h"

using namespace services;

namespace FuzzEntries {

// The bytes name events and carry their values ("name\nkey\nvalue\n..."); whatever they hold, every line
// written is one whole JSON object, and the file keeps its budget.
int AnalyticsFile(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hexfit-fuzz-analytics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / EngineAnalyticsFileModule::FILE_NAME).string();
    std::error_code ignored;
    // Both files go before each input, since lines left by the last one would count towards this
    // one's budget check.
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(engine::Log::RotatedPath(path), ignored);
    constexpr size_t BUDGET = 4096;
    {
        EngineAnalyticsFileModule module(path, BUDGET);
        std::string_view rest(reinterpret_cast<const char*>(data), size);
        auto next = [&rest] {
            // Without a further newline the rest is the last part and the view ends empty; asked
            // again, it gives an empty string.
            const size_t end = rest.find('\n');
            const std::string_view part = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            return std::string(part);
        };
        while (!rest.empty()) {
            const std::string name = next();
            IEngineAnalyticsModule::Parameters parameters;
            // At most two pairs per event: "a\nk\nv\nk2\nv2\nb" gives event a with both pairs,
            // then b with none. A key at the very end gets an empty value.
            for (int i = 0; i < 2 && !rest.empty(); ++i) {
                std::string key = next();
                parameters.emplace_back(std::move(key), next());
            }
            module.CustomEvent(name, parameters);
            module.StoreItemClick(EngineStoreType::Soft, name);
        }
    }
    for (const std::string& file : {path, engine::Log::RotatedPath(path)}) {
        std::ifstream in(file);
        size_t bytes = 0, lines = 0;
        for (std::string line; std::getline(in, line);) {
            bytes += line.size() + 1;
            ++lines;
            const auto json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_discarded() || !json.is_object()) Fail("an analytics line is not one JSON object");
        }
        // Only a single line longer than the budget may stand alone past it.
        if (bytes > BUDGET && lines > 1) Fail("the analytics file passed its budget");
    }
    return 0;
}

}  // namespace FuzzEntries
