#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "online/MailInfo.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class ScrollRect;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Services {
class ServerMailService;
}

namespace ZUV::Views {

class ServerMailElementView;

// The mailbox: the refunds of items the player already owned, then the backend's mails. A mail's
// reward is granted only once the backend has removed the mail.
class ServerMailPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ServerMailPanelView";
    // Over the options menu that opens it, under the loading indicator, the overlay and the reward popup.
    static constexpr int kSortingOrder = 12;
    // Shown beside the count; more rows are listed all the same.
    static constexpr int MAX_MAIL_COUNT = 30;

    Engine::Ref<Engine::UI::Text> MailCountText;
    Engine::Ref<Engine::UI::Text> NoMailText;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::GameObject> CacheElementObject;
    Engine::Ref<Engine::UI::ScrollRect> ScrollView;

    const std::vector<Engine::Ref<ServerMailElementView>>& List() const { return _list; }

    void Init();
    void CollectMail(ServerMailElementView& row);
    void CollectUserRefund(ServerMailElementView& row);
    void CollectMailReward(const Tavlek::MailService::MailRewardInfo& reward);
    void UpdateMailCount();
    void CacheElement(ServerMailElementView& row);
    ServerMailElementView* GetCacheElement();
    void Close() override;
    void RefreshLanguage() override;
    const std::shared_ptr<Services::ServerMailService>& ServerMailService();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void OnMailList(const Tavlek::MailService::MailInfoList& mails);
    ServerMailElementView* AddRow();
    // Takes a collected row off the list; false when it had left already.
    bool TakeOff(ServerMailElementView& row);
    void ShowEarned(const std::string& currencyType, std::int32_t amount);
    // A grant is written to the file at once: the backend has forgotten the mail.
    void CommitGrant();
    // The list is as tall as its rows, so the scroll view reaches each.
    void FitList();

    std::shared_ptr<Services::ServerMailService> _ServerMailService;
    std::vector<Engine::Ref<ServerMailElementView>> _list;
    std::deque<Engine::Ref<ServerMailElementView>> _cacheQueue;
    // Each opening counts up; a late answer of an earlier one builds nothing.
    int _opening = 0;
};

}  // namespace ZUV::Views
