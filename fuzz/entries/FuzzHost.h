#pragma once
// The one headless runtime the entries that need the engine share for the whole process.
namespace engine {
class HeadlessHost;
}

namespace FuzzEntries {
engine::HeadlessHost& SharedHost();
// Found bugs end the run loudly, in the fuzzer and in the replay test alike.
[[noreturn]] void Fail(const char* what);
}  // namespace FuzzEntries
