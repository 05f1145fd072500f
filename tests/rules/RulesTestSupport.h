#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/Random.h"

namespace ZUV::Testing {

// Hands the game's random source the given bytes for as long as it lives.
class ScriptedRandom {
public:
    ScriptedRandom(std::initializer_list<std::uint8_t> bytes)
        : source_(std::make_shared<Engine::ScriptedRandomSource>(bytes)) {
        Engine::Random::SetSource(source_);
    }
    explicit ScriptedRandom(const std::vector<std::uint8_t>& bytes) : ScriptedRandom({}) {
        for (const std::uint8_t byte : bytes) source_->Push(byte);
    }
    ~ScriptedRandom() { Engine::Random::ResetSource(); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    std::size_t Remaining() const { return source_->Remaining(); }

private:
    std::shared_ptr<Engine::ScriptedRandomSource> source_;
};

// A content row with only the members a test names: Row<Tool>([](Tool& t) { t.SetToolId(3); }).
template <class Entity>
std::shared_ptr<Entity> Row(const std::function<void(Entity&)>& fill) {
    auto row = std::make_shared<Entity>();
    fill(*row);
    return row;
}

}  // namespace ZUV::Testing
