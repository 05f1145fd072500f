#pragma once
#include <filesystem>
#include <iosfwd>

namespace ZUV::DevTools {

// Runs every content check on a configuration database without playing: each finding is one line
// on `out`, and the translation report goes to `reportFolder`. The database itself is only read.
// 0: nothing found; 1: findings; 2: the database cannot be read (one line on `errors`, nothing written).
int RunContentChecks(const std::filesystem::path& content, const std::filesystem::path& assetsFolder,
                     const std::filesystem::path& reportFolder, std::ostream& out, std::ostream& errors);

}  // namespace ZUV::DevTools
