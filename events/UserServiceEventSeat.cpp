// Server events: the seats with their guests and quests, and the challenge slots that cooked
// dishes fill.
#include <algorithm>

#include "data/business/Vocabularies.h"
#include "data/models/UserEventChallengeRecipeDao.h"
#include "data/models/UserEventSeatDao.h"
#include "platform/Log.h"
#include "rules/ContentDraws.h"
#include "rules/EventContent.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using Business::ChallengeType;
using Business::EventSeatActionType;

namespace {

// Seats are numbered from 1. GetEventGuestId gives seats 1 and 2 the first guest list and the
// others the second, and PartnerSeat pairs an odd seat with the next even one, so a larger count
// affects both.
constexpr int kSeatCount = 4;
constexpr int kSlotCount = 3;
constexpr std::int32_t kCheatSeatCooldown = 3;

int FestivalType(const Business::UserData& data) { return data.ServerEvent() ? data.ServerEvent()->FestivalType() : 0; }

// Seats 1 and 2 share a guest pool, as do 3 and 4.
int PartnerSeat(int seat) { return seat % 2 == 1 ? seat + 1 : seat - 1; }

bool IsChefChallengeType(const std::string& type) {
    return type == ChallengeType::SpecificDish || type == ChallengeType::NewDish ||
           type == ChallengeType::RandomOwnedDish || type == ChallengeType::Dish;
}

bool HasTag(const Business::UserRecipe& userRecipe, int tagId) {
    return std::ranges::any_of(userRecipe.TagList(), [&](const auto& tag) { return tag && tag->TagId() == tagId; });
}

}  // namespace

// Links the loaded rows to content by seat number and quest id. CheckUpdateEventSeat relies on
// both links: it passes over a seat without its config and gives an Active seat without its quest
// a new one.
void UserService::OnLoaded(ContentList<Business::UserEventSeat>& rows) {
    for (const auto& row : rows) {
        row->SetEventSeat(GetEventSeat(row->Seat()));
        row->SetEventQuest(GetEventQuest(row->EventQuestId()));
    }
}

void UserService::OnLoaded(ContentList<Business::UserEventChallengeRecipe>& rows) {
    for (const auto& row : rows) {
        row->SetEventChallengeRecipe(GetEventChallengeRecipe(row->EventQuestId(), row->Slot()));
        row->SetRecipe(GetRecipe(row->RecipeId()));
    }
}

std::shared_ptr<Business::EventSeat> UserService::GetEventSeat(int seat) {
    return EventContent::GetEventSeat(EventSeatList(), seat);
}

std::shared_ptr<Business::UserEventSeat> UserService::GetUserEventSeat(int seat) {
    return FirstWhere(UserEventSeatList(), [&](const Business::UserEventSeat& row) { return row.Seat() == seat; });
}

std::shared_ptr<Business::EventQuest> UserService::GetEventQuest(int eventQuestId) {
    return EventContent::GetEventQuest(EventQuestList(), eventQuestId);
}

std::shared_ptr<Business::EventChallengeRecipe> UserService::GetEventChallengeRecipe(int eventQuestId, int slot) {
    return EventContent::GetEventChallengeRecipe(EventChallengeRecipeList(), eventQuestId, slot);
}

std::shared_ptr<Business::UserEventChallengeRecipe> UserService::GetUserEventChallengeRecipe(int seat, int slot) {
    return FirstWhere(UserEventChallengeRecipeList(), [&](const Business::UserEventChallengeRecipe& row) {
        return row.Seat() == seat && row.Slot() == slot;
    });
}

ContentList<Business::UserEventChallengeRecipe> UserService::GetUserEventChallengeRecipeList(int seat) {
    return AllWhere(UserEventChallengeRecipeList(),
                    [&](const Business::UserEventChallengeRecipe& row) { return row.Seat() == seat; });
}

void UserService::InitUserEventSeat() {
    UserEventSeatList();
    for (const auto& eventSeat : EventSeatList()) {
        if (GetUserEventSeat(eventSeat->Seat())) continue;
        auto row = std::make_shared<Business::UserEventSeat>();
        row->SetSeat(eventSeat->Seat());
        row->SetActionType(EventSeatActionType::Cooldown);
        Models::UserEventSeatDao::Create(*row);
        // Rows made here do not pass through OnLoaded, so the config link is set by hand; without
        // it CheckUpdateEventSeat would return early for this seat.
        row->SetEventSeat(eventSeat);
        _UserEventSeatList->push_back(row);
    }
}

