/*
 * Picks a trigger event the player can be offered, decides how a yes turns out, takes its cost and
 * pays out the chosen option. GetRandomTriggerEvent draws from the events that pass both
 * CanTriggerEvent and IsPlayableTriggerEvent. The answer is handled by RecordTriggerEventAnswer,
 * SpendTriggerEventInput, GetTriggerEventYesResult and ApplyTriggerEventOption, tied together by
 * the stored trigger count and the user data. The count has to be raised before the yes result is
 * asked for, or the reward result is not reached. Cook spots and recipes are changed under
 * _cookLock, shop prices and refresh time under _shopLock.
 */
#include <algorithm>
#include <mutex>

#include "core/services/SecureRandom.h"
#include "data/business/Vocabularies.h"
#include "data/models/UserCookSpotDao.h"
#include "data/models/UserShopSlotDao.h"
#include "data/models/UserTriggerEventDao.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "rules/ContentDraws.h"
#include "rules/Saturating.h"
#include "rules/StatsType.h"
#include "rules/TriggerEventContent.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using namespace Business;

namespace {

// Both ends count as inside, so a share of exactly 0 or 1 is accepted. NaN fails the comparison
// and is refused.
bool InRange(float amount, float low, float high) { return amount >= low && amount <= high; }

std::int32_t Whole(float amount) { return WholeSetting(amount); }

}  // namespace

std::shared_ptr<TriggerEventOption> TriggerEventOptionSet::Get(const std::string& optionType) const {
    if (optionType == TriggerEventOptionType::Yes1) return Yes1;
    if (optionType == TriggerEventOptionType::Yes2) return Yes2;
    if (optionType == TriggerEventOptionType::YesReward) return YesReward;
    if (optionType == TriggerEventOptionType::No) return No;
    return nullptr;
}

std::shared_ptr<TriggerEventOption> TriggerEventOptionSet::FindOutputType(const std::string& outputType) const {
    // The order settles ties: when Yes1 and No share an output type, Yes1 is returned. Absent
    // options are null and passed over.
    for (const auto& option : {Yes1, Yes2, YesReward, No})
        if (option && option->OutputType() == outputType) return option;
    return nullptr;
}

std::shared_ptr<TriggerEventOption> UserService::GetTriggerEventOption(const std::string& optionType,
                                                                       int triggerEventId) {
    return TriggerEventContent::GetTriggerEventOption(TriggerEventOptionList(), optionType, triggerEventId);
}

ContentList<TriggerEventScene> UserService::GetTriggerEventSceneList(int triggerEventId) {
    return TriggerEventContent::GetTriggerEventSceneList(TriggerEventSceneList(), triggerEventId);
}

ContentList<TriggerEventCharacter> UserService::GetTriggerEventCharacterList(int triggerEventId) {
    return TriggerEventContent::GetTriggerEventCharacterList(TriggerEventCharacterList(), triggerEventId);
}

std::shared_ptr<UserTriggerEvent> UserService::GetUserTriggerEvent(int triggerEventId) {
    return UserTriggerEventDict().Find(triggerEventId);
}

// An event without a row is logged and not counted, as no row is created here. The count saturates
// instead of wrapping round.
void UserService::UpdateTriggerCount(int triggerEventId) {
    const auto row = GetUserTriggerEvent(triggerEventId);
    if (!row) {
        Engine::Log::Warning("user trigger event not found, id: " + std::to_string(triggerEventId));
        return;
    }
    row->SetTriggerCount(SaturatingAdd(row->TriggerCount(), 1));
    Models::UserTriggerEventDao::Save(*row);
}

