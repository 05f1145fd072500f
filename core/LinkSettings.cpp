#include "core/LinkSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace {

using json = nlohmann::json;

std::string Text(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

LinkSettings LinkSettings::Load(const std::filesystem::path& file) {
    LinkSettings links;
    std::ifstream in(file);
    json settings = json::parse(in, nullptr, false);
    if (!settings.is_object()) {
        Engine::Log::Warning("link settings cannot be read: " + file.string());
        return links;
    }
    const json linkTable = settings.value("links", json::object());
    const json promotion = linkTable.is_object() ? linkTable.value("crossPromotion", json::object()) : json::object();
    if (linkTable.is_object()) {
        links.StorePage = Text(linkTable, "storePage");
        links.InstagramPage = Text(linkTable, "instagramPage");
        links.MakerSite = Text(linkTable, "makerSite");
    }
    if (promotion.is_object()) {
        links.CrossPromotionHost = Text(promotion, "host");
        links.OrlunLinkId = Text(promotion, "orlun");
        links.KesmitLinkId = Text(promotion, "kesmit");
        links.PelvarLinkId = Text(promotion, "pelvar");
        links.WostryLinkId = Text(promotion, "wostry");
        links.FenlagLinkId = Text(promotion, "fenlag");
        links.FenlagCampaign = Text(promotion, "fenlagCampaign");
    }
    links.SupportAddress = Text(settings, "supportAddress");
    return links;
}
