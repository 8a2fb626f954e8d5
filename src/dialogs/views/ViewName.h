#pragma once
// Views are looked up by the fully qualified name of their concrete class, so a controller holds at most one
// view per class.
#include <string>
#include <typeinfo>

namespace ui {

std::string QualifiedClassName(const std::type_info& type);

template <typename T>
std::string QualifiedClassName() {
    return QualifiedClassName(typeid(T));
}

}  // namespace ui