// Fills the gaps in a fixed grid: 4 seats with 3 slots each make 12 rows.
// UpdateEventChallengeRecipeList rewrites only rows it finds, so a slot without a row would never
// get a requirement.
void UserService::InitUserEventChallengeRecipe() {
    UserEventChallengeRecipeList();
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            if (GetUserEventChallengeRecipe(seat, slot)) continue;
            auto row = std::make_shared<Business::UserEventChallengeRecipe>();
            row->SetSeat(seat);
            row->SetSlot(slot);
            Models::UserEventChallengeRecipeDao::Create(*row);
            _UserEventChallengeRecipeList->push_back(row);
        }
    }
}

std::shared_ptr<Business::EventSequence> UserService::GetEventSequence(const Business::UserEventSeat& userEventSeat) {
    return EventContent::GetEventSequence(EventSequenceList(), userEventSeat.Seat(), FestivalType(*UserData()),
                                          userEventSeat.Sequence());
}

// Moves the seat one position on in its sequence and draws a quest of that position's difficulty.
// The new position is saved even when null is returned, so a failed draw still uses up a position.
std::shared_ptr<Business::EventQuest> UserService::GetNextEventQuest(Business::UserEventSeat& userEventSeat) {
    const Business::UserData& data = *UserData();
    userEventSeat.SetSequence(SaturatingAdd(userEventSeat.Sequence(), 1));
    // The row that comes back may have another position than the one asked for. A seat at 5 asks
    // for 6; if the answer is numbered 1, the seat stores 1 and that row's difficulty is used.
    const auto sequence = GetEventSequence(userEventSeat);
    // The rhythm wraps to its first position.
    if (!sequence || sequence->Sequence() != userEventSeat.Sequence()) userEventSeat.SetSequence(1);
    Models::UserEventSeatDao::Save(userEventSeat);
    if (!sequence) return nullptr;
    return EventContent::GetRandomEventQuest(EventQuestList(), userEventSeat.Seat(), FestivalType(data),
                                             sequence->Difficulty(), data.DinerLevel(), userEventSeat.EventQuestId());
}

// Runs while the seat still holds its previous guest, so that neither this guest nor the partner's
// current one can be drawn. With a pool of 11, 12 and 13, a previous guest 11 and a partner guest
// 12, only 13 is left.
int UserService::GetEventGuestId(const Business::UserEventSeat& userEventSeat) {
    const int seat = userEventSeat.Seat();
    if (seat < 1 || seat > kSeatCount) return 0;
    const auto partner = GetUserEventSeat(PartnerSeat(seat));
    const int partnerGuest = partner ? partner->GuestId() : 0;
    std::vector<int> candidates;
    for (const int guest : seat <= 2 ? _firstGuestList : _secondGuestList)
        if (guest != userEventSeat.GuestId() && guest != partnerGuest) candidates.push_back(guest);
    return ContentDraws::RandomChoice(candidates);
}

void UserService::CheckUpdateAllEventSeat() {
    if (!HasServerEvent()) return;
    for (const auto& seat : UserEventSeatList()) CheckUpdateEventSeat(*seat);
}

