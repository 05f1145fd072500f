/*
 * Links the catalogue of customizations to the player's own rows and to one spot per customization
 * type, which holds the item in use. The two Init methods create whatever rows and spots are
 * missing. Unlocking an item charges for it if needed, puts it in its spot and refreshes the
 * values its bonus affects. Bonuses are summed over unlocked items, whether or not they are in a
 * spot.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/business/Vocabularies.h"
#include "data/models/UserCustomizationDao.h"
#include "data/models/UserCustomizationSpotDao.h"
#include "data/models/UserShopGachaDao.h"
#include "rules/ProgressionContent.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

using Business::BonusType;
using Business::CustomizationType;
using Business::UnlockType;

// Takes pointers because an initializer list of strings would copy each name on every call.
bool OneOf(const std::string& value, std::initializer_list<const std::string*> members) {
    return std::ranges::any_of(members, [&](const std::string* member) { return *member == value; });
}

// Bonus types listed here count in full whatever reference id is asked for. A type left out counts
// only for items whose reference id matches.
bool BonusIgnoresReference(const std::string& bonusType) {
    return OneOf(bonusType, {&BonusType::ServeCoin, &BonusType::PassiveGem, &BonusType::ReduceEnergyRecoverTime,
                             &BonusType::BonusEnergy, &BonusType::BonusEventPoint, &BonusType::BonusIngredientStorage,
                             &BonusType::FVBuff});
}

}  // namespace

// Rows store just the id, so the catalogue pointer is restored after loading. It may be empty if
// the id is not found, which is why the methods below test it before use.
void UserService::OnLoaded(ContentList<Business::UserCustomization>& rows) {
    for (const auto& row : rows) row->SetCustomization(GetCustomization(row->CustomizationId()));
}

std::shared_ptr<Business::Customization> UserService::GetCustomization(int customizationId) {
    return CustomizationDict().Find(customizationId);
}

std::shared_ptr<Business::Customization> UserService::GetCustomization(const std::string& customizationType,
                                                                       int eventId) {
    return ProgressionContent::GetCustomization(CustomizationDict(), customizationType, eventId);
}

std::shared_ptr<Business::UserCustomization> UserService::GetUserCustomization(int customizationId) {
    return UserCustomizationDict().Find(customizationId);
}

// Can be run again: items that already have a row are skipped, so an item added to the catalogue
// later gets its row without touching the player's progress.
void UserService::InitUserCustomization() {
    // Called for its effect, because the loop below uses the _UserCustomizationDict member
    // directly and needs it to be loaded.
    UserCustomizationDict();
    for (const auto& customization : CustomizationDict().Values()) {
        if (GetUserCustomization(customization->CustomizationId())) continue;
        auto row = std::make_shared<Business::UserCustomization>();
        row->SetCustomizationId(customization->CustomizationId());
        row->SetIsUnlocked(customization->Default());
        // A free item bought for currency is never announced.
        const bool free = IsCurrencyUnlock(customization->UnlockType()) && customization->UnlockCurrencyAmount() == 0;
        // A non-default item that needs diner level 5 and costs 100 coins starts as new. The same
        // item at level 1, or at price 0, does not.
        row->SetIsNew(!customization->Default() && customization->UnlockDinerLevel() > 1 && !free);
        row->SetCustomization(customization);
        Models::UserCustomizationDao::Create(*row);
        // The row goes into the dictionary as well as the database, so lookups and bonus sums see
        // it without a reload.
        _UserCustomizationDict->Add(row->CustomizationId(), row);
    }
    // The player row was read before these rows existed: a default item's gems count from the start.
    UserData()->SetPassiveGem(GetTotalPassiveGem());
}

// Goes through items, not types. The first item of a type adds the spot, and later items of that
// type find it and are skipped, so three hats lead to one spot.
void UserService::InitUserCustomizationSpot() {
    UserCustomizationSpotList();
    for (const auto& customization : CustomizationDict().Values()) {
        const std::string& type = customization->CustomizationType();
        if (GetUserCustomizationSpot(type)) continue;
        // Searches the whole catalogue, since the item that led here need not be the default one
        // of its type. With no default, the spot stores id 0.
        const auto byDefault = FirstWhere(CustomizationDict().Values(), [&](const Business::Customization& row) {
            return row.CustomizationType() == type && row.Default();
        });
        auto spot = std::make_shared<Business::UserCustomizationSpot>();
        spot->SetCustomizationType(type);
        spot->SetCustomizationId(byDefault ? byDefault->CustomizationId() : 0);
        spot->SetRemainPetWaitTime(0);
        Models::UserCustomizationSpotDao::Create(*spot);
        _UserCustomizationSpotList->push_back(spot);
    }
    // Linking is done in one pass at the end, so that spots loaded earlier and spots just created
    // both get their pointer.
    for (const auto& spot : *_UserCustomizationSpotList) spot->SetCustomization(GetCustomization(spot->CustomizationId()));
}

// Magic powder is not among these types, so UnlockUserCustomization does not charge for an item
// with that unlock type.
bool UserService::IsCurrencyUnlock(const std::string& unlockType) {
    return OneOf(unlockType, {&UnlockType::Coin, &UnlockType::Gem, &UnlockType::Cash});
}

bool UserService::IsPlayerCustomization(const std::string& customizationType) {
    return OneOf(customizationType,
                 {&CustomizationType::PlayerHead, &CustomizationType::PlayerBody, &CustomizationType::PlayerHat});
}

// The balance is not tested here, so a caller that wants payment asks CanSpendCurrency first. With
// freeUnlock set, nothing is charged but the other steps still run.
void UserService::UnlockUserCustomization(Business::UserCustomization& userCustomization, bool freeUnlock) {
    const auto customization = userCustomization.Customization();
    if (!customization) return;
    if (!freeUnlock && IsCurrencyUnlock(customization->UnlockType()))
        SpendCurrency(customization->UnlockType(), customization->UnlockCurrencyAmount());
    userCustomization.SetIsNew(false);
    userCustomization.SetIsUnlocked(true);
    Models::UserCustomizationDao::Save(userCustomization);
    // Unlocking also equips: the item replaces whatever its spot held.
    AssignUserCustomization(userCustomization);
    UpdateCustomizationAchievement(*customization);
    // Has to come after SetIsUnlocked, because the total counts unlocked rows only. With 3 gems
    // from earlier items and 2 from this one, the player now collects 5.
    if (customization->BonusType() == BonusType::PassiveGem) UserData()->SetPassiveGem(GetTotalPassiveGem());
    const bool energyBonus = customization->BonusType() == BonusType::BonusEnergy;
    if (!energyBonus && customization->BonusType() != BonusType::ReduceEnergyRecoverTime) return;
    const auto gacha = GetUserShopGachaByEventId(0);
    if (!gacha) return;
    if (energyBonus) {
        gacha->SetMaxEnergy(GetShopGachaMaxEnergy(*gacha));
        return;
    }
    // The running countdown is replaced by a full refresh time, worked out after the unlock so
    // that the new bonus can count.
    gacha->SetEnergyRefreshRemainTime(GetShopGachaEnergyRefreshTime(gacha->ShopGachaId()));
    Models::UserShopGachaDao::Save(*gacha);
}

// An item without a catalogue entry, or whose type has no spot, leaves everything unchanged.
void UserService::AssignUserCustomization(Business::UserCustomization& userCustomization) {
    const auto customization = userCustomization.Customization();
    if (!customization) return;
    const auto spot = GetUserCustomizationSpot(customization->CustomizationType());
    if (!spot) return;
    spot->SetCustomization(customization);
    spot->SetCustomizationId(customization->CustomizationId());
    // The spot must already hold the new pet, since the reset reads the wait time from the spot's
    // customization.
    if (spot->CustomizationType() == CustomizationType::KitchenPet) ResetPetWaitTime();
    Models::UserCustomizationSpotDao::Save(*spot);
}

// An empty type asks about every type. Items above the player's diner level are left out, as are
// those unlocked by events, invites or triggers, even when their row is marked new.
bool UserService::HasNewCustomization(const std::string& customizationType) {
    const std::int32_t dinerLevel = UserData()->DinerLevel();
    return std::ranges::any_of(UserCustomizationDict().Values(), [&](const auto& owned) {
        const auto& customization = owned->Customization();
        return owned->IsNew() && customization && customization->UnlockDinerLevel() <= dinerLevel &&
               !OneOf(customization->UnlockType(), {&UnlockType::Event, &UnlockType::FBInvite, &UnlockType::TriggerEvent}) &&
               (customizationType.empty() || customization->CustomizationType() == customizationType);
    });
}

// An item above the player's level keeps its mark. One that needs level 8, read at level 5, stays
// new and can still be announced once level 8 is reached.
void UserService::ReadUserCustomization(Business::UserCustomization& userCustomization) {
    const auto& customization = userCustomization.Customization();
    if (!userCustomization.IsNew() || !customization || customization->UnlockDinerLevel() > UserData()->DinerLevel())
        return;
    userCustomization.SetIsNew(false);
    Models::UserCustomizationDao::Save(userCustomization);
}

// Returns the shared object from the list, so changes made through it are seen by other users of
// the spot. The result is empty when the type has no spot.
std::shared_ptr<Business::UserCustomizationSpot> UserService::GetUserCustomizationSpot(
    const std::string& customizationType) {
    return FirstWhere(UserCustomizationSpotList(), [&](const Business::UserCustomizationSpot& spot) {
        return spot.CustomizationType() == customizationType;
    });
}

// Take two unlocked items of one bonus type, worth 2 with reference 7 and 3 with reference 9.
// Asking for reference 7 gives 2, but if the type ignores references the answer is 5. No match
// gives 0.
float UserService::GetCustomizationBonus(const std::string& bonusType, int bonusReferenceId) {
    const bool ignoresReference = BonusIgnoresReference(bonusType);
    float sum = 0;
    for (const auto& owned : UserCustomizationDict().Values()) {
        const auto& customization = owned->Customization();
        if (!owned->IsUnlocked() || !customization || customization->BonusType() != bonusType) continue;
        if (ignoresReference || customization->BonusReferenceId() == bonusReferenceId)
            sum += customization->BonusAmount();
    }
    return sum;
}

// The 0 has no effect while PassiveGem is listed in BonusIgnoresReference. The conversion to a
// whole number is applied once to the sum, so fractions from several items add up first.
std::int32_t UserService::GetTotalPassiveGem() {
    return WholeSetting(GetCustomizationBonus(BonusType::PassiveGem, 0));
}

// The predicate is called only for unlocked rows that have a catalogue entry, so it can use its
// argument without a test.
bool UserService::HasUnlockedCustomization(const std::function<bool(const Business::Customization&)>& matches) {
    return std::ranges::any_of(UserCustomizationDict().Values(), [&](const auto& owned) {
        return owned->IsUnlocked() && owned->Customization() && matches(*owned->Customization());
    });
}

// This is a yes or no answer: a second item with the same bonus adds nothing.
bool UserService::HasDoubleVideoEventReward() {
    return HasUnlockedCustomization(
        [](const Business::Customization& row) { return row.BonusType() == BonusType::DoubleVideoEventReward; });
}

bool UserService::HasDoubleShopGachaBonus() {
    return HasUnlockedCustomization(
        [](const Business::Customization& row) { return row.BonusType() == BonusType::DoubleShopGachaBonus; });
}

bool UserService::HasUnlockedPet() {
    return HasUnlockedCustomization(
        [](const Business::Customization& row) { return row.CustomizationType() == CustomizationType::KitchenPet; });
}

// The spot is remembered once found, while an empty result is looked up again on the next call.
// Code that replaces the spot list must also clear this member, or pet timers would change an
// object no longer in the list.
const std::shared_ptr<Business::UserCustomizationSpot>& UserService::PetCustomizationSpot() {
    if (!_PetCustomizationSpot) _PetCustomizationSpot = GetUserCustomizationSpot(CustomizationType::KitchenPet);
    return _PetCustomizationSpot;
}

// Restarts the wait from the equipped pet's own time and saves it. Without a spot, or with no pet
// in it, nothing happens.
void UserService::ResetPetWaitTime() {
    const auto& spot = PetCustomizationSpot();
    if (!spot || !spot->Customization()) return;
    spot->SetRemainPetWaitTime(spot->Customization()->PetWaitTime());
    Models::UserCustomizationSpotDao::Save(*spot);
}

}  // namespace ZUV::Services
