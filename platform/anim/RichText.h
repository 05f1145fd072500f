#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Rich-text tags take no room: <color=#...>, </color>, <b> and </b>. Characters are UTF-8
// code points.
class RichText {
public:
    // The length of the tag starting at `pos`, 0 when none does.
    static std::size_t TagLength(std::string_view text, std::size_t pos);
    static std::size_t CountVisible(std::string_view text);
    // The text up to and including its `count`-th visible character (all of it when count
    // reaches the visible length); never ends inside a tag or a character.
    static std::string VisiblePrefix(std::string_view text, std::size_t count);
};

}  // namespace Engine