// Leaves locked or cooling seats alone, only refreshes the slots of a seat whose quest is still
// valid, and otherwise brings a new guest with a new quest. Repeated calls therefore do not
// replace a running quest.
void UserService::CheckUpdateEventSeat(Business::UserEventSeat& userEventSeat) {
    if (!HasServerEvent()) return;
    const Business::UserData& data = *UserData();
    // A seat the content no longer has stays shut.
    const auto& config = userEventSeat.EventSeat();
    if (!config || data.DinerLevel() < config->UnlockDinerLevel()) return;
    const bool cooldown = userEventSeat.ActionType() == EventSeatActionType::Cooldown;
    if (cooldown && userEventSeat.RemainTime() > 0) return;
    // All three conditions are needed to keep the quest. An Active seat left from event 7 while
    // event 8 runs fails the last one and gets a new quest at once, with no cooldown in between.
    if (userEventSeat.ActionType() == EventSeatActionType::Active && userEventSeat.EventQuest() &&
        userEventSeat.EventId() == data.ServerEventId()) {
        // Passing 0 keeps the quest and its completed slots, and lets slots that lack a recipe or
        // tag try their draw again.
        UpdateEventChallengeRecipeList(userEventSeat.Seat(), 0);
        return;
    }
    const auto quest = GetNextEventQuest(userEventSeat);
    userEventSeat.SetEventQuest(quest);
    if (!quest) {
        // Looked up again for the message alone. The seat keeps its action type, so a later check
        // tries again from the position after the saved one.
        const auto sequence = GetEventSequence(userEventSeat);
        Engine::Log::Warning("one or less event quest for seat " + std::to_string(userEventSeat.Seat()) +
                             " at diner level " + std::to_string(data.DinerLevel()) + " with difficulty " +
                             std::to_string(sequence ? sequence->Difficulty() : 0));
        return;
    }
    userEventSeat.SetEventId(data.ServerEventId());
    userEventSeat.SetEventQuestId(quest->EventQuestId());
    userEventSeat.SetGuestId(GetEventGuestId(userEventSeat));
    // The slots are written first; the seat is stored as Active only by the save below, when its
    // slots already belong to the new quest.
    UpdateEventChallengeRecipeList(userEventSeat.Seat(), userEventSeat.EventQuestId());
    userEventSeat.SetActionType(EventSeatActionType::Active);
    Models::UserEventSeatDao::Save(userEventSeat);
    Engine::Log::Info("EventSeat " + std::to_string(userEventSeat.Seat()) + " updated with EventQuest " +
                      std::to_string(userEventSeat.EventQuestId()));
}

// A positive id moves the seat's slots to that quest and resets their progress; 0 keeps each slot
// on the quest it already has and links its requirement anew.
void UserService::UpdateEventChallengeRecipeList(int seat, int updateEventQuestId) {
    const bool newQuest = updateEventQuestId > 0;
    for (const auto& slot : GetUserEventChallengeRecipeList(seat)) {
        if (newQuest) {
            slot->SetEventChallengeRecipe(GetEventChallengeRecipe(updateEventQuestId, slot->Slot()));
            slot->SetEventQuestId(updateEventQuestId);
        } else {
            slot->SetEventChallengeRecipe(GetEventChallengeRecipe(slot->EventQuestId(), slot->Slot()));
        }
        FillEventChallengeRecipe(*slot, newQuest);
        Models::UserEventChallengeRecipeDao::Save(*slot);
    }
}

// Makes the slot fit its requirement. For a new quest the dish is drawn and progress reset; a
// refresh only fills gaps, so a dish the player has already been shown does not change.
void UserService::FillEventChallengeRecipe(Business::UserEventChallengeRecipe& slot, bool newQuest) {
    const auto requirement = slot.EventChallengeRecipe();
    if (!requirement) {
        slot.SetRecipeId(0);
        slot.SetRecipe(nullptr);
        slot.SetToolType("");
        slot.SetTagId(0);
        slot.SetShowHintRemainTime(0);
        slot.SetShiny(false);
        slot.SetCompleted(false);
        return;
    }
    // A completed slot keeps the dish that was cooked for it. The check follows the branch above,
    // so a slot without a requirement is cleared even when completed.
    if (!newQuest && slot.Completed()) return;
    const std::string& type = requirement->ChefChallengeType();
    const int eventId = UserData()->ServerEventId();
    const bool drawRecipe = newQuest || !slot.Recipe();
    if (type == ChallengeType::EventIngredientDish) {
        FillEventTagSlot(slot, Business::TagType::Ingredient, newQuest);
    } else if (type == ChallengeType::EventRegionDish) {
        FillEventTagSlot(slot, Business::TagType::Region, newQuest);
    } else if (type == ChallengeType::EventDish) {
        if (drawRecipe) slot.SetRecipe(GetRandomEventRecipe(eventId, requirement->ToolType()));
    } else if (type == ChallengeType::EventPoolDish) {
        if (drawRecipe) {
            const auto pool = GetRandomEventRecipePool(eventId, requirement->ToolType());
            slot.SetRecipe(pool ? GetRecipe(pool->RecipeId()) : nullptr);
        }
    } else if (IsChefChallengeType(type)) {
        Engine::Log::Warning("ChallengeType " + type + " should not exist in EventChallengeRecipe");
    } else {
        slot.SetRecipe(nullptr);
    }
    // Keeps the id in step with the recipe, 0 standing for none; SatisfiesEventSlot rejects
    // EventDish and EventPoolDish slots with id 0.
    if (!IsChefChallengeType(type)) slot.SetRecipeId(slot.Recipe() ? slot.Recipe()->RecipeId() : 0);
    // A refresh must stop here, or it would restart the hint timer each time a seat is checked.
    if (!newQuest) return;
    const auto userRecipe = GetUserRecipe(slot.RecipeId());
    slot.SetShowHintRemainTime(userRecipe && !userRecipe->ShowHint() && slot.Recipe() ? slot.Recipe()->ShowHintTime()
                                                                                      : 0);
    slot.SetShiny(false);
    slot.SetCompleted(false);
}

