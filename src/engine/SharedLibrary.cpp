#include "engine/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& soname) {
    _handle = ::dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!_handle) {
        const char* why = ::dlerror();
        _error = why ? why : soname + ": cannot be loaded";
    }
}

SharedLibrary::~SharedLibrary() {
    if (_handle) ::dlclose(_handle);
}

void* SharedLibrary::Address(const char* name) {
    if (!_handle) return nullptr;
    ::dlerror();
    void* address = ::dlsym(_handle, name);
    if (!address) {
        const char* why = ::dlerror();
        _error = why ? why : std::string(name) + ": not found";
    }
    return address;
}

}  // namespace engine
