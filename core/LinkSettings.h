#pragma once
#include <filesystem>
#include <string>

// The build's link targets and support address, from the installed "settings.json": the store
// page, the game's photo page, the maker's site, the cross-promotion link service with one link
// id per title, and the support address.
// A missing entry reads as empty, and a link without its target opens nothing.
struct LinkSettings {
    std::string StorePage;
    std::string InstagramPage;
    std::string MakerSite;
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
