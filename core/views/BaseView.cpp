/*
 * Gives views their services and the ownership of their subscription tokens. The service getters
 * look up on demand and keep what they find. Tokens enter through AddDisposable and leave singly
 * through RemoveDisposable or together through DisposeTokens; OnDestroy disposes of those still
 * held.
 */
#include "core/views/BaseView.h"

#include <algorithm>

#include "core/services/SC.h"
#include "core/services/SceneService.h"
#include "core/SoundManager.h"
#include "core/UpdateManager.h"
#include "core/views/UserServiceCalls.h"
#include "core/views/ViewManager.h"
#include "rules/UserService.h"

namespace ZUV::Views {

Managers::ViewManager* BaseView::ViewManager() { return Tavlek::FindSceneService(_ViewManager); }
Managers::SoundManager* BaseView::SoundManager() { return Tavlek::FindSceneService(_SoundManager); }
Managers::UpdateManager* BaseView::UpdateManager() { return Tavlek::FindSceneService(_UpdateManager); }

const std::shared_ptr<Services::UserService>& BaseView::UserService() {
    return Tavlek::SC::TryResolveKept(_UserService);
}

// The view owns the token; the returned pointer is a handle for RemoveDisposable and is invalid
// once the token has been disposed of.
Tavlek::IDisposable* BaseView::AddDisposable(std::unique_ptr<Tavlek::IDisposable> token) {
    _disposables.push_back(std::move(token));
    return _disposables.back().get();
}

void BaseView::RemoveDisposable(Tavlek::IDisposable* token) {
    const auto found = std::find_if(_disposables.begin(), _disposables.end(),
                                    [token](const auto& owned) { return owned.get() == token; });
    if (found == _disposables.end()) return;
    // Taken off the list before Dispose runs, because the disposal may change the list and
    // invalidate the iterator.
    std::unique_ptr<Tavlek::IDisposable> owned = std::move(*found);
    _disposables.erase(found);
    owned->Dispose();
}

void BaseView::DisposeTokens() {
    // A token's disposal may run code that adds to the list; those stay for the next clear.
    std::vector<std::unique_ptr<Tavlek::IDisposable>> tokens;
    tokens.swap(_disposables);
    for (const auto& token : tokens)
        if (token) token->Dispose();
}

void BaseView::Dispose() { Dispose(true); }

// Unlike Dispose, this base version leaves the view's update job in place.
void BaseView::ClearDisposables() { DisposeTokens(); }

void BaseView::ClearUpdateJob() {
    // The update manager is a scene service and may be gone already when the view is destroyed.
    if (auto* updates = UpdateManager()) updates->ClearUpdateJob(*gameObject());
}

void BaseView::Dispose(bool disposing) {
    if (!disposing) return;
    ClearUpdateJob();
    DisposeTokens();
}

void BaseView::InvokeCommitDatabase() { Invoke("CommitDatabase", 0.1, [this] { CommitDatabase(); }); }

void BaseView::CommitDatabase() { UserServiceCalls::CommitDatabase(); }

void BaseView::OnDestroy() { Dispose(); }

}  // namespace ZUV::Views