// A tag slot draws its tag and tool type once for each quest, and again while it has no tag.
void UserService::FillEventTagSlot(Business::UserEventChallengeRecipe& slot, const std::string& tagType,
                                   bool newQuest) {
    if (!newQuest && slot.TagId() > 0) return;
    const auto pool = GetRandomEventTagPool(UserData()->ServerEventId(), tagType);
    // Without a pool row the tag becomes 0, which SatisfiesEventSlot reads as no tag demanded. The
    // next refresh draws again, because the tag is still not above 0.
    slot.SetTagId(pool ? pool->TagId() : 0);
    std::string toolType = slot.EventChallengeRecipe()->ToolType();
    // An empty tool type in the requirement stands for a random one among the player's unlocked
    // tools. The choice is stored on the slot and so survives refreshes as long as the slot has a
    // tag.
    if (toolType.empty()) {
        if (tagType == Business::TagType::Region)
            Engine::Log::Warning("EventRegionDish should not implement random tool");
        toolType = GetRandomUnlockedToolType();
    }
    slot.SetToolType(toolType);
    slot.SetRecipe(nullptr);
}

// A recipe of the event that the diner level has reached, of the tool type when one is asked,
// else of a tool type the player has unlocked.
std::shared_ptr<Business::Recipe> UserService::GetRandomEventRecipe(int eventId, const std::string& toolType) {
    const std::int32_t dinerLevel = UserData()->DinerLevel();
    return ContentDraws::RandomChoice(AllWhere(RecipeDict().Values(), [&](const Business::Recipe& recipe) {
        return recipe.EventId() == eventId && recipe.UnlockDinerLevel() <= dinerLevel &&
               (toolType.empty() ? HasUnlockedTool(recipe.ToolType()) : recipe.ToolType() == toolType);
    }));
}

// The level limit comes from the pool row here, not from the recipe as in GetRandomEventRecipe, so
// a pool can offer a recipe at another level than the recipe's own. Rows whose recipe is not found
// are skipped.
std::shared_ptr<Business::EventRecipePool> UserService::GetRandomEventRecipePool(int eventId,
                                                                                 const std::string& toolType) {
    const std::int32_t dinerLevel = UserData()->DinerLevel();
    return ContentDraws::RandomChoice(AllWhere(EventRecipePoolList(), [&](const Business::EventRecipePool& row) {
        const auto recipe = GetRecipe(row.RecipeId());
        return row.EventId() == eventId && row.UnlockDinerLevel() <= dinerLevel && recipe &&
               (toolType.empty() ? HasUnlockedTool(recipe->ToolType()) : recipe->ToolType() == toolType);
    }));
}

std::shared_ptr<Business::EventTagPool> UserService::GetRandomEventTagPool(int eventId, const std::string& tagType) {
    return EventContent::GetRandomEventTagPool(EventTagPoolList(), TagDict(), eventId, tagType,
                                               UserData()->DinerLevel());
}

// Each type enters the draw once, however many unlocked tools share it: two unlocked tools of one
// type and one of another give a list of two.
std::string UserService::GetRandomUnlockedToolType() {
    std::vector<std::string> toolTypes;
    for (const auto& userTool : UserToolDict().Values()) {
        const auto& tool = userTool->Tool();
        if (userTool->IsUnlocked() && tool && std::ranges::find(toolTypes, tool->ToolType()) == toolTypes.end())
            toolTypes.push_back(tool->ToolType());
    }
    return ContentDraws::RandomChoice(toolTypes);
}

