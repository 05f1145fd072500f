#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The attachments a skeleton shows, one per slot. A combined skin is made by adding others.
class Skin {
public:
    explicit Skin(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Replaces the slot's attachment when it has one.
    void SetAttachment(const std::string& slot, std::string attachment);
    // Copies every attachment of `other`; an attachment of the same slot replaces this one's.
    void AddSkin(const Skin& other);
    // Empty when the slot has none.
    std::string Attachment(const std::string& slot) const;
    // (slot, attachment) in the order the slots were first filled.
    const std::vector<std::pair<std::string, std::string>>& attachments() const { return attachments_; }
    bool operator==(const Skin&) const = default;

private:
    std::string name_;
    std::vector<std::pair<std::string, std::string>> attachments_;
};

}  // namespace Engine
