// Protected value access; a whole save of a big dictionary to stored preferences and back; and the real
// application object saving and loading a well-played game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/progression/GameManager.h"
#include "rules/save/DictionaryJson.h"
#include "services/core/B64XSecurityModule.h"
#include "services/core/SecureValue.h"
#include "services/saving/DictionaryExtensions.h"
#include "services/saving/GameSavingLogic.h"

using namespace services;

namespace {

namespace fs = std::filesystem;
namespace DE = DictionaryExtensions;

// Times four layers of keeping a game's state: single protected values, a dictionary turned into
// text, that text going through a preferences store, and a started application. Each benchmark
// builds its fixture before its loop, so only the loop body is timed; the library may call a
// function several times to settle its iteration count, and every call starts from a fresh
// fixture. The protected-value runs register a security module for their scope, while the
// dictionary runs pass BigGame through GameSavingLogic, with or without a storage behind it. The
// last two need GameManager to have loaded a prepared save first.
struct ModuleScope {
    // Members are built before this body runs, so the registered pointer already refers to a
    // finished module.
    ModuleScope() { SecurityModule::SetInstance(&module); }
    // The body runs before the member is destroyed, so the registration is gone by the time the
    // module is.
    ~ModuleScope() { SecurityModule::SetInstance(nullptr); }
    B64XSecurityModule module;
};

void BM_SecureIntRead(benchmark::State& state) {
    ModuleScope scope;
    // Declared after scope, so the value is created with the module registered and destroyed
    // before it is withdrawn.
    const SecureInt value(1234567);
    for (auto _ : state) benchmark::DoNotOptimize(value.Value());
}
BENCHMARK(BM_SecureIntRead);

void BM_SecureIntWrite(benchmark::State& state) {
    ModuleScope scope;
    SecureInt value;
    int32_t next = 0;
    for (auto _ : state) {
        // Increments first, so the writes are 1, 2, 3 and so on, and no write repeats the value
        // before it.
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
        // Passes the sum after the addition: 1.75, then 3.0, then 4.25.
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
            // Over k = 0 to 29 this gives each component 8 ints, 8 doubles, 7 texts and 7 lists.
            // For c = 3, entry4 is the int 3004 and entry6 the text item_3_6. BM_LoadBigDictionary
            // relies on entry0 being an int and entry3 a list.
            switch (k % 4) {
                case 0: DE::SetInt(component, key, c * 1000 + k, 0, true); break;
                case 1: DE::SetDouble(component, key, c + k / 7.0, 0, true); break;
                case 2:
                    DE::SetString(component, key, "item_" + std::to_string(c) + "_" + std::to_string(k), "", true);
                    break;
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
        // mkdtemp replaces the X's inside the string's own buffer, so pattern holds the real name
        // only after the call. On failure _dir stays empty, which tells the destructor that there
        // is no folder to delete.
        if (mkdtemp(pattern.data())) _dir = pattern;
        prefs = engine::Preferences::Open((_dir / "prefs.db").string());
    }
    ~TempStore() {
        // Closes the store before its folder is removed; left to the member's own destruction,
        // that would come after remove_all.
        prefs.reset();
        if (!_dir.empty()) fs::remove_all(_dir);
    }
    // Can be null, so the benchmarks test it before they dereference it.
    std::unique_ptr<engine::Preferences> prefs;

private:
    fs::path _dir;
};

void BM_SaveBigDictionaryToString(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const SaveDictionary game = BigGame();
    // No storage is given, as only the conversion to text is used here.
    GameSavingLogic logic(nullptr, nullptr);
    size_t bytes = 0;
    for (auto _ : state) {
        // The lambda returns by value, so every iteration also pays for one copy of the whole
        // dictionary.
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
    // Declared after store, so logic is destroyed before the preferences are closed and their
    // folder deleted.
    GameSavingLogic logic(nullptr, std::make_unique<PreferencesSaveStorage>(*store.prefs));
    for (auto _ : state) {
        if (!logic.SaveGameToPreferences(logic.SaveGameToString([&] { return game; }))) {
            state.SkipWithError("save failed");
            // SkipWithError only marks the run as failed; leaving the loop has to be done by hand.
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
    // Saved once, outside the timing; every iteration then reads this same text back.
    logic.SaveGameToPreferences(logic.SaveGameToString([&] { return game; }));
    int64_t sum = 0;
    for (auto _ : state) {
        const bool loaded = logic.TryLoadGameFromPreferences([&](const SaveDictionary& data) {
            for (int c = 0; c < 12; ++c) {
                const SaveDictionary* component = DE::GetDictionary(data, "component" + std::to_string(c));
                // Reads one int and one list from each component, so the loaded data is really
                // used. A pass adds c * 1000 + 3 for each c from 0 to 11, which is 66036.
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

// Half of every world finished, rooms upgraded, an offer running, achievements under way.
constexpr const char* WELL_PLAYED_GAME =
    R"({"Billing":{},"lastSaveTime":"1798027665.69629","time":35400,"MaxGetExpaPerMap":40,"dailyBonusDay":20810,)"
    R"("mapsFinished":120,"totalTime":35400,"unlockLevels":[31,31,31,31],"player":{"level":14,"expa":75},)"
    R"("chest":{"tokens":4580},"scores":{"score":9120,"maxScoreFromMap":118},)"
    R"("achievs":{"Achievs":[{"value":10},{"value":50},{"value":100},{"value":120},{"value":30},{"value":30},)"
    R"({"value":30},{"value":30},{"value":5},{"value":10},{"value":14},{"value":1},{"value":10},{"value":41}]},)"
    R"("offers":{"Offers":[{"OfferType":2,"LeftTime":43019}]},)"
    R"("rooms":{"r0":{"level":[5,5,4,4,3,3]},"r1":{"level":[3,2,2,1,1,0]},"r2":{"level":[1,1,0,0,0,0]},"r3":{"level":[]}}})";

// The application object started on that game in a headless runtime, as the game starts it.
class WellPlayedGame {
public:
    WellPlayedGame() {
        engine::Log::SetQuiet(true);
        // Each early return leaves game null, which the benchmarks take to mean that the start
        // failed.
        if (!host.Ok()) return;
        const auto parsed = DictionaryJson::Read(WELL_PLAYED_GAME);
        if (!parsed) return;
        GameSavingLogic encoder(nullptr, nullptr);
        saveText = encoder.SaveGameToString([&] { return *parsed; });
        // Has to be stored before the application is created and stepped, so that its start finds
        // this save.
        host.Rt().Prefs().SetString(GameSavingLogic::SAVE_KEY, saveText);
        {
            // The inner block ends the batch once both components are added, and only then does
            // the host step.
            engine::Runtime::BuildBatch batch;
            engine::GameObject& application = engine::GameObject::Create("Application");
            application.AddComponent<B64XSecurityModule>();
            application.AddComponent<GameManager>();
        }
        host.Step();
        game = GameManager::Instance();
        // A manager that exists but did not initialise or load is treated as missing, so a
        // benchmark never measures a game without the prepared progress.
        if (game && (!game->IsInitialized() || !game->IsLoadSuccess())) game = nullptr;
    }

    engine::HeadlessHost host;
    std::string saveText;
    // Not owned; set only when the manager is initialised and its load succeeded.
    GameManager* game = nullptr;
};

void BM_WellPlayedGameFullSave(benchmark::State& state) {
    WellPlayedGame fixture;
    if (!fixture.game) {
        state.SkipWithError("the game did not start on the saved game");
        return;
    }
    for (auto _ : state) {
        const std::string text = fixture.game->SaveGameToPreferences();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel("SaveToDictionary to the flushed stored preference");
}
BENCHMARK(BM_WellPlayedGameFullSave)->Unit(benchmark::kMicrosecond);

void BM_WellPlayedGameLoad(benchmark::State& state) {
    WellPlayedGame fixture;
    if (!fixture.game) {
        state.SkipWithError("the game did not start on the saved game");
        return;
    }
    // Reads the same preferences the fixture wrote its save to, through a logic separate from the
    // application's own.
    GameSavingLogic logic(nullptr, std::make_unique<PreferencesSaveStorage>(fixture.host.Rt().Prefs()));
    for (auto _ : state) {
        // Each iteration loads over the state of the running game, so the application's start
        // itself is not part of the time.
        const bool loaded = logic.TryLoadGameFromPreferences(
            [&](const SaveDictionary& data) { fixture.game->LoadFromDictionary(&data); });
        if (!loaded) {
            state.SkipWithError("load failed");
            break;
        }
    }
    state.SetLabel("stored text to the game's state, as at start-up");
}
BENCHMARK(BM_WellPlayedGameLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
