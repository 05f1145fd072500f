#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/business/UserCustomization.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace ZUV::Business {
class Customization;
}
namespace ZUV::Services {
class UserService;
}

namespace ZUV::Views {

// What the outfit and decoration panels share about their lists of items.
namespace CustomizationList {

using Items = std::vector<std::shared_ptr<Business::UserCustomization>>;

// The player's items of one slot type: one won in a trigger event only once it is owned; by `Order`, equal
// orders in the order the items were loaded.
Items Listed(Services::UserService& service, const std::string& customizationType);

// Why an item no currency buys is locked: its event, named, with or without an offer pack, or the friend invites.
std::string LockText(Services::UserService& service, const Business::Customization& customization);

// Cell i shows item i: the existing cells are re-initialised, the missing ones made by `create`, and those beyond
// the list hidden for a later, longer one. A shown cell is named after its item.
template <typename Cell>
void Fill(std::vector<Engine::Ref<Cell>>& cells, const Items& items,
          const std::function<Cell*(const std::shared_ptr<Business::UserCustomization>&)>& create) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < cells.size()) cells[i]->Init(items[i]);
        else cells.emplace_back(create(items[i]));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Engine::GameObject* cell = cells[i]->gameObject();
        const bool shown = i < items.size();
        cell->SetName(shown ? "Customization" + std::to_string(items[i]->CustomizationId())
                            : "HiddenElement" + std::to_string(i));
        cell->SetActive(shown);
    }
}

}  // namespace CustomizationList

}  // namespace ZUV::Views
