#include "platform/devgui/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {

namespace {

std::string Demangled(const char* symbol) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string();
}

// Frames of the engine and of the libraries under it; a name with a return type before it is a
// template instance of their machinery. Names that are not C++ ones (the system's) never get here.
bool IsEngineFrame(std::string_view frame) {
    for (std::string_view prefix : {"Engine::", "std::", "testing::", "void ", "bool "})
        if (frame.starts_with(prefix)) return true;
    return false;
}

}  // namespace

std::string CurrentStackTrace() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::string trace;
    for (int i = 1; i < count; ++i) {
        void* address = frames[static_cast<std::size_t>(i)];
        Dl_info info{};
        void* entry = nullptr;
        if (!dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !info.dli_sname || !entry) continue;
        const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
        // The nearest exported name below a function of internal linkage is another function's.
        const auto offset = static_cast<std::size_t>(static_cast<char*>(address) - static_cast<char*>(info.dli_saddr));
        if (offset >= symbol->st_size) continue;
        const std::string frame = Demangled(info.dli_sname);
        // A log line's trace starts at the caller of the log: what ran inside it is its listeners.
        if (frame.starts_with("Engine::Log::")) trace.clear();
        if (frame.empty() || IsEngineFrame(frame)) continue;
        trace += frame + "\n";
    }
    return trace;
}

}  // namespace Engine
