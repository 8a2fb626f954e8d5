#pragma once
// Faults that a test must see: a single instance missing where the game cannot work without it, or a state
// that cannot happen. Each is logged as an error once per place in the code. Builds that check (debug,
// sanitizers, tests) stop there; a release build goes on as if the call had found nothing to do.
// Where absence is legitimate (a service a scene may lack, a level started without the application object),
// call Instance() and test it quietly instead.
#include <source_location>
#include <string>
#include <string_view>

namespace engine {

namespace fault {
// Logs "[file:line] <what>" the first time this place reports, then stops when stopping is on.
void Report(std::string_view what, std::source_location where);
// On in builds without NDEBUG and in sanitizer builds; a test may switch it off to watch the release path.
bool Stopping();
void SetStopping(bool stopping);
}  // namespace fault

// The instance, or null after reporting "missing single instance <name>".
template <typename T>
T* Required(T* instance, std::string_view name, std::source_location where = std::source_location::current()) {
    if (!instance) fault::Report("missing single instance " + std::string(name), where);
    return instance;
}

// The condition, after reporting "impossible state: <what>" when it is false.
inline bool Expect(bool condition, std::string_view what,
                   std::source_location where = std::source_location::current()) {
    if (!condition) fault::Report("impossible state: " + std::string(what), where);
    return condition;
}

}  // namespace engine
