/*
 * Keeps one shared list of layer names and turns a name into its index, so a replaced list changes
 * the result of later lookups.
 */
#include "platform/world/SortingLayer.h"

#include <algorithm>

namespace Engine {

namespace {

// Built on first use, holding one layer.
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> bottomFirst) { Layers() = std::move(bottomFirst); }

int SortingLayer::GetLayerValue(const std::string& name) {
    const auto& layers = Layers();
    const auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

}  // namespace Engine