int UserService::GetEarnEventPoint(const Business::UserEventSeat& userEventSeat) {
    const auto& quest = userEventSeat.EventQuest();
    if (!quest) return 0;
    return SaturatingAdd(quest->EarnEventPoint(),
                         WholeSetting(GetCustomizationBonus(Business::BonusType::BonusEventPoint, 0)));
}

// Pays the seat's quest and frees the seat for the next guest. The slots are not looked at here,
// so the caller has to know that they are filled. Payment comes before the clearing because
// GetEarnEventPoint reads the quest from the seat.
void UserService::CompleteEventQuest(Business::UserEventSeat& userEventSeat) {
    const auto quest = userEventSeat.EventQuest();
    if (!quest) {
        Engine::Log::Warning("event seat " + std::to_string(userEventSeat.Seat()) + " holds no quest to complete");
        return;
    }
    EarnEventPoint(GetEarnEventPoint(userEventSeat));
    EarnCoin(quest->EarnCoin());
    userEventSeat.SetEventQuest(nullptr);
    userEventSeat.SetEventQuestId(0);
    // With no time left the cooldown is over at once, so CheckUpdateEventSeat below can bring the
    // next guest in the same call.
    userEventSeat.SetRemainTime(0);
    userEventSeat.SetActionType(EventSeatActionType::Cooldown);
    // Saved here too: without a running event no next guest saves it, and a stored quest would pay again.
    Models::UserEventSeatDao::Save(userEventSeat);
    CheckUpdateEventSeat(userEventSeat);
    // Must follow the seat's change, since the finished quest's filled slots would otherwise still
    // set the flag.
    UpdateHasCompletedEventQuest();
}

// Drops the quest without payment and makes the seat wait, where CompleteEventQuest leaves no
// wait. The length comes from the EventSeatRefreshTime setting unless the cheat is on.
void UserService::SkipEventQuest(Business::UserEventSeat& userEventSeat) {
    userEventSeat.SetEventQuest(nullptr);
    userEventSeat.SetEventQuestId(0);
    userEventSeat.SetLastUpdateTime(_currentGameTime);
    userEventSeat.SetRemainTime(CheatEventSeatCooldown() ? kCheatSeatCooldown
                                                         : WholeSetting(GetGeneralConfig("EventSeatRefreshTime")));
    userEventSeat.SetActionType(EventSeatActionType::Cooldown);
    Models::UserEventSeatDao::Save(userEventSeat);
    for (const auto& slot : GetUserEventChallengeRecipeList(userEventSeat.Seat())) {
        // The slots are detached from the quest first. In the call after the loop, a slot for
        // which no requirement is found has its recipe, tag, tool type and progress cleared and
        // saved.
        slot->SetEventChallengeRecipe(nullptr);
        slot->SetEventQuestId(0);
        Models::UserEventChallengeRecipeDao::Save(*slot);
    }
    UpdateEventChallengeRecipeList(userEventSeat.Seat(), 0);
}

bool UserService::IsOpenEventSlot(const Business::UserEventChallengeRecipe& slot) const {
    return slot.EventChallengeRecipe() && !slot.Completed();
}

// Sets the flag when at least one Active seat has no open slot left. Slots without a requirement
// do not count as open, so a quest with requirements in slots 1 and 2 only is complete after those
// two.
void UserService::UpdateHasCompletedEventQuest() {
    const auto& slots = UserEventChallengeRecipeList();
    const bool completed = std::ranges::any_of(UserEventSeatList(), [&](const auto& seat) {
        return seat->ActionType() == EventSeatActionType::Active && std::ranges::none_of(slots, [&](const auto& slot) {
                   return slot->Seat() == seat->Seat() && IsOpenEventSlot(*slot);
               });
    });
    UserData()->SetHasCompletedEventQuest(completed);
}

int UserService::GetEventChallengeTypeCheckOrder(const Business::EventChallengeRecipe& eventChallengRecipe) {
    return EventContent::GetEventChallengeRank(eventChallengRecipe);
}

