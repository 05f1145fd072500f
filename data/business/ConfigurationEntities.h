#pragma once
// The configuration entities that player entities point to; each is defined with its table.

namespace ZUV::Business {

class Achievement;
class Buff;
class ChefChallengeRecipe;
class CookSpot;
class Customization;
class DinerLevel;
class EventChallengeRecipe;
class EventQuest;
class EventReward;
class EventSeat;
class FBInviteReward;
class Ingredient;
class InventoryLevel;
class Npc;
class PlayerSkill;
class PlayerSkillLevel;
class Recipe;
class RecipeRating;
class ServerEvent;
class ShopBuyConfig;
class ShopGacha;
class ShopSlot;
class StoreProduct;
class Tag;
class Tool;
class TriggerEvent;

}  // namespace ZUV::Business
