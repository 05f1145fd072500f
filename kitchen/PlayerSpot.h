#pragma once

namespace ZUV::Views {

// The avatar's waypoints in the kitchen; "CheckSpot" and n stands beside cook spot n.
class PlayerSpot {
public:
    static constexpr const char* KitchenStandSpot = "KitchenStandSpot";
    static constexpr const char* CheckSpot1 = "CheckSpot1";
    static constexpr const char* CheckSpot2 = "CheckSpot2";
    static constexpr const char* CheckSpot3 = "CheckSpot3";
    static constexpr const char* CheckSpotPrefix = "CheckSpot";
};

// The rooms of the map.
class MapType {
public:
    static constexpr const char* Kitchen = "Kitchen";
    static constexpr const char* Restaurant = "Restaurant";
};

}  // namespace ZUV::Views
