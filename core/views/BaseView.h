#pragma once
#include <memory>
#include <vector>

#include "core/subscriptions/IDisposable.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace ZUV::Managers {
class SoundManager;
class UpdateManager;
class ViewManager;
}  // namespace ZUV::Managers

namespace ZUV::Services {
class UserService;
}  // namespace ZUV::Services

namespace ZUV::Views {

// The base of every view: its ways to the scene's services and the subscription tokens it owns.
class BaseView : public Engine::Component, public Tavlek::IDisposable {
public:
    // Looked up again while absent or destroyed.
    Managers::ViewManager* ViewManager();
    Managers::SoundManager* SoundManager();
    Managers::UpdateManager* UpdateManager();
    // Nothing until start-up has made it.
    const std::shared_ptr<Services::UserService>& UserService();

    // Keeps a token until the view is closed, cleared or destroyed; returns it for RemoveDisposable.
    Tavlek::IDisposable* AddDisposable(std::unique_ptr<Tavlek::IDisposable> token);
    void RemoveDisposable(Tavlek::IDisposable* token);

    void Dispose() override;
    virtual void ClearDisposables();
    virtual void Dispose(bool disposing);

    // Commits the game's database 0.1 s from now.
    void InvokeCommitDatabase();
    void CommitDatabase();

    void OnDestroy() override;

protected:
    // Disposes every token in list order, then empties the list.
    void DisposeTokens();
    // Drops this view's job from the update manager, when there is one.
    void ClearUpdateJob();

private:
    Engine::Ref<Managers::ViewManager> _ViewManager;
    Engine::Ref<Managers::SoundManager> _SoundManager;
    Engine::Ref<Managers::UpdateManager> _UpdateManager;
    std::shared_ptr<Services::UserService> _UserService;
    std::vector<std::unique_ptr<Tavlek::IDisposable>> _disposables;
};

}  // namespace ZUV::Views
