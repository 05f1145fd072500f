#pragma once
#include <cstdint>

#include "platform/Math.h"

// An opaque colour from its 8-bit channels.
constexpr Engine::Color ColorFromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Colours of prices, amounts and rarities.
struct TextColor {
    static constexpr Engine::Color CoinBuy = ColorFromBytes(255, 213, 80);
    static constexpr Engine::Color GemBuy = ColorFromBytes(255, 255, 255);
    static constexpr Engine::Color CashBuy = ColorFromBytes(95, 206, 73);
    static constexpr Engine::Color Coin = ColorFromBytes(255, 213, 80);
    static constexpr Engine::Color Gem = ColorFromBytes(192, 143, 255);
    static constexpr Engine::Color Cash = ColorFromBytes(95, 206, 73);
    static constexpr Engine::Color MagicPowder = ColorFromBytes(47, 207, 244);
    static constexpr Engine::Color Common = ColorFromBytes(255, 251, 239);
    static constexpr Engine::Color Rare = ColorFromBytes(66, 227, 251);
    static constexpr Engine::Color Epic = ColorFromBytes(251, 160, 255);
};

// Outline colours of labels.
struct OutlineColor {
    static constexpr Engine::Color GreenOutline = ColorFromBytes(18, 96, 22);
    static constexpr Engine::Color BlueOutline = ColorFromBytes(19, 108, 188);
    static constexpr Engine::Color GreyOutline = ColorFromBytes(76, 65, 63);
    // Around the bright colours of amounts and rarities, which stand on pale and dark boards alike.
    static constexpr Engine::Color InkOutline = ColorFromBytes(40, 26, 16);
};