bool UserService::CanTriggerEvent(const TriggerEvent& triggerEvent) {
    // A RewardTriggerCount of 0 sets no limit. With 3, the event is offered at counts 0, 1 and 2
    // and withheld from 3 on, the same count at which GetTriggerEventYesResult grants the reward.
    if (triggerEvent.RewardTriggerCount() > 0) {
        const auto row = GetUserTriggerEvent(triggerEvent.TriggerEventId());
        if (row && row->TriggerCount() >= triggerEvent.RewardTriggerCount()) return false;
    }
    const auto characters = GetTriggerEventCharacterList(triggerEvent.TriggerEventId());
    const bool needsPet = std::ranges::any_of(
        characters, [](const auto& character) { return character->CharacterType() == CharacterType::Pet; });
    if (needsPet) {
        const auto spot = GetUserCustomizationSpot(CustomizationType::KitchenPet);
        if (!spot || spot->CustomizationId() == 0) return false;
    }
    // GetTriggerEventSceneIngredient draws with the same quantity test, so an event let through
    // here has an ingredient to ask for.
    if (triggerEvent.InputType() == TriggerEventInputType::Ingredient)
        return std::ranges::any_of(UserIngredientList(), [](const auto& row) { return row->Quantity() > 0; });
    return true;
}

// Content that cannot be played to its end is kept out of the draw rather than left to stall
// the encounter half way.
bool UserService::IsPlayableTriggerEvent(const TriggerEvent& triggerEvent) {
    const int id = triggerEvent.TriggerEventId();
    const auto options = GetTriggerEventOptionSet(id);
    const auto scenes = GetTriggerEventSceneList(id);
    const auto characters = GetTriggerEventCharacterList(id);
    const auto hasScene = [&](const std::string& sceneType) {
        return std::ranges::any_of(scenes, [&](const auto& scene) { return scene->SceneType() == sceneType; });
    };
    std::string missing;
    // The first gap found is the one logged. Yes2 is required when Yes1 weighs less than 1,
    // because the draw in GetTriggerEventYesResult can then fall to ResultYes2.
    if (!options.Yes1) missing = "option Yes1";
    else if (!options.No) missing = "option No";
    else if (options.Yes1->Weight() < 1 && !options.Yes2) missing = "option Yes2";
    else if (!hasScene(TriggerEventSceneType::Intro)) missing = "scene Intro";
    else if (characters.empty()) missing = "characters";
    // Each option that exists needs its own result scene; an absent Yes2 or YesReward asks for
    // none.
    for (const auto& [option, sceneType] :
         {std::pair{options.Yes1, TriggerEventSceneType::ResultYes1}, {options.Yes2, TriggerEventSceneType::ResultYes2},
          {options.YesReward, TriggerEventSceneType::ResultYesReward}, {options.No, TriggerEventSceneType::ResultNo}}) {
        if (missing.empty() && option && !hasScene(sceneType)) missing = "scene " + sceneType;
    }
    if (missing.empty()) return true;
    Engine::Log::Warning("trigger event " + std::to_string(id) + " is not offered: its " + missing + " is missing");
    return false;
}

std::shared_ptr<TriggerEvent> UserService::GetRandomTriggerEvent(const std::string& triggerEventType, int npcId) {
    const int dinerLevel = UserData()->DinerLevel();
    // An npcId of 0 or less accepts events of any NPC, and both ends of the level range are
    // included. IsPlayableTriggerEvent comes last because it logs each failure, so events the
    // player could not get anyway stay out of the log.
    const auto candidates = AllWhere(TriggerEventDict().Values(), [&](const TriggerEvent& event) {
        return event.TriggerEventType() == triggerEventType && (npcId <= 0 || event.NpcId() == npcId) &&
               event.StartDinerLevel() <= dinerLevel && dinerLevel <= event.EndDinerLevel() &&
               CanTriggerEvent(event) && IsPlayableTriggerEvent(event);
    });
    const auto isVideo = [](const TriggerEvent& event) { return event.InputType() == TriggerEventInputType::Video; };
    // Videos are offered when their recover time is 0, and then go before the other events. The
    // time restarts when one is picked; if none qualifies it stays at 0 and the next call looks
    // for a video again.
    if (UserData()->VideoEventRecoverTime() == 0) {
        const auto videos = ContentDraws::RandomOrder(AllWhere(candidates, isVideo));
        if (!videos.empty()) {
            ResetVideoEventRecoverTime();
            return videos.front();
        }
    }
    const auto others = ContentDraws::RandomOrder(
        AllWhere(candidates, [&](const TriggerEvent& event) { return !isVideo(event); }));
    return others.empty() ? nullptr : others.front();
}

