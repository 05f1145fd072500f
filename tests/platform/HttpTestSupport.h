#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/http/HttpClient.h"
#include "tests/support/EngineFixture.h"

namespace HttpTest {

// For a simulated wire: its silences end on the virtual clock the test steps.
inline void TimeOutsOnTheVirtualClock() {
    Engine::HttpClient::SetTimeoutClock([] { return Engine::Application::Clock().NowMicros(); });
}

// Sends through HttpClient (on the transport the test sets) and records every callback with its frame and time.
class HttpFixture : public ZuvTest::EngineFixture {
protected:
    struct Delivery {
        Engine::HttpResponse response;
        std::int64_t frame;
        std::int64_t micros;
    };

    ~HttpFixture() override {
        Engine::HttpClient::SetTransport(nullptr);
        Engine::HttpClient::SetBaseUrl("");
        Engine::HttpClient::SetMaxReplyBytes(Engine::HttpClient::defaultMaxReplyBytes);
        Engine::HttpClient::SetTimeoutClock({});
    }

    Engine::HttpRequestHandle Send(Engine::HttpRequest request) {
        sentFrame = Engine::Time::frameCount;
        sentMicros = clock->NowMicros();
        return Engine::HttpClient::Send(std::move(request), [this](const Engine::HttpResponse& response) {
            deliveries.push_back({response, Engine::Time::frameCount, clock->NowMicros()});
        });
    }

    double SecondsUntilDelivery() const {
        return static_cast<double>(deliveries.at(0).micros - sentMicros) / 1e6;
    }

    std::vector<Delivery> deliveries;
    std::int64_t sentFrame = 0;
    std::int64_t sentMicros = 0;
};

}  // namespace HttpTest
