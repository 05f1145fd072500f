/*
 * Checks the service registry, which stores one shared instance per type and outlives a single
 * test. Tests that expect a type to be absent therefore use one that no test here registers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/services/SC.h"

namespace {

struct IService {
    virtual ~IService() = default;
};
struct Service : IService {};
struct NeverRegistered {};

TEST(SCTest, SecondRegistrationUnderATypeReplacesTheFirst) {
    auto first = std::make_shared<Service>();
    auto second = std::make_shared<Service>();
    Tavlek::SC::RegisterSingleton<IService>(first);
    Tavlek::SC::RegisterSingleton<IService>(second);
    EXPECT_EQ(Tavlek::SC::Resolve<IService>(), second);
    std::shared_ptr<IService> found;
    EXPECT_TRUE(Tavlek::SC::TryResolve(found));
    EXPECT_EQ(found, second);
}

TEST(SCTest, KeyIsTheRegisteredTypeNotTheInstancesClass) {
    Tavlek::SC::RegisterSingleton<IService>(std::make_shared<Service>());
    // Starts out non-null, so the null check below proves that a failed TryResolve clears its
    // argument.
    std::shared_ptr<Service> concrete = std::make_shared<Service>();
    EXPECT_FALSE(Tavlek::SC::TryResolve(concrete));
    EXPECT_EQ(concrete, nullptr);
}

TEST(SCTest, UnregisteredTypeFailsResolveAndReportsFalse) {
    EXPECT_THROW(Tavlek::SC::Resolve<NeverRegistered>(), std::out_of_range);
    auto found = std::make_shared<NeverRegistered>();
    EXPECT_FALSE(Tavlek::SC::TryResolve(found));
    EXPECT_EQ(found, nullptr);
}

TEST(SCTest, EmptyRegistrationIsStoredAsItIs) {
    struct Optional {};
    // A registered null counts as found: TryResolve returns true and Resolve does not throw,
    // unlike for an unknown type.
    Tavlek::SC::RegisterSingleton<Optional>(nullptr);
    std::shared_ptr<Optional> found;
    EXPECT_TRUE(Tavlek::SC::TryResolve(found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(Tavlek::SC::Resolve<Optional>(), nullptr);
}

}  // namespace
