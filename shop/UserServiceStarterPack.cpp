// The starter-pack chain: one offer at a time, each leading to the next by whether it sold.
#include <mutex>

#include "data/business/Vocabularies.h"
#include "data/models/UserStarterPackDao.h"
#include "platform/Log.h"
#include "rules/CountdownSteps.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

using Action = Business::StarterPackActionType;

// The chain's fixed steps: a stored pack without a step starts again at the first, or moves on
// to the comeback step once it has cooled down.
constexpr int kFirstStarterPackConfigId = 1;
// InitUserStarterPack writes this id without looking it up. If the content lacks it,
// UpdateNextStarterPack finds no current step and leaves the pack alone.
constexpr int kCooldownStarterPackConfigId = 6;

}  // namespace

std::shared_ptr<Business::StarterPackConfig> UserService::GetStarterPackConfig(int starterPackConfigId) {
    return StarterPackConfigDict().Find(starterPackConfigId);
}

// A step whose product is gone cools down unsold, so the next start moves past it.
void UserService::OfferStarterPack(Business::UserStarterPack& pack, const Business::StarterPackConfig& config) {
    const auto product = GetStoreProduct(config.StoreProductId());
    pack.SetPurchased(false);
    if (!product) {
        Engine::Log::Warning("starter pack config " + std::to_string(config.StarterPackConfigId()) +
                             " names no store product " + std::to_string(config.StoreProductId()));
        pack.SetStoreProduct(nullptr);
        pack.SetActionRemainTime(0);
        pack.SetActionType(Action::Cooldown);
        return;
    }
    pack.SetStoreProduct(product);
    // A duration of 0 gives an offer without a time limit: the timer and the resume both pass over
    // an active pack whose remaining time is not positive.
    pack.SetActionRemainTime(product->BundleDuration());
    // A step without auto popup starts as already shown, so ReadUserStarterPack has nothing to
    // mark for it.
    pack.SetAutoPopupShown(!config.AutoPopup());
    pack.SetActionType(Action::Active);
}

// The config id stays on the finished step, because UpdateNextStarterPack needs it to find the
// successor. Passing false does not clear an earlier purchased mark; only a new offer does that.
void UserService::EndStarterPackOffer(Business::UserStarterPack& pack, bool purchased) {
    pack.SetStoreProduct(nullptr);
    pack.SetActionRemainTime(0);
    pack.SetActionType(Action::Cooldown);
    if (purchased) pack.SetPurchased(true);
    Models::UserStarterPackDao::Save(pack);
}

// Brings the pack to a usable state at start. With no row it creates one on the first listed
// config. With a row it either moves a cooled-down pack on, reattaches the product of a running
// offer, or restarts a pack that has no step.
void UserService::InitUserStarterPack() {
    const auto& pack = UserStarterPack();
    if (!pack) {
        const auto& configs = StarterPackConfigDict().Values();
        if (configs.empty()) {
            Engine::Log::Warning("no starter pack config");
            return;
        }
        auto row = std::make_shared<Business::UserStarterPack>();
        row->SetStarterPackConfigId(configs.front()->StarterPackConfigId());
        OfferStarterPack(*row, *configs.front());
        Models::UserStarterPackDao::Create(*row);
        _UserStarterPack = row;
        return;
    }
    const auto config = GetStarterPackConfig(pack->StarterPackConfigId());
    // This case has to be tested before the general cooldown, since id 0 names no step to move on
    // from. Only the id changes; the pack stays in cooldown, so no offer opens in this call.
    if (pack->ActionType() == Action::Cooldown && pack->StarterPackConfigId() == 0) {
        pack->SetStarterPackConfigId(kCooldownStarterPackConfigId);
        Models::UserStarterPackDao::Save(*pack);
    } else if (pack->ActionType() == Action::Cooldown) {
        UpdateNextStarterPack();
    } else if (config) {
        // Reattaches the product without touching the remaining time, so a restart does not
        // lengthen the offer.
        pack->SetStoreProduct(GetStoreProduct(config->StoreProductId()));
    } else if (pack->StarterPackConfigId() == 0) {
        const auto first = GetStarterPackConfig(kFirstStarterPackConfigId);
        if (!first) {
            Engine::Log::Warning("starter pack config " + std::to_string(kFirstStarterPackConfigId) + " not found");
            return;
        }
        pack->SetStarterPackConfigId(kFirstStarterPackConfigId);
        // A product the player already owns is not offered again. The step is closed as sold, and
        // the next move follows the sold branch.
        if (IsPurchased(first->StoreProductId())) EndStarterPackOffer(*pack, true);
        else OfferStarterPack(*pack, *first);
        Models::UserStarterPackDao::Save(*pack);
    }
}

