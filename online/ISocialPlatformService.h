/*
 * Sets the common calls of a social network: start, login and logout report through a bool
 * callback, while login state and network kind are read directly.
 */
#pragma once
#include <functional>
#include <string>

namespace Tavlek::SocialPlatformService {

enum class SocialPlatform { Facebook = 0 };

class ISocialPlatformService {
public:
    virtual ~ISocialPlatformService() = default;

    virtual void Init(const std::string& gameCode, std::function<void(bool)> cb) = 0;
    virtual void Login(std::function<void(bool)> cb) = 0;
    virtual void Logout(std::function<void(bool)> cb) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual SocialPlatform GetSocialPlatform() const = 0;
};

}  // namespace Tavlek::SocialPlatformService
