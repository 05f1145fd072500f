#pragma once
#include <filesystem>
#include <string>

// The build's link targets and support address, from the installed "settings.json": the store
// page, the cross-promotion link service with one link id per title, and the support address.
// A missing entry reads as empty, and a link without its target opens nothing.
struct LinkSettings {
    std::string StorePage;
    std::string CrossPromotionHost;
    std::string OrlunLinkId;
    std::string KesmitLinkId;
    std::string PelvarLinkId;
    std::string WostryLinkId;
    std::string FenlagLinkId;
    std::string FenlagCampaign;
    std::string SupportAddress;

    static LinkSettings Load(const std::filesystem::path& file);
};
