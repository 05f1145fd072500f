/*
 * Answers questions about the machine, its language and a lasting identifier, and opens web and
 * mail addresses. One function-local DeviceState holds the cached identifier, the record-only flag
 * and the recorded addresses. UniqueIdentifier goes to the file only when its cache is empty or
 * belongs to another path. OpenURL checks the scheme, then either records the address or starts
 * xdg-open. The locale functions cut a name into parts and choose a language from them.
 */
#include "platform/Device.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Engine {

namespace {

constexpr std::size_t kIdBytes = 16;

struct DeviceState {
    bool recordOnly = false;
    std::vector<std::string> recorded;
    // The path that `id` belongs to; after a change of data folder it no longer matches, and the
    // identifier is loaded anew.
    std::filesystem::path idFile;
    std::string id;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Upper-case digits fail, matching what NewIdentifier writes: 16 bytes make 32 lower-case digits.
bool IsIdentifier(std::string_view text) {
    const auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return text.size() == 2 * kIdBytes && std::all_of(text.begin(), text.end(), isHexDigit);
}

std::string NewIdentifier() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (const std::uint8_t byte : Random::Bytes(kIdBytes)) {
        id += kHex[byte >> 4];
        id += kHex[byte & 0x0F];
    }
    return id;
}

// An unreadable file counts as empty text and so as invalid. The new identifier is returned even
// when writing it fails; it then lasts only as long as the cache.
std::string LoadOrCreateIdentifier(const std::filesystem::path& file) {
    if (Files::Exists(file)) {
        std::string text = Files::ReadAllText(file).value_or("");
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        if (IsIdentifier(text)) return text;
        Log::Warning("device identifier in " + file.string() + " is not valid; a new one replaces it");
    }
    std::string id = NewIdentifier();
    Files::WriteAllText(file, id);
    return id;
}

std::optional<utsname> Uname() {
    utsname names{};
    if (::uname(&names) != 0) {
        const int error = errno;
        Log::Warning(std::string("uname failed: ") + std::strerror(error));
        return std::nullopt;
    }
    return names;
}

// A locale's language and its further parts ("zh_Hant_TW.UTF-8" gives zh, hant, tw), lower case.
std::vector<std::string> LocaleParts(std::string_view locale) {
    // The encoding and modifier go first: "zh_TW.UTF-8" becomes "zh_TW". With neither present,
    // find_first_of gives npos and the whole name stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    while (!locale.empty()) {
        const std::size_t end = locale.find_first_of("_-");
        parts.push_back(Lower(locale.substr(0, end)));
        locale = end == std::string_view::npos ? std::string_view() : locale.substr(end + 1);
    }
    return parts;
}

// `parts` must not be empty, as the search starts after the language. A script outranks a region,
// so "zh_Hans_TW" is Simplified although TW alone means Traditional. With no hint the answer is
// Simplified.
SystemLanguage ChineseOf(const std::vector<std::string>& parts) {
    const auto has = [&](std::string_view part) {
        return std::find(parts.begin() + 1, parts.end(), part) != parts.end();
    };
    if (has("hant")) return SystemLanguage::ChineseTraditional;
    if (has("hans")) return SystemLanguage::ChineseSimplified;
    if (has("tw") || has("hk") || has("mo")) return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
}

// Runs xdg-open in a grandchild so that it is never left as our zombie; an exec failure comes
// back through a close-on-exec pipe.
bool Launch(const std::string& url) {
    int channel[2];
    // A successful exec closes the grandchild's write end, which the parent reads as end of file;
    // a failed one sends errno instead. Without O_CLOEXEC the read below would wait for as long as
    // xdg-open held the pipe.
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        const int error = errno;
        Log::Warning(std::string("cannot open URL, pipe failed: ") + std::strerror(error));
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const pid_t grandchild = ::fork();
        // The middle process leaves at once, so the grandchild is orphaned and gets reaped by the
        // system, not by the game. _exit skips the exit handlers and stream buffers copied from
        // the parent.
        if (grandchild > 0) ::_exit(0);
        if (grandchild == 0) {
            char program[] = "xdg-open";
            char* argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
            ::execvp(program, argv);
        }
        // Reached after a failed exec or a failed fork: errno says why.
        const int error = errno;
        [[maybe_unused]] const ssize_t ignored = ::write(channel[1], &error, sizeof error);
        ::_exit(127);
    }
    const int forkError = errno;
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        Log::Warning(std::string("cannot open URL, fork failed: ") + std::strerror(forkError));
        return false;
    }
    // Reaps the middle process; a signal only restarts the wait.
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t count = 0;
    do {
        count = ::read(channel[0], &error, sizeof error);
    } while (count < 0 && errno == EINTR);
    ::close(channel[0]);
    // A whole int means that the exec or the second fork failed; zero bytes mean that the exec
    // went through.
    if (count == static_cast<ssize_t>(sizeof error)) {
        Log::Warning(std::string("cannot run xdg-open: ") + std::strerror(error));
        return false;
    }
    // xdg-open has started; whether it managed to open the address is not known here.
    return true;
}

bool IsAllowedScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = Lower(url.substr(0, colon));
    return scheme == "https" || scheme == "mailto";
}

}  // namespace

std::string Device::UniqueIdentifier() {
    DeviceState& state = State();
    const std::filesystem::path file = Files::Resolve(kIdFileName);
    if (state.id.empty() || state.idFile != file) {
        state.id = LoadOrCreateIdentifier(file);
        state.idFile = file;
    }
    return state.id;
}

std::string Device::Model() {
    const std::optional<utsname> names = Uname();
    return names ? names->machine : "";
}

std::string Device::OperatingSystem() {
    const std::optional<utsname> names = Uname();
    return names ? std::string(names->sysname) + " " + names->release : "";
}

SystemLanguage Device::Language() {
    // The first variable that is set decides alone: with LANGUAGE as "de:fr" the locale is "de",
    // hence Other, and neither "fr" nor LANG is tried.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // LANGUAGE is a list in order of preference.
        const std::string_view locale(value);
        return LanguageOfLocale(locale.substr(0, locale.find(':')));
    }
    return SystemLanguage::Other;
}

SystemLanguage Device::LanguageOfLocale(std::string_view locale) {
    const std::vector<std::string> parts = LocaleParts(locale);
    if (parts.empty()) return SystemLanguage::Other;
    const std::string& language = parts.front();
    if (language == "zh") return ChineseOf(parts);
    if (language == "fr") return SystemLanguage::French;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "th") return SystemLanguage::Thai;
    return SystemLanguage::Other;
}

bool Device::OpenURL(std::string_view url) {
    // Checked before the mode, so record-only runs refuse the same addresses as real ones.
    if (!IsAllowedScheme(url)) {
        Log::Warning("URL refused, only https: and mailto: are opened: " + std::string(url));
        return false;
    }
    DeviceState& state = State();
    if (state.recordOnly) {
        // The query is left out of the log: a support mail carries the device identifier there.
        Log::Info("Open URL: " + std::string(url.substr(0, url.find('?'))));
        state.recorded.emplace_back(url);
        return true;
    }
    return Launch(std::string(url));
}

void Device::SetRecordOnly(bool recordOnly) { State().recordOnly = recordOnly; }
bool Device::RecordOnly() { return State().recordOnly; }
// A reference to the live list: later OpenURL and ClearRecordedURLs calls change what the caller
// sees.
const std::vector<std::string>& Device::RecordedURLs() { return State().recorded; }
void Device::ClearRecordedURLs() { State().recorded.clear(); }

}  // namespace Engine