// One step a call, so a chain that loops back never runs away.
void UserService::UpdateNextStarterPack() {
    const auto& pack = UserStarterPack();
    const auto current = pack ? GetStarterPackConfig(pack->StarterPackConfigId()) : nullptr;
    if (!current) return;
    const std::string productId = std::to_string(current->StoreProductId());
    // Either sign is enough: the mark on the pack, or a purchase count on the product's own row.
    const bool sold = pack->Purchased() || IsPurchased(current->StoreProductId());
    Engine::Log::Info((sold ? "purchased starter pack " : "timeout starter pack ") + productId);
    // With a yes-successor of 3 and a no-successor of 2, a sold pack goes to 3 and a timed-out one
    // to 2.
    const int nextId = sold ? current->YesNextStarterPackConfigId() : current->NoNextStarterPackConfigId();
    const auto next = GetStarterPackConfig(nextId);
    if (!next) {
        // A successor of 0 is the regular end of the chain and gets no warning. In both cases the
        // pack stays on its current step, and a later call looks again.
        if (nextId != 0) Engine::Log::Warning("starter pack config " + std::to_string(nextId) + " not found");
        Engine::Log::Info("no next starter pack available");
        return;
    }
    if (nextId == current->StarterPackConfigId())
        Engine::Log::Warning("starter pack config " + std::to_string(nextId) + " leads to itself");
    pack->SetStarterPackConfigId(nextId);
    if (IsPurchased(next->StoreProductId())) EndStarterPackOffer(*pack, true);
    else OfferStarterPack(*pack, *next);
    Models::UserStarterPackDao::Save(*pack);
}

void UserService::TimeoutUserStarterPack(bool updateNextPack) {
    // The helpers called below take no lock themselves, so they can run while this one is held.
    std::lock_guard lock(_starterPackLock);
    const auto& pack = UserStarterPack();
    if (!pack) return;
    if (pack->ActionType() == Action::Active) {
        // The end of the offer is committed before the chain moves on, so the timeout is stored
        // separately from the next offer.
        EndStarterPackOffer(*pack, false);
        CommitUnitOfWork();
        CommitDatabase();
    }
    if (updateNextPack) UpdateNextStarterPack();
}

void UserService::PurchaseUserStarterPack(const Business::StoreProduct& storeProduct) {
    std::lock_guard lock(_starterPackLock);
    const auto row = StoreProductRow(storeProduct.StoreProductId());
    // A product with a count above 0 is neither counted nor granted again. The test runs under the
    // lock, so two calls at once cannot both pass it.
    if (!row || row->PurchaseCount() > 0) return;
    UpdatePurchaseCount(storeProduct.StoreProductId());
    GrantStoreProduct(storeProduct, true);
    // UpdatePurchaseCount has already closed the offer if the active pack showed this product.
    // Closing it again as sold leaves the same state.
    if (const auto& pack = UserStarterPack()) EndStarterPackOffer(*pack, true);
}

void UserService::ReadUserStarterPack() {
    const auto& pack = UserStarterPack();
    if (!pack || pack->AutoPopupShown()) return;
    pack->SetAutoPopupShown(true);
    Models::UserStarterPackDao::Save(*pack);
    CommitUnitOfWork();
}

void UserService::UpdateStarterPackTimer() {
    const auto& pack = UserStarterPack();
    if (!pack || pack->ActionType() != Action::Active || pack->ActionRemainTime() <= 0) return;
    // The pack is checked first, so seconds are counted only for a running offer with time left.
    if (!CountdownSteps::CountsSecond(*pack, _currentGameTime)) return;
    pack->SetActionRemainTime(pack->ActionRemainTime() - 1);
    // Going from 1 to 0 ends the offer but does not open the next one; the pack waits in cooldown
    // for InitUserStarterPack. Between save steps the new value lives only in memory, which avoids
    // a write for every second.
    if (pack->ActionRemainTime() == 0) TimeoutUserStarterPack(false);
    else if (CountdownSteps::IsSaveStep(pack->ActionRemainTime())) Models::UserStarterPackDao::Save(*pack);
}

// A cold start moves the chain on at once; after a pause the next offer waits for the next start.
void UserService::ResumeStarterPackTimer(float elapsed, bool fromPause) {
    const auto& pack = UserStarterPack();
    if (!pack || pack->ActionType() != Action::Active || pack->ActionRemainTime() < 1) return;
    const std::int64_t left = CountdownSteps::Remaining(pack->ActionRemainTime(), elapsed);
    // With 30 left and 45 elapsed the offer is over, and the chain moves on only if this is not a
    // return from a pause. With 10 elapsed, 20 remain and the offer goes on.
    if (left < 1) TimeoutUserStarterPack(!fromPause);
    else pack->SetActionRemainTime(static_cast<std::int32_t>(left));
    Models::UserStarterPackDao::Save(*pack);
}

}  // namespace ZUV::Services
