#pragma once
#include <filesystem>

#include "tests/support/TempDir.h"

namespace ZuvTest {

// The canned replies of tests/support/replies in a folder of the test's own, for a TestBackend that
// the test may change them for.
class CannedReplies {
public:
    CannedReplies() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(ZUV_SOURCE_DIR) / "tests/support/replies"))
            std::filesystem::copy_file(entry.path(), dir_.Path() / entry.path().filename());
    }
    const std::filesystem::path& Path() const { return dir_.Path(); }

private:
    ZUV::Testing::TempDir dir_;
};

}  // namespace ZuvTest