// Call this only with an open slot, because the requirement is dereferenced right away. Types not
// handled below accept no dish.
bool UserService::SatisfiesEventSlot(const Business::UserEventChallengeRecipe& slot,
                                     const Business::UserRecipe& userRecipe, bool shiny, bool withMagicPowder) {
    const Business::EventChallengeRecipe& requirement = *slot.EventChallengeRecipe();
    const std::string& type = requirement.ChefChallengeType();
    const bool rated = userRecipe.Rating() >= requirement.Rating();
    if (type == ChallengeType::EventDish || type == ChallengeType::EventPoolDish)
        return slot.RecipeId() > 0 && userRecipe.RecipeId() == slot.RecipeId() && rated;
    // A shiny dish counts whatever its rating. The other accepted types also compare the rating,
    // so a dish rated 2 fails a requirement of 3.
    if (type == ChallengeType::ShinyDish) return shiny;
    if (type == ChallengeType::MagicPowderDish) return withMagicPowder && rated;
    if (type == ChallengeType::EventRegionDish || type == ChallengeType::EventIngredientDish) {
        const auto& recipe = userRecipe.Recipe();
        return (slot.TagId() <= 0 || HasTag(userRecipe, slot.TagId())) &&
               (slot.ToolType().empty() || (recipe && recipe->ToolType() == slot.ToolType())) && rated;
    }
    return false;
}

// Offers a cooked dish to the open slots of all seats and lets it fill at most one, the first that
// accepts it. Nothing is assigned once there is no next reward level. Returns the filled slot, or
// null.
std::shared_ptr<Business::UserEventChallengeRecipe> UserService::CheckAssignEventChallengeRecipe(
    const Business::UserRecipe& userRecipe, bool shiny, bool withMagicPowder) {
    if (!HasServerEvent() || !UserData()->NextEventReward()) return nullptr;
    auto candidates = AllWhere(UserEventChallengeRecipeList(), [this](const Business::UserEventChallengeRecipe& slot) {
        return IsOpenEventSlot(slot);
    });
    // Higher rank goes first, then the lower slot number; the stable sort keeps list order for the
    // rest. With ranks 2, 5 and 5 in slots 1, 3 and 2, the order tried is slot 2, slot 3, slot 1.
    std::ranges::stable_sort(candidates, [](const auto& a, const auto& b) {
        const int orderA = GetEventChallengeTypeCheckOrder(*a->EventChallengeRecipe());
        const int orderB = GetEventChallengeTypeCheckOrder(*b->EventChallengeRecipe());
        return orderA != orderB ? orderA > orderB : a->Slot() < b->Slot();
    });
    for (const auto& slot : candidates) {
        if (!SatisfiesEventSlot(*slot, userRecipe, shiny, withMagicPowder)) continue;
        AssignEventChallengeRecipe(*slot, userRecipe, shiny);
        return slot;
    }
    return nullptr;
}

// Writes the cooked dish over the slot's recipe, so a slot that asked only for a tag or a shiny
// dish now holds what filled it. The Completed mark keeps later refreshes from replacing it.
void UserService::AssignEventChallengeRecipe(Business::UserEventChallengeRecipe& userEventChallengeRecipe,
                                             const Business::UserRecipe& userRecipe, bool shiny) {
    userEventChallengeRecipe.SetRecipe(userRecipe.Recipe());
    userEventChallengeRecipe.SetRecipeId(userRecipe.RecipeId());
    userEventChallengeRecipe.SetShiny(shiny);
    userEventChallengeRecipe.SetCompleted(true);
    Models::UserEventChallengeRecipeDao::Save(userEventChallengeRecipe);
}

// Switching on also shortens cooldowns already running: 40 left becomes 3, while 2 left stays 2.
// Switching off leaves shortened seats as they are.
void UserService::ToggleCheatEventSeatCooldown() {
    _CheatEventSeatCooldown = !_CheatEventSeatCooldown;
    if (!_CheatEventSeatCooldown) return;
    for (const auto& seat : UserEventSeatList()) {
        if (seat->ActionType() != EventSeatActionType::Cooldown || seat->RemainTime() <= kCheatSeatCooldown) continue;
        seat->SetRemainTime(kCheatSeatCooldown);
        Models::UserEventSeatDao::Save(*seat);
    }
}

}  // namespace ZUV::Services
