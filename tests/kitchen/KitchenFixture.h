#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ProjectRoot.h"
#include "core/animation/Animators.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "data/business/UserCookSpot.h"
#include "kitchen/CookSpotPopoverView.h"
#include "kitchen/CookSpotView.h"
#include "kitchen/HUDView.h"
#include "kitchen/MapView.h"
#include "platform/ScriptDriver.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "tests/rules/UserServiceFixture.h"

namespace ZuvTest {

// The real start-up chain up to the kitchen on the main screen, with the loading screen gone.
class KitchenFixture : public UserServiceFixture {
protected:
    void SetUp() override {
        UserServiceFixture::SetUp();
        OpenKitchen();
    }
    void OpenKitchen() {
        WaitForServerTime();
        for (int i = 0; i < 200 && Views()->LoadingScreenView; ++i) Frame();
        ASSERT_FALSE(Views()->LoadingScreenView) << "the loading screen stays";
        NamePlayer();
    }

    // A restart with `sql` written into the user database, up to the kitchen again.
    void ReopenWith(const std::string& sql) {
        RestartWith(sql);
        OpenKitchen();
    }

    static ZUV::Managers::ViewManager* Views() { return Root()->ViewManager.Get(); }
    static ZUV::Views::MapView* Map() { return Views()->MapView.Get(); }
    static std::string SpotPath(int spot) {
        const std::string n = std::to_string(spot);
        return "MapView/KitchenContainer/CookSpotContainer/CookSpotTransform" + n + "/CookSpot" + n;
    }
    static std::string PopoverPath(int spot) {
        return "Canvas/HUDView/KitchenMenuContainer/CookSpotPopoverGrid/CookSpotPopover" + std::to_string(spot);
    }
    static std::string RushButtonPath(int spot) {
        return PopoverPath(spot) + "/UnlockedContainer/RushGemContainer/RushGemButton";
    }
    static ZUV::Views::CookSpotView* SpotView(int spot) {
        return Engine::ScriptDriver::Resolve(SpotPath(spot))->GetComponent<ZUV::Views::CookSpotView>();
    }
    static ZUV::Views::CookSpotPopoverView* Popover(int spot) {
        return Engine::ScriptDriver::Resolve(PopoverPath(spot))->GetComponent<ZUV::Views::CookSpotPopoverView>();
    }
    // The animation the tool plays now.
    static std::string ToolAnimation(int spot) {
        const auto entry = SpotView(spot)->ToolAnimator->AnimationState()->GetCurrent();
        return entry ? entry->animationName() : std::string();
    }

    // Runs script lines as a session would; returns what failed, empty when all held.
    std::string Run(const std::string& script) {
        Engine::ScriptDriver driver;
        std::ostringstream errors;
        driver.RunText(script, "kitchen", errors);
        return errors.str();
    }
    bool Active(const std::string& path) {
        const Engine::GameObject* object = Engine::ScriptDriver::Resolve(path);
        return object && object->activeInHierarchy();
    }

    // The taps that make spot 1 cook beef and a vegetable with the first tool.
    static std::string CookTaps() {
        const std::string cook = "Canvas/GachaRecipePanelView/Content/";
        const std::string rows = cook + "IngredientContainer/IngredientScrollRect/IngredientRowGrid/";
        return "tap " + SpotPath(1) + "\nwait 1.5\n"
               "tap " + rows + "MeatRow/ElementGrid/Ingredient101/IngredientButton\n"
               "tap " + rows + "VegeRow/ElementGrid/Ingredient301/IngredientButton\nframes 15\n"
               "tap " + cook + "IngredientContainer/OpenToolContainerButton\n"
               "tap " + cook + "ToolContainer/ToolArea/ToolElementGrid/ToolElement0/SelectButton\n"
               "tap " + cook + "ToolContainer/CookButton\nwait 1\n";
    }

    // Spot `spot` cooks beef and a vegetable on the pan for 30 s.
    ZUV::Business::UserCookSpot& Cook(int spot) {
        auto& cookSpot = *service->GetUserCookSpot(spot);
        service->StartUserCookSpot(cookSpot, *service->GetUserToolSpot("Pan"), *service->GetIngredient(101),
                                   *service->GetIngredient(301), false, false);
        return cookSpot;
    }
};

}  // namespace ZuvTest
