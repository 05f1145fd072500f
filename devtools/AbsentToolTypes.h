#pragma once
#include <cstdint>
#include <set>

namespace ZUV::Business {
class ChefChallengeRecipe;
class EventChallengeRecipe;
class Recipe;
class Tool;
}  // namespace ZUV::Business

namespace ZUV::Services {

// The content rows whose tool type is absent (NULL). The records read it as the empty text, but
// to the content checks an absent tool type is neither empty nor equal to any text.
class AbsentToolTypes {
public:
    // From the installed connection; without one no tool type is absent.
    static AbsentToolTypes Read();

    bool Of(const Business::Recipe& recipe) const;
    bool Of(const Business::Tool& tool) const;
    bool Of(const Business::ChefChallengeRecipe& row) const;
    bool Of(const Business::EventChallengeRecipe& row) const;

    // Whether the two rows' tool types are present and equal.
    template <class A, class B>
    bool Same(const A& a, const B& b) const {
        return !Of(a) && !Of(b) && a.ToolType() == b.ToolType();
    }

private:
    std::set<std::int64_t> recipes_, tools_, chefChallenges_, eventChallenges_;
};

}  // namespace ZUV::Services
