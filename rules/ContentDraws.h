#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/services/SecureRandom.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "rules/ContentRows.h"

namespace ZUV::Services {

// The ways the rules draw among content rows, each from the game's random source.
class ContentDraws {
public:
    // r = the sum of the weights × one random value; walking in table order, the first
    // candidate with r <= its weight is drawn, otherwise its weight comes off r. So a value of
    // 0 draws the first candidate whatever its weight. Nothing when no candidate is drawn; the
    // random value is taken even then, so the draws that follow stay where they were. A
    // negative weight counts as 0, with a warning: it would otherwise shift every later pick.
    template <class Entity>
    static std::shared_ptr<Entity> WeightedDraw(const ContentList<Entity>& candidates) {
        std::vector<float> weights;
        float total = 0;
        for (const auto& candidate : candidates) total += weights.emplace_back(Weight(*candidate));
        float r = total * Tavlek::SecureRandom::value();
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (r <= weights[i]) return candidates[i];
            r -= weights[i];
        }
        return nullptr;
    }

    // Every candidate draws a key of its own, in order; the candidates sorted by key, a tie
    // keeping their order.
    template <class T>
    static std::vector<T> RandomOrder(const std::vector<T>& candidates) {
        std::vector<std::pair<float, T>> keyed;
        for (const T& candidate : candidates) keyed.emplace_back(Tavlek::SecureRandom::value(), candidate);
        std::ranges::stable_sort(keyed, {}, &std::pair<float, T>::first);
        std::vector<T> ordered;
        for (auto& entry : keyed) ordered.push_back(std::move(entry.second));
        return ordered;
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

private:
    template <class Entity>
    static float Weight(const Entity& candidate) {
        if (candidate.Weight() >= 0) return candidate.Weight();
        Engine::Log::Warning("negative weight " + Engine::ToString(candidate.Weight()) + " counts as 0");
        return 0;
    }
};

}  // namespace ZUV::Services
