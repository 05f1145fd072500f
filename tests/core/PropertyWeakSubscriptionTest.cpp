/*
 * Checks subscriptions that run a callback when one named property of an object, or a collection
 * as a whole, changes. The test entities get their properties from macro lists; a setter raises
 * the property's name, and a subscription runs its callback when that name matches its own.
 * Subscribing returns a token whose Dispose detaches the handler. Bad arguments are refused with
 * exceptions, which a helper turns into short strings so that all the cases fit one table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/subscriptions/CollectionWeakSubscription.h"
#include "core/subscriptions/ObservableCollection.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "data/TableMacros.h"
#include "data/business/NotifyPropertyChanged.h"

// Each P entry names a property and its type, and ZUV_ENTITY turns it into members such as
// SetUserCoin.
#define WALLET_PROPERTIES(P) \
    P(UserCoin, int, OnChange) \
    P(UserGem, int, OnChange)
#define SAVINGS_PROPERTIES(P) P(Interest, int, OnChange)

namespace {

class Wallet : public ZUV::Business::NotifyPropertyChanged {
    ZUV_ENTITY(Wallet, ZUV_NO_MEMBERS, WALLET_PROPERTIES)

public:
    // A plain field outside the property list, so the class knows no property of this name and a
    // subscription to it must fail.
    int notAProperty = 0;
};

// Inherits UserCoin and UserGem but declares only Interest.
class Savings final : public Wallet {
    ZUV_ENTITY(Savings, ZUV_NO_MEMBERS, SAVINGS_PROPERTIES)
};

using Tavlek::ArgumentException;
using Tavlek::ArgumentNullException;
using Tavlek::PropertyWeakSubscription;

// Turns the outcome of a subscription into text. C++ takes the first handler that matches, so the
// null case is tried before the general one; an exception of another type passes through and fails
// the test.
std::string RefusalOf(const std::function<void()>& subscribe) {
    try {
        subscribe();
    } catch (const ArgumentNullException& error) {
        return "null " + error.ParamName();
    } catch (const ArgumentException& error) {
        return error.ParamName() + ": " + error.what();
    }
    return "accepted";
}

TEST(PropertyWeakSubscriptionTest, RunsOnlyForTheExactPropertyName) {
    auto wallet = std::make_shared<Wallet>();
    std::vector<std::string> calls;
    auto coin = PropertyWeakSubscription::Subscribe(wallet, "UserCoin", [&] { calls.push_back("coin"); });
    auto gem = PropertyWeakSubscription::Subscribe(wallet, "UserGem", [&] { calls.push_back("gem"); });
    EXPECT_TRUE(calls.empty());

    wallet->SetUserCoin(5);
    EXPECT_EQ(calls, std::vector<std::string>{"coin"});
    calls.clear();
    // Names are compared with their case, so "usercoin" does not reach the UserCoin handler.
    wallet->RaisePropertyChanged("usercoin");
    wallet->RaisePropertyChanged("");
    EXPECT_TRUE(calls.empty());
}

TEST(PropertyWeakSubscriptionTest, DisposeDetachesOnlyItsOwnHandlerAndMayRunTwice) {
    auto wallet = std::make_shared<Wallet>();
    std::vector<std::string> calls;
    auto first = PropertyWeakSubscription::Subscribe(wallet, "UserCoin", [&] { calls.push_back("first"); });
    auto second = PropertyWeakSubscription::Subscribe(wallet, "UserCoin", [&] { calls.push_back("second"); });
    wallet->SetUserCoin(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    first->Dispose();
    // The second Dispose must do nothing; in particular it must not detach the other handler on
    // the same property.
    first->Dispose();
    calls.clear();
    wallet->SetUserCoin(2);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    second->Dispose();
    EXPECT_TRUE(wallet->PropertyChanged.Empty());
}

TEST(PropertyWeakSubscriptionTest, SecondFormHandsItsParameterToEveryCall) {
    auto wallet = std::make_shared<Wallet>();
    std::vector<int> seen;
    // The 42 is stored with the subscription and handed over at each change; the callback does not
    // get the new values 1 and 2.
    auto token = PropertyWeakSubscription::Subscribe<Wallet, int>(
        wallet, "UserGem", [&](const int& param) { seen.push_back(param); }, 42);
    wallet->SetUserGem(1);
    wallet->SetUserGem(2);
    EXPECT_EQ(seen, (std::vector<int>{42, 42}));
}

TEST(PropertyWeakSubscriptionTest, RefusesMissingArgumentsAndSelectorsItCannotName) {
    auto wallet = std::make_shared<Wallet>();
    auto savings = std::make_shared<Savings>();
    const auto noop = [] {};
    struct Case {
        const char* what;
        std::function<void()> subscribe;
        std::string refusal;
    };
    // The first cases also fix the order of the checks: with source, selector and callback all
    // missing, the source is named, and with the last two missing, the selector. UserCoin is
    // refused on Savings although it is inherited, because a property must be declared by the
    // source's own class.
    const std::vector<Case> cases = {
        {"no source", [&] { PropertyWeakSubscription::Subscribe(std::shared_ptr<Wallet>(), "", {}); }, "null source"},
        {"no selector", [&] { PropertyWeakSubscription::Subscribe(wallet, "", {}); }, "null propertySelector"},
        {"no callback", [&] { PropertyWeakSubscription::Subscribe(wallet, "UserCoin", {}); }, "null onChanged"},
        {"not a member access", [&] { PropertyWeakSubscription::Subscribe(wallet, "UserCoin + 1", noop); },
         "propertySelector: must be a member accessor"},
        {"a field, not a property", [&] { PropertyWeakSubscription::Subscribe(wallet, "notAProperty", noop); },
         "propertySelector: must yield a single property on the given object"},
        {"inherited from a base class", [&] { PropertyWeakSubscription::Subscribe(savings, "UserCoin", noop); },
         "propertySelector: must yield a single property on the given object"},
        {"declared by the class itself", [&] { PropertyWeakSubscription::Subscribe(savings, "Interest", noop); },
         "accepted"},
    };
    for (const Case& c : cases) EXPECT_EQ(RefusalOf(c.subscribe), c.refusal) << c.what;
    // A refused subscription must leave no handler behind on the wallet.
    EXPECT_TRUE(wallet->PropertyChanged.Empty());
    EXPECT_EQ(PropertyWeakSubscription::GetPropertyName(wallet, "UserGem"), "UserGem");
}

TEST(CollectionWeakSubscriptionTest, RunsForEveryChangeUntilDisposed) {
    auto list = std::make_shared<Tavlek::ObservableCollection<int>>();
    std::vector<Tavlek::NotifyCollectionChangedAction> actions;
    auto token = Tavlek::CollectionWeakSubscription::Subscribe<Tavlek::ObservableCollection<int>>(
        list, [&](const auto& sender, const auto& change) {
            // Comparing addresses shows that the callback receives the list itself and not a copy.
            EXPECT_EQ(&sender, list.get());
            actions.push_back(change.action);
        });
    list->Add(1);
    list->Remove(1);
    list->Clear();
    token->Dispose();
    list->Add(2);
    // Clear is reported as Reset, and the Add after Dispose is missing, so four changes leave
    // three entries.
    EXPECT_EQ(actions, (std::vector{Tavlek::NotifyCollectionChangedAction::Add, Tavlek::NotifyCollectionChangedAction::Remove,
                                    Tavlek::NotifyCollectionChangedAction::Reset}));
    EXPECT_THROW(Tavlek::CollectionWeakSubscription::Subscribe<Tavlek::ObservableCollection<int>>(list, {}),
                 ArgumentNullException);
}

}  // namespace
