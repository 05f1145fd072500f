#pragma once
#include <string>
#include <vector>

namespace Engine {

// The world's sorting layers, drawn bottom first; "Default" unless the game sets its own.
class SortingLayer {
public:
    static void SetLayers(std::vector<std::string> bottomFirst);
    // The layer's place from the bottom; an unknown name sorts with the first layer.
    static int GetLayerValue(const std::string& name);
};

}  // namespace Engine
