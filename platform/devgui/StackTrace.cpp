#include "platform/devgui/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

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

constexpr std::string_view kAnonymous = "(anonymous namespace)";

// The parts of a qualified name split at its top-level "::", up to its parameter list; `rest` gets
// the parameter list and what follows it.
std::vector<std::string_view> ScopeParts(std::string_view name, std::string_view& rest) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (depth == 0 && i == start && name.substr(i).starts_with(kAnonymous)) {
            i += kAnonymous.size() - 1;
            continue;
        }
        const char c = name[i];
        if (depth == 0 && c == '(') {
            parts.push_back(name.substr(start, i - start));
            rest = name.substr(i);
            return parts;
        }
        if (c == '<' || c == '(' || c == '[' || c == '{') ++depth;
        else if ((c == '>' || c == ')' || c == ']' || c == '}') && depth > 0) --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            parts.push_back(name.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    parts.push_back(name.substr(start));
    rest = {};
    return parts;
}

}  // namespace

std::string FrameText(std::string_view demangled) {
    std::string_view rest;
    std::vector<std::string_view> parts = ScopeParts(demangled, rest);
    std::erase(parts, kAnonymous);
    if (parts.empty()) return std::string(demangled);
    std::string frame(parts.back());
    if (parts.size() > 1) frame = std::string(parts[parts.size() - 2]) + "::" + frame;
    return frame + std::string(rest);
}

std::string CurrentStackTrace() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::vector<std::string> calls;  // innermost first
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
        // A log line's trace ends at the caller of the log: what ran inside it is its listeners.
        if (frame.starts_with("Engine::Log::")) calls.clear();
        if (frame.empty() || IsEngineFrame(frame)) continue;
        calls.push_back(FrameText(frame));
    }
    std::string trace;
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) trace += *call + "\n";
    return trace;
}

}  // namespace Engine
