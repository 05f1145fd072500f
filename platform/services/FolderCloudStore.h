#pragma once
#include <filesystem>

#include "platform/services/CloudStore.h"

namespace Engine {

// A cloud store kept in a local folder, one file per record, written whole through a temporary
// file. Available while the folder exists or can be made.
class FolderCloudStore final : public ICloudStore {
public:
    explicit FolderCloudStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool IsAvailable() const override;
    bool Write(std::string_view key, std::string_view value) override;
    std::optional<std::string> Read(std::string_view key) const override;

private:
    // Nothing for a key that is no plain file name.
    std::optional<std::filesystem::path> RecordFile(std::string_view key) const;

    std::filesystem::path folder_;
};

}  // namespace Engine
