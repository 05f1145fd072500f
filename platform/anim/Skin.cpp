/*
 * Holds slot and attachment pairs in a list searched from the front, replacing in place so that a
 * slot appears once and keeps its position.
 */
#include "platform/anim/Skin.h"

#include <algorithm>

namespace Engine {

void Skin::SetAttachment(const std::string& slot, std::string attachment) {
    auto it = std::find_if(attachments_.begin(), attachments_.end(), [&](const auto& a) { return a.first == slot; });
    if (it != attachments_.end()) it->second = std::move(attachment);
    else attachments_.emplace_back(slot, std::move(attachment));
}

void Skin::AddSkin(const Skin& other) {
    // Adding body=b2, hat=h1 to body=b1 gives body=b2, hat=h1; the name stays.
    for (const auto& [slot, attachment] : other.attachments_) SetAttachment(slot, attachment);
}

std::string Skin::Attachment(const std::string& slot) const {
    auto it = std::find_if(attachments_.begin(), attachments_.end(), [&](const auto& a) { return a.first == slot; });
    return it != attachments_.end() ? it->second : std::string();
}

}  // namespace Engine
