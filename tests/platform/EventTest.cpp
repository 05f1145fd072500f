/*
 * Checks that handlers may change an event's subscriptions while it is being dispatched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Event.h"

namespace {

TEST(EventTest, HandlerUnsubscribingItselfDuringDispatchLeavesOthersCalledOnce) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the handler, which captures it by reference and reads the id assigned
    // after Subscribe returns.
    Engine::Event<int>::Id selfId = 0;
    event.Subscribe([&](int) { calls.push_back("a"); });
    selfId = event.Subscribe([&](int) {
        calls.push_back("self");
        event.Unsubscribe(selfId);
    });
    event.Subscribe([&](int) { calls.push_back("c"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "self", "c"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST(EventTest, HandlerSubscribedDuringDispatchRunsFromTheNextDispatch) {
    Engine::Event<> event;
    int added = 0;
    event.Subscribe([&] { event.Subscribe([&] { ++added; }); });
    event.Invoke();
    EXPECT_EQ(added, 0);
    // This dispatch adds a second inner handler, but only the first one runs, hence 1.
    event.Invoke();
    EXPECT_EQ(added, 1);
}

}  // namespace
