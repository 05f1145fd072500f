#pragma once
#include <cstddef>
#include <vector>

#include "core/services/SecureRandom.h"
#include "rules/ContentRows.h"

namespace ZUV::Services {

// The two ways the rules draw among content rows, each from the game's random source.
class ContentDraws {
public:
    // r = the sum of the weights × one random value; walking in table order, the first
    // candidate with r <= its weight is drawn, otherwise its weight comes off r. So a value of
    // 0 draws the first candidate whatever its weight. Nothing when no candidate is drawn; the
    // random value is taken even then, so the draws that follow stay where they were.
    template <class Entity>
    static std::shared_ptr<Entity> WeightedDraw(const ContentList<Entity>& candidates) {
        float total = 0;
        for (const auto& candidate : candidates) total += candidate->Weight();
        float r = total * Tavlek::SecureRandom::value();
        for (const auto& candidate : candidates) {
            if (r <= candidate->Weight()) return candidate;
            r -= candidate->Weight();
        }
        return nullptr;
    }

    // Every candidate draws a key of its own, in order; the smallest key wins and the earlier
    // candidate wins a tie. The empty value when there is no candidate (and nothing is drawn).
    template <class T>
    static T RandomChoice(const std::vector<T>& candidates) {
        std::size_t chosen = 0;
        float smallest = 0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const float key = Tavlek::SecureRandom::value();
            if (i == 0 || key < smallest) {
                chosen = i;
                smallest = key;
            }
        }
        return candidates.empty() ? T{} : candidates[chosen];
    }
};

}  // namespace ZUV::Services
