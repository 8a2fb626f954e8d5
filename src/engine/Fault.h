#pragma once
// Faults that a test must see: a single instance missing where the game cannot work without it, or a state
// that cannot happen. Each is logged as an error once per place in the code. Builds that check (debug,
// sanitizers, tests) stop there; a release build goes on as if the call had found nothing to do.
// Where absence is legitimate (a service a scene may lack, a level started without the application object),
// call Instance() and test it quietly instead.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Where a fault was reported. Built from the compiler builtins rather than std::source_location, which the
// clang of the fuzz build cannot provide over this libstdc++.
struct CodePlace {
    const char* file = "";
    uint32_t line = 0;
    static constexpr CodePlace Here(const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE()) {
        return {file, line};
    }
};

namespace fault {
// Logs "[file:line] <what>" the first time this place reports, then stops when stopping is on.
void Report(std::string_view what, CodePlace where);
// On in builds without NDEBUG and in sanitizer builds; a test may switch it off to watch the release path.
bool Stopping();
void SetStopping(bool stopping);
}  // namespace fault

// The instance, or null after reporting "missing single instance <name>".
template <typename T>
T* Required(T* instance, std::string_view name, CodePlace where = CodePlace::Here()) {
    if (!instance) fault::Report("missing single instance " + std::string(name), where);
    return instance;
}

// The condition, after reporting "impossible state: <what>" when it is false.
inline bool Expect(bool condition, std::string_view what, CodePlace where = CodePlace::Here()) {
    if (!condition) fault::Report("impossible state: " + std::string(what), where);
    return condition;
}

}  // namespace engine