void UserService::ResetVideoEventRecoverTime() {
    UserData()->SetVideoEventRecoverTime(Whole(GetGeneralConfig("VideoEventRecoverTime")));
    SaveUserData();
}

// Clears the visitor and restarts the wait for the next one. The pointer and the id describe the
// same NPC, so they change together here and in ForceUpdateCurrentNpc.
void UserService::ResetNpc() {
    const auto& data = UserData();
    data->SetNpcAppearRemainTime(Whole(GetGeneralConfig("NpcAppearRefreshTime")));
    data->SetCurrentNpc(nullptr);
    data->SetCurrentNpcId(0);
    SaveUserData();
}

void UserService::ForceUpdateCurrentNpc(int npcId) {
    const auto& data = UserData();
    data->SetCurrentNpc(GetNpc(npcId));
    data->SetCurrentNpcId(npcId);
    data->SetNpcAppearRemainTime(0);
    SaveUserData();
}

TriggerEventOptionSet UserService::GetTriggerEventOptionSet(int triggerEventId) {
    // The set is filled by position, so this order must match the order of its members.
    return {GetTriggerEventOption(TriggerEventOptionType::Yes1, triggerEventId),
            GetTriggerEventOption(TriggerEventOptionType::Yes2, triggerEventId),
            GetTriggerEventOption(TriggerEventOptionType::YesReward, triggerEventId),
            GetTriggerEventOption(TriggerEventOptionType::No, triggerEventId)};
}

std::shared_ptr<UserRecipe> UserService::GetRandomTriggerEventRecipe(bool withLocked) {
    const bool eventRuns = HasServerEvent();
    const int serverEventId = UserData()->ServerEventId();
    const auto candidates = AllWhere(UserRecipeDict().Values(), [&](const UserRecipe& row) {
        if (!row.Recipe() || (!withLocked && !row.IsUnlocked())) return false;
        const int eventId = row.Recipe()->EventId();
        // Event id 0 marks a recipe tied to no event. One with id 7 is a candidate just while a
        // server event runs and the user's ServerEventId is 7.
        return eventId == 0 || (eventRuns && eventId == serverEventId);
    });
    const auto ordered = ContentDraws::RandomOrder(candidates);
    return ordered.empty() ? nullptr : ordered.front();
}

std::shared_ptr<Ingredient> UserService::GetTriggerEventSceneIngredient(const TriggerEvent& triggerEvent,
                                                                        const TriggerEventOptionSet& options) {
    if (triggerEvent.InputType() == TriggerEventInputType::Ingredient) {
        const auto held = ContentDraws::RandomOrder(
            AllWhere(UserIngredientList(), [](const UserIngredient& row) { return row.Quantity() > 0; }));
        return held.empty() ? nullptr : held.front()->Ingredient();
    }
    const auto earn = options.FindOutputType(TriggerEventOutputType::EarnIngredient);
    if (!earn) return nullptr;
    const int dinerLevel = UserData()->DinerLevel();
    const auto offered = ContentDraws::RandomOrder(AllWhere(IngredientList(), [&](const Ingredient& row) {
        // OutputRating acts as the lowest rarity: with 3, rarities 3 and up qualify, provided the
        // diner level has reached their unlock level.
        return row.UnlockDinerLevel() <= dinerLevel && row.Rarity() >= earn->OutputRating();
    }));
    return offered.empty() ? nullptr : offered.front();
}

void UserService::RecordTriggerEventAnswer(const TriggerEvent& triggerEvent, bool yes) {
    const std::string id = std::to_string(triggerEvent.TriggerEventId());
    TrackStats(StatsType::TriggerEvent, yes ? "1" : "0", id, "");
    // A no is tracked but leaves the count alone, so a refused event moves no closer to its reward
    // or its limit.
    if (!yes) return;
    UpdateTriggerCount(triggerEvent.TriggerEventId());
    if (triggerEvent.TriggerEventType() == TriggerEventType::Pet) UpdateAchievementAmount(AchievementType::PetEvent, 1);
    if (triggerEvent.RewardTriggerCount() > 0 && triggerEvent.NpcId() == NpcId::CharityGirl)
        UpdateAchievementAmount(AchievementType::CharityEvent, 1);
}

