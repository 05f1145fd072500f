#pragma once
#include <string>

namespace ZUV::Views::PlayerName {

// The name without the white space around it (Unicode's spaces and line breaks included), cut only
// between whole characters.
std::string Trimmed(const std::string& text);

}  // namespace ZUV::Views::PlayerName
