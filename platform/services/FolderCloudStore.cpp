#include "platform/services/FolderCloudStore.h"

#include <system_error>

#include "platform/Files.h"
#include "platform/Log.h"

namespace Engine {

bool FolderCloudStore::IsAvailable() const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    return std::filesystem::is_directory(folder_, error);
}

bool FolderCloudStore::Write(std::string_view key, std::string_view value) {
    const auto file = RecordFile(key);
    return file && IsAvailable() && Files::WriteAllText(*file, value);
}

std::optional<std::string> FolderCloudStore::Read(std::string_view key) const {
    const auto file = RecordFile(key);
    if (!file) return std::nullopt;
    return Files::ReadAllText(*file);
}

std::optional<std::filesystem::path> FolderCloudStore::RecordFile(std::string_view key) const {
    const std::filesystem::path name(key);
    if (key.empty() || name != name.filename() || key == "." || key == "..") {
        Log::Warning("cloud store: refused the record key \"" + std::string(key) + "\"");
        return std::nullopt;
    }
    return std::filesystem::absolute(folder_) / name;
}

}  // namespace Engine
