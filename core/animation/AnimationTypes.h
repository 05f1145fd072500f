/*
 * Gives animation names as string constants, grouped in one struct per kind of figure so that the
 * same name can occur in several groups. The macro turns its argument into both the member and its
 * text, so the two cannot drift apart. It is undefined at the end and does not leak into files
 * that include this one.
 */
#pragma once

// Animation names of the skeletons; each value is its own name.
#define ZUV_ANIMATION_NAME(name) static constexpr const char* name = #name;

// Renaming a member also changes the string handed to the skeleton, so a rename here must go with
// the same rename in the animation data. For example, Idle1 holds the text "Idle1".
struct PlayerAnimationType {
    ZUV_ANIMATION_NAME(Idle) ZUV_ANIMATION_NAME(Idle1) ZUV_ANIMATION_NAME(Idle2) ZUV_ANIMATION_NAME(Idle3)
    ZUV_ANIMATION_NAME(Idle4) ZUV_ANIMATION_NAME(CheckTool) ZUV_ANIMATION_NAME(Walk) ZUV_ANIMATION_NAME(IdleUI)
    ZUV_ANIMATION_NAME(ChangeHead) ZUV_ANIMATION_NAME(ChangeHat) ZUV_ANIMATION_NAME(ChangeBody)
    ZUV_ANIMATION_NAME(Happy) ZUV_ANIMATION_NAME(Fail) ZUV_ANIMATION_NAME(Sad) ZUV_ANIMATION_NAME(Sit)
    ZUV_ANIMATION_NAME(Eat) ZUV_ANIMATION_NAME(Wave) ZUV_ANIMATION_NAME(Nervous)
};

struct NpcAnimationType {
    ZUV_ANIMATION_NAME(Sit) ZUV_ANIMATION_NAME(SitIdle) ZUV_ANIMATION_NAME(Eat) ZUV_ANIMATION_NAME(FinishGood)
    ZUV_ANIMATION_NAME(FinishGreat) ZUV_ANIMATION_NAME(Idle) ZUV_ANIMATION_NAME(Happy) ZUV_ANIMATION_NAME(Sad)
    ZUV_ANIMATION_NAME(Fail) ZUV_ANIMATION_NAME(Talk) ZUV_ANIMATION_NAME(Walk) ZUV_ANIMATION_NAME(StandEat)
    ZUV_ANIMATION_NAME(Think)
};

struct GuestAnimationType {
    ZUV_ANIMATION_NAME(Idle) ZUV_ANIMATION_NAME(Come) ZUV_ANIMATION_NAME(HappyLeave) ZUV_ANIMATION_NAME(SadLeave)
};

struct PetAnimationType {
    ZUV_ANIMATION_NAME(Idle) ZUV_ANIMATION_NAME(IdleHold) ZUV_ANIMATION_NAME(HeartGood) ZUV_ANIMATION_NAME(HeartGreat)
    ZUV_ANIMATION_NAME(Excited) ZUV_ANIMATION_NAME(Sad) ZUV_ANIMATION_NAME(Ready) ZUV_ANIMATION_NAME(Walk)
    ZUV_ANIMATION_NAME(SadWalk)
};

// None is an ordinary name like the others: its value is the text "None", not a null pointer.
struct ToolAnimationType {
    ZUV_ANIMATION_NAME(None) ZUV_ANIMATION_NAME(Cook) ZUV_ANIMATION_NAME(CookBuff) ZUV_ANIMATION_NAME(Tap)
    ZUV_ANIMATION_NAME(Start) ZUV_ANIMATION_NAME(Rush) ZUV_ANIMATION_NAME(RushBuff) ZUV_ANIMATION_NAME(Finish)
    ZUV_ANIMATION_NAME(GachaCollect) ZUV_ANIMATION_NAME(UIIcon) ZUV_ANIMATION_NAME(UIIdle)
};

struct WaiterAnimationType {
    ZUV_ANIMATION_NAME(Idle) ZUV_ANIMATION_NAME(IdleHold) ZUV_ANIMATION_NAME(KitchenTransition)
    ZUV_ANIMATION_NAME(RestaurantTransition)
};

struct CollectAnimationType {
    ZUV_ANIMATION_NAME(Ready) ZUV_ANIMATION_NAME(Open)
};

// These are plain character pointers, so == between two of them compares addresses; compare
// through std::string to compare the text.
struct UIAnimationType {
    ZUV_ANIMATION_NAME(None) ZUV_ANIMATION_NAME(Idle) ZUV_ANIMATION_NAME(Transition) ZUV_ANIMATION_NAME(TransitionIn)
    ZUV_ANIMATION_NAME(TransitionOut) ZUV_ANIMATION_NAME(Loop) ZUV_ANIMATION_NAME(ShinyTransitionIn)
    ZUV_ANIMATION_NAME(ShinyLoop)
};

namespace ZUV::Views {

// The cut-scenes during which the map hides its furniture and shows the guest's chair.
struct CutsceneType {
    ZUV_ANIMATION_NAME(TriggerEvent) ZUV_ANIMATION_NAME(FoodQuiz) ZUV_ANIMATION_NAME(ChefChallenge)
};

}  // namespace ZUV::Views

#undef ZUV_ANIMATION_NAME
