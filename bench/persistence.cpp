// Protected value access, and a whole save of a big dictionary to stored preferences and back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/B64XSecurityModule.h"
#include "framework/DictionaryExtensions.h"
#include "framework/GameSavingLogic.h"
#include "framework/SecureValue.h"

namespace {

namespace fs = std::filesystem;
namespace DE = DictionaryExtensions;

struct ModuleScope {
    ModuleScope() { SecurityModule::SetInstance(&module); }
    ~ModuleScope() { SecurityModule::SetInstance(nullptr); }
    B64XSecurityModule module;
};

void BM_SecureIntRead(benchmark::State& state) {
    ModuleScope scope;
    const SecureInt value(1234567);
    for (auto _ : state) benchmark::DoNotOptimize(value.Value());
}
BENCHMARK(BM_SecureIntRead);

void BM_SecureIntWrite(benchmark::State& state) {
    ModuleScope scope;
    SecureInt value;
    int32_t next = 0;
    for (auto _ : state) {
        value.SetValue(++next);
        benchmark::DoNotOptimize(value.GetData().data());
    }
}
BENCHMARK(BM_SecureIntWrite);

void BM_SecureDoubleRead(benchmark::State& state) {
    ModuleScope scope;
    SecureDouble value;
    value.SetValue(1718000000.125);
    for (auto _ : state) benchmark::DoNotOptimize(value.Value());
}
BENCHMARK(BM_SecureDoubleRead);

void BM_SecureDoubleWrite(benchmark::State& state) {
    ModuleScope scope;
    SecureDouble value;
    double next = 0.5;
    for (auto _ : state) {
        value.SetValue(next += 1.25);
        benchmark::DoNotOptimize(value.GetData().data());
    }
}
BENCHMARK(BM_SecureDoubleWrite);

// About the shape of a long-played game: top-level counters and a dozen nested component
// dictionaries, each with numbers, texts, doubles and lists — 400 entries in all.
SaveDictionary BigGame() {
    SaveDictionary data;
    data["Billing"] = SaveDictionary::object();
    DE::SetDouble(data, "lastSaveTime", 1718000000.25, 0, true);
    data["unlockLevels"] = SaveDictionary::array({60, 60, 42, 1});
    for (int c = 0; c < 12; ++c) {
        SaveDictionary component;
        for (int k = 0; k < 30; ++k) {
            const std::string key = "entry" + std::to_string(k);
            switch (k % 4) {
                case 0: DE::SetInt(component, key, c * 1000 + k, 0, true); break;
                case 1: DE::SetDouble(component, key, c + k / 7.0, 0, true); break;
                case 2: DE::SetString(component, key, "item_" + std::to_string(c) + "_" + std::to_string(k), "", true); break;
                default: component[key] = SaveDictionary::array({k, k + 1, k + 2}); break;
            }
        }
        DE::SetDictionary(data, "component" + std::to_string(c), component);
    }
    return data;
}

class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "hexfit-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _dir = pattern;
        prefs = engine::Preferences::Open((_dir / "prefs.db").string());
    }
    ~TempStore() {
        prefs.reset();
        if (!_dir.empty()) fs::remove_all(_dir);
    }
    std::unique_ptr<engine::Preferences> prefs;

private:
    fs::path _dir;
};

void BM_SaveBigDictionaryToString(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const SaveDictionary game = BigGame();
    GameSavingLogic logic(nullptr, nullptr);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = logic.SaveGameToString([&] { return game; });
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["save_text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveBigDictionaryToString);

void BM_SaveBigDictionaryFlushed(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    TempStore store;
    if (!store.prefs) {
        state.SkipWithError("no stored preferences");
        return;
    }
    const SaveDictionary game = BigGame();
    GameSavingLogic logic(nullptr, std::make_unique<PreferencesSaveStorage>(*store.prefs));
    for (auto _ : state) {
        if (!logic.SaveGameToPreferences(logic.SaveGameToString([&] { return game; }))) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveBigDictionaryFlushed)->Unit(benchmark::kMicrosecond);

void BM_LoadBigDictionary(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    TempStore store;
    if (!store.prefs) {
        state.SkipWithError("no stored preferences");
        return;
    }
    GameSavingLogic logic(nullptr, std::make_unique<PreferencesSaveStorage>(*store.prefs));
    const SaveDictionary game = BigGame();
    logic.SaveGameToPreferences(logic.SaveGameToString([&] { return game; }));
    int64_t sum = 0;
    for (auto _ : state) {
        const bool loaded = logic.TryLoadGameFromPreferences([&](const SaveDictionary& data) {
            for (int c = 0; c < 12; ++c) {
                const SaveDictionary* component = DE::GetDictionary(data, "component" + std::to_string(c));
                sum += DE::GetInt(component, "entry0", 0) + DE::GetIntArray(component, "entry3").size();
            }
        });
        if (!loaded) {
            state.SkipWithError("load failed");
            break;
        }
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_LoadBigDictionary)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
