/*
 * Takes a snapshot of which recipes, tools and challenge rows have NULL in tool_type, by asking
 * the database directly, and answers lookups by row id from it. Later changes to the tables are
 * not seen until Read runs again.
 */
#include "devtools/AbsentToolTypes.h"

#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/business/ChefChallengeRecipe.h"
#include "data/business/EventChallengeRecipe.h"
#include "data/business/Recipe.h"
#include "data/business/Tool.h"

namespace ZUV::Services {

AbsentToolTypes AbsentToolTypes::Read() {
    AbsentToolTypes absent;
    const auto connection = Tavlek::Data::IDataAccessObjectExtensionMethods::Connection();
    if (!connection) return absent;
    const auto read = [&](const Tavlek::Data::TableSchema& table) {
        return connection->KeysWhereNull(table, "tool_type");
    };
    // Each table gets its own set because ids are unique only within a table: recipe 7 may lack a
    // tool type while tool 7 has one.
    absent.recipes_ = read(Models::DB::Recipe::Descriptor());
    absent.tools_ = read(Models::DB::Tool::Descriptor());
    absent.chefChallenges_ = read(Models::DB::ChefChallengeRecipe::Descriptor());
    absent.eventChallenges_ = read(Models::DB::EventChallengeRecipe::Descriptor());
    return absent;
}

bool AbsentToolTypes::Of(const Business::Recipe& recipe) const { return recipes_.contains(recipe.RecipeId()); }
bool AbsentToolTypes::Of(const Business::Tool& tool) const { return tools_.contains(tool.ToolId()); }
bool AbsentToolTypes::Of(const Business::ChefChallengeRecipe& row) const {
    return chefChallenges_.contains(row.ChefChallengeRecipeId());
}
bool AbsentToolTypes::Of(const Business::EventChallengeRecipe& row) const {
    return eventChallenges_.contains(row.EventChallengeRecipeId());
}

}  // namespace ZUV::Services
