#pragma once
// A shared library opened when first needed rather than by the loader at start: each library a program
// links costs every start its loading and binding, also in runs that never call it. It stays loaded to the
// end of the process (threads still in it at the end must not find it gone), so nothing unloads it.
#include <string>

namespace engine {

class SharedLibrary {
public:
    explicit SharedLibrary(const std::string& soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool Loaded() const { return _handle != nullptr; }
    // Why the library or the last symbol asked for was not found; empty when all went well.
    const std::string& Error() const { return _error; }
    // The function of that name, null (and an error) when the library lacks it.
    template <typename Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(Address(name));
    }

private:
    void* Address(const char* name);

    void* _handle = nullptr;
    std::string _error;
};

}  // namespace engine
