/*
 * Turns the installed settings file into one LinkSettings value by walking two nested tables,
 * links and the crossPromotion table inside it, and copying their texts field by field.
 */
#include "core/LinkSettings.h"

#include "core/services/InstalledSettings.h"

LinkSettings LinkSettings::Load(const std::filesystem::path& file) {
    LinkSettings links;
    const ZUV::InstalledSettings settings = ZUV::InstalledSettings::Load(file);
    const ZUV::InstalledSettings linkTable = settings.Section("links");
    const ZUV::InstalledSettings promotion = linkTable.Section("crossPromotion");
    links.StorePage = linkTable.Text("storePage");
    links.InstagramPage = linkTable.Text("instagramPage");
    links.MakerSite = linkTable.Text("makerSite");
    links.CrossPromotionHost = promotion.Text("host");
    links.OrlunLinkId = promotion.Text("orlun");
    links.KesmitLinkId = promotion.Text("kesmit");
    links.PelvarLinkId = promotion.Text("pelvar");
    links.WostryLinkId = promotion.Text("wostry");
    links.FenlagLinkId = promotion.Text("fenlag");
    links.FenlagCampaign = promotion.Text("fenlagCampaign");
    // Read from the top level of the file, not from the links table, so moving the entry under
    // links would leave this field empty.
    links.SupportAddress = settings.Text("supportAddress");
    return links;
}