// A currency input costs InputAmount, while an ingredient input costs one unit whatever the amount
// says. A video input, or an ingredient id of 0 or less, takes nothing.
void UserService::SpendTriggerEventInput(const TriggerEvent& triggerEvent, int ingredientId) {
    const std::string& input = triggerEvent.InputType();
    if (input == TriggerEventInputType::Coin || input == TriggerEventInputType::Gem ||
        input == TriggerEventInputType::Cash)
        SpendCurrency(input, triggerEvent.InputAmount());
    else if (input == TriggerEventInputType::Ingredient && ingredientId > 0)
        SpendIngredient(ingredientId, 1);
}

std::string UserService::GetTriggerEventYesResult(const TriggerEvent& triggerEvent,
                                                  const TriggerEventOptionSet& options) {
    // With a RewardTriggerCount of 3, the third yes must already be recorded: the row then holds 3
    // and the reward follows. Asked before recording, the row would still hold 2, and once it
    // reached 3 CanTriggerEvent would stop offering the event.
    if (triggerEvent.RewardTriggerCount() > 0 && options.YesReward) {
        const auto row = GetUserTriggerEvent(triggerEvent.TriggerEventId());
        if (row && row->TriggerCount() >= triggerEvent.RewardTriggerCount())
            return TriggerEventSceneType::ResultYesReward;
    }
    // The weight is the share of the draw that goes to Yes1. At 0.7, a value of 0.7 still gives
    // ResultYes1 and 0.71 gives ResultYes2.
    const float v = Tavlek::SecureRandom::value();
    const float weight = options.Yes1 ? options.Yes1->Weight() : 0;
    return v <= weight ? TriggerEventSceneType::ResultYes1 : TriggerEventSceneType::ResultYes2;
}

float UserService::GetTriggerEventOptionOutputAmount(const TriggerEventOption& triggerEventOption) {
    const auto event = GetTriggerEvent(triggerEventOption.TriggerEventId());
    const bool doubled =
        event && event->InputType() == TriggerEventInputType::Video && HasDoubleVideoEventReward();
    return doubled ? triggerEventOption.OutputAmount() * 2 : triggerEventOption.OutputAmount();
}

void UserService::ApplyTriggerEventOption(const TriggerEventOption& triggerEventOption, int referenceId) {
    const auto event = GetTriggerEvent(triggerEventOption.TriggerEventId());
    // The visitor is cleared before the payout, whatever the output type, even one that matches no
    // branch below.
    if (event && event->TriggerEventType() == TriggerEventType::Npc) ResetNpc();
    const float amount = GetTriggerEventOptionOutputAmount(triggerEventOption);
    // Counted outputs use the whole number. Cook and shop outputs get the unrounded amount, since
    // a share such as 0.25 would not survive as an integer.
    const std::int32_t n = Whole(amount);
    const std::string& type = triggerEventOption.OutputType();
    using Out = TriggerEventOutputType;
    if (type == Out::EarnCoin) EarnCoin(n);
    else if (type == Out::EarnGem) EarnGem(n);
    else if (type == Out::EarnCash) EarnCash(n);
    else if (type == Out::EarnMagicPowder) EarnMagicPowder(n);
    else if (type == Out::EarnIngredient) EarnIngredient(referenceId, n);
    else if (type == Out::UnlockCustomization) {
        const auto owned = GetUserCustomization(triggerEventOption.OutputReferenceId());
        if (owned) UnlockUserCustomization(*owned, false);
        else Engine::Log::Warning("customization not found, id: " + std::to_string(triggerEventOption.OutputReferenceId()));
    } else if (type == Out::IncreaseCookPeriod || type == Out::DecreaseCookPeriod) {
        ApplyCookPeriodOutput(type, amount);
    } else if (type == Out::AutoMagicPowder) {
        if (amount >= 0) UpdateBuff(1, n);
        else Engine::Log::Warning("AutoMagicPowder with wrong value " + Engine::ToString(amount));
    } else if (type == Out::IncreaseShopPrice || type == Out::DecreaseShopPrice ||
               type == Out::IncreaseShopRefreshTime || type == Out::DecreaseShopRefreshTime) {
        ApplyShopOutput(type, amount);
    }
}

