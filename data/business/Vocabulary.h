#pragma once
// A vocabulary is a class of named constants whose values stand in the database columns, so
// their spelling and case belong to the file formats. A string member's value is its own
// name; Members lists the members in declaration order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZUV::Business {

struct VocabularyMember {
    std::string_view name;
    std::int32_t value;
};

}  // namespace ZUV::Business

#define ZUV_PARENS_ ()
#define ZUV_EXPAND_(...) ZUV_EXPAND4_(ZUV_EXPAND4_(ZUV_EXPAND4_(ZUV_EXPAND4_(__VA_ARGS__))))
#define ZUV_EXPAND4_(...) ZUV_EXPAND3_(ZUV_EXPAND3_(ZUV_EXPAND3_(ZUV_EXPAND3_(__VA_ARGS__))))
#define ZUV_EXPAND3_(...) ZUV_EXPAND2_(ZUV_EXPAND2_(ZUV_EXPAND2_(ZUV_EXPAND2_(__VA_ARGS__))))
#define ZUV_EXPAND2_(...) __VA_ARGS__
#define ZUV_FOR_EACH_(macro, ...) __VA_OPT__(ZUV_EXPAND_(ZUV_FOR_EACH_STEP_(macro, __VA_ARGS__)))
#define ZUV_FOR_EACH_STEP_(macro, first, ...) macro(first) __VA_OPT__(ZUV_FOR_EACH_AGAIN_ ZUV_PARENS_(macro, __VA_ARGS__))
#define ZUV_FOR_EACH_AGAIN_() ZUV_FOR_EACH_STEP_

// ZUV_STRING_VOCABULARY(CookSpotActionType, Idle, Cook, Complete);
#define ZUV_STRING_VOCABULARY(Name, ...)                                                      \
    struct Name {                                                                             \
        ZUV_FOR_EACH_(ZUV_STRING_MEMBER_, __VA_ARGS__)                                        \
        static constexpr std::array Members{ZUV_FOR_EACH_(ZUV_STRING_MEMBER_NAME_, __VA_ARGS__)}; \
    }
#define ZUV_STRING_MEMBER_(member) static inline const std::string member{#member};
#define ZUV_STRING_MEMBER_NAME_(member) std::string_view{#member},

// ZUV_INTEGER_VOCABULARY(Rarity, (Common, 1), (Rare, 2), (Epic, 3));
#define ZUV_INTEGER_VOCABULARY(Name, ...)                                                     \
    struct Name {                                                                             \
        ZUV_FOR_EACH_(ZUV_INTEGER_MEMBER_, __VA_ARGS__)                                       \
        static constexpr std::array Members{ZUV_FOR_EACH_(ZUV_INTEGER_MEMBER_ENTRY_, __VA_ARGS__)}; \
    }
#define ZUV_INTEGER_MEMBER_(pair) ZUV_INTEGER_MEMBER_PAIR_ pair
#define ZUV_INTEGER_MEMBER_PAIR_(member, value) static constexpr std::int32_t member = value;
#define ZUV_INTEGER_MEMBER_ENTRY_(pair) ZUV_INTEGER_MEMBER_ENTRY_PAIR_ pair
#define ZUV_INTEGER_MEMBER_ENTRY_PAIR_(member, value) ::ZUV::Business::VocabularyMember{#member, value},
