/*
 * Keeps the player's ingredient stock and the size of the store that holds it. Each stock row is
 * joined to its content ingredient, either when rows are loaded or when missing rows are seeded,
 * so that later searches by type and rarity can read through the row. Earning and spending both
 * run through one signed move, which saves the row. Capacity comes from the inventory level plus a
 * customization bonus, and an upgrade shifts the current and next level on by one.
 */
#include "data/business/Vocabularies.h"
#include "data/models/UserIngredientDao.h"
#include "platform/Log.h"
#include "rules/KitchenContent.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

void UserService::OnLoaded(ContentList<Business::UserIngredient>& rows) {
    // An id with no matching content leaves the row in the list, possibly with a null ingredient,
    // so readers of Ingredient() have to test it first.
    for (const auto& row : rows) row->SetIngredient(GetIngredient(row->IngredientId()));
}

std::shared_ptr<Business::Ingredient> UserService::GetIngredient(int ingredientId) {
    return KitchenContent::GetIngredient(IngredientList(), ingredientId);
}

std::shared_ptr<Business::Ingredient> UserService::GetIngredient(const std::string& ingredientType, int rarity) {
    return KitchenContent::GetIngredient(IngredientList(), ingredientType, rarity);
}

std::shared_ptr<Business::UserIngredient> UserService::GetUserIngredient(int ingredientId) {
    return FirstWhere(UserIngredientList(),
                      [&](const Business::UserIngredient& row) { return row.IngredientId() == ingredientId; });
}

std::shared_ptr<Business::UserIngredient> UserService::GetUserIngredient(const std::string& ingredientType,
                                                                         int rating) {
    // The null test comes first because a row may have no joined ingredient; such a row never
    // matches here, though the search by id still finds it.
    return FirstWhere(UserIngredientList(), [&](const Business::UserIngredient& row) {
        return row.Ingredient() && row.Ingredient()->IngredientType() == ingredientType &&
               row.Ingredient()->Rarity() == rating;
    });
}

// Positive changes add stock and negative ones remove it. The balance is not tested here, so a
// caller that spends asks CanSpendIngredient first.
void UserService::MoveIngredient(int ingredientId, std::int64_t change) {
    const auto row = GetUserIngredient(ingredientId);
    if (!row) {
        Engine::Log::Warning("ingredient not found, id: " + std::to_string(ingredientId));
        return;
    }
    row->SetQuantity(SaturatingAdd(row->Quantity(), change));
    Models::UserIngredientDao::Save(*row);
}

void UserService::EarnIngredient(int ingredientId, std::int32_t quantity) { MoveIngredient(ingredientId, quantity); }

void UserService::SpendIngredient(int ingredientId, std::int32_t quantity) {
    // The quantity is widened before the sign is flipped, because negating the lowest 32-bit value
    // would overflow in 32 bits. That is also why MoveIngredient takes a 64-bit change.
    MoveIngredient(ingredientId, -static_cast<std::int64_t>(quantity));
}

bool UserService::CanSpendIngredient(int ingredientId, std::int32_t quantity) {
    const auto row = GetUserIngredient(ingredientId);
    return row && row->Quantity() >= quantity;
}

std::int32_t UserService::GetTotalIngredientQuantity() {
    std::int32_t total = 0;
    for (const auto& row : UserIngredientList()) total = SaturatingAdd(total, row->Quantity());
    return total;
}

// A null level counts as zero places, which leaves only the bonus from customizations.
std::int32_t UserService::StorageCount(const std::shared_ptr<Business::InventoryLevel>& level) {
    const std::int32_t count = level ? level->Count() : 0;
    return SaturatingAdd(count, WholeSetting(GetCustomizationBonus(Business::BonusType::BonusIngredientStorage, 0)));
}

std::int32_t UserService::GetCurrentStorageCount() { return StorageCount(UserData()->CurrentInventoryLevel()); }

std::int32_t UserService::GetNextStorageCount() {
    const Business::UserData& data = *UserData();
    // At the last level there is no next one, so the current level is used and the next count
    // equals the current count.
    return StorageCount(data.NextInventoryLevel() ? data.NextInventoryLevel() : data.CurrentInventoryLevel());
}

// This asks only whether at least one more unit fits: with 100 places, a total of 99 gives true
// and 100 gives false. EarnIngredient does not call it, so the limit holds only where callers ask.
bool UserService::CanEarnIngredient() { return GetTotalIngredientQuantity() < GetCurrentStorageCount(); }

void UserService::DiscoverIngredient(int ingredientId) {
    const auto row = GetUserIngredient(ingredientId);
    if (!row) return;
    row->SetPatternDiscovered(true);
    Models::UserIngredientDao::Save(*row);
}

void UserService::ReadUserIngredient(Business::UserIngredient& userIngredient) {
    if (!userIngredient.IsNew()) return;
    userIngredient.SetIsNew(false);
    Models::UserIngredientDao::Save(userIngredient);
}

void UserService::InitUserIngredient() {
    // Called for its effect of loading the table, since the push_back below goes straight to the
    // cached list pointer.
    UserIngredientList();
    for (const auto& ingredient : IngredientList()) {
        if (GetUserIngredient(ingredient->IngredientId())) continue;
        auto row = std::make_shared<Business::UserIngredient>();
        row->SetIngredientId(ingredient->IngredientId());
        row->SetQuantity(ingredient->InitQuantity());
        row->SetIsNew(true);
        row->SetPatternDiscovered(false);
        // The new row goes directly into the cached list without passing through OnLoaded, so it
        // is joined here.
        row->SetIngredient(ingredient);
        Models::UserIngredientDao::Create(*row);
        _UserIngredientList->push_back(row);
    }
}

std::shared_ptr<Business::InventoryLevel> UserService::GetInventoryLevel(int level) {
    return InventoryLevelDict().Find(level);
}

void UserService::UpgradeInventory() {
    Business::UserData& data = *UserData();
    const auto next = data.NextInventoryLevel();
    // Stops at the top before any currency is spent. With ten levels in the dictionary, level 9
    // can still be upgraded and level 10 cannot.
    if (!next || data.InventoryLevel() >= static_cast<std::int32_t>(InventoryLevelDict().Size())) return;
    SpendCurrency(next->UpgradeCurrencyType(), next->UpgradeCurrencyAmount());
    // Both lookups count from the old level, so the level number is written last. From level 2,
    // the current row becomes 3, the next row becomes 4, and then the number becomes 3.
    data.SetCurrentInventoryLevel(GetInventoryLevel(SaturatingAdd(data.InventoryLevel(), 1)));
    data.SetNextInventoryLevel(GetInventoryLevel(SaturatingAdd(data.InventoryLevel(), 2)));
    data.SetInventoryLevel(SaturatingAdd(data.InventoryLevel(), 1));
    SaveUserData();
}

}  // namespace ZUV::Services
