/*
 * Turns the runtime's mangled type names into readable ones; the short form is cut from the full
 * one.
 */
#include "platform/devgui/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free has to release it, not delete.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // Template arguments may hold "::" of their own: cut before them.
    const std::size_t end = full.find('<');
    // "Engine::List<Engine::Item>" gives end 12 and colons 6, which leaves "List<Engine::Item>";
    // without a "<", end is npos and the whole name is searched.
    const std::size_t colons = full.rfind("::", end);
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

}  // namespace Engine