void UserService::ApplyCookPeriodOutput(const std::string& outputType, float amount) {
    const bool increase = outputType == TriggerEventOutputType::IncreaseCookPeriod;
    // An increase is time to add, so negatives are refused. A decrease is the share of the time to
    // take away and must lie between 0 and 1. A wrong value changes no spot.
    if (increase ? amount < 0 : !InRange(amount, 0, 1)) {
        Engine::Log::Warning(outputType + " with wrong value " + Engine::ToString(amount));
        return;
    }
    std::lock_guard lock(_cookLock);
    for (const auto& spot : UserCookSpotList()) {
        if (increase) {
            spot->SetRemainTime(SaturatingAdd(spot->RemainTime(), Whole(amount)));
        } else {
            // A spot with no time left is skipped, because the floor of 1 below would give it time
            // again.
            if (spot->RemainTime() < 1) continue;
            // An amount of 0.25 with 200 left gives 150. An amount of 1 gives 0, which the floor
            // raises to 1, so the decrease does not bring a spot to zero by itself.
            const float left = (1.0f - amount) * static_cast<float>(spot->RemainTime());
            spot->SetRemainTime(std::max<std::int32_t>(1, Whole(left)));
        }
        Models::UserCookSpotDao::Save(*spot);
    }
}

void UserService::ApplyShopOutput(const std::string& outputType, float amount) {
    using Out = TriggerEventOutputType;
    // The price decrease is the one output here limited to 0 to 1. DecreaseShopRefreshTime takes
    // an amount of time, so it may be larger.
    const bool fraction = outputType == Out::DecreaseShopPrice;
    if (fraction ? !InRange(amount, 0, 1) : amount < 0) {
        Engine::Log::Warning(outputType + " with wrong value " + Engine::ToString(amount));
        return;
    }
    std::lock_guard lock(_shopLock);
    if (outputType == Out::IncreaseShopPrice || outputType == Out::DecreaseShopPrice) {
        for (const auto& slot : UserShopSlotList()) {
            if (!slot->IsUnlocked()) continue;
            // The amount replaces the modifier instead of adding to it, so a later event overrides
            // an earlier one.
            slot->SetPriceModifier(amount);
            Models::UserShopSlotDao::Save(*slot);
        }
        return;
    }
    const auto& data = UserData();
    const std::int32_t change = Whole(amount);
    // The decrease stops at 1: 30 left less 50 would be -20 and is stored as 1.
    if (outputType == Out::IncreaseShopRefreshTime)
        data->SetShopBuyRefreshRemainTime(SaturatingAdd(data->ShopBuyRefreshRemainTime(), change));
    else
        data->SetShopBuyRefreshRemainTime(std::max<std::int32_t>(1, SaturatingAdd(data->ShopBuyRefreshRemainTime(), -static_cast<std::int64_t>(change))));
    SaveUserData();
}

// Moves the recipe one step according to its state: a locked one is unlocked, one with a further
// rating gains fvGain, and one without goes through EarnDishGemStep. fvGain matters in the middle
// case alone. The result holds one dish, or is empty when the recipe is missing.
std::vector<GachaRecipeData> UserService::TriggerEventUpgradeRecipe(const std::shared_ptr<UserRecipe>& userRecipe,
                                                                    int fvGain) {
    // Held until the return, so the dish helpers below run with the lock already taken.
    std::lock_guard lock(_cookLock);
    GachaRecipeData dish;
    dish.UserRecipe = userRecipe;
    if (!userRecipe || !userRecipe->Recipe()) {
        Engine::Log::Warning("trigger event recipe not found");
        return {};
    }
    UserRecipe& recipe = *userRecipe;
    if (!recipe.IsUnlocked()) {
        UnlockDishRecipe(dish);
    } else if (recipe.NextRecipeRating()) {
        EarnDishFV(dish, fvGain);
    } else {
        EarnDishGemStep(dish);
    }
    Engine::Log::Info(GetRecipeText("Name", recipe.RecipeId()) + " fv from " + std::to_string(dish.FromFV) + " to " +
                      std::to_string(dish.ToFV));
    return {dish};
}

}  // namespace ZUV::Services
