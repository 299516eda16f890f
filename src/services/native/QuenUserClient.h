/*
 * Separates the account functions from the platform that carries them out. The interface lists the
 * operations, and the Java client forwards most of them by name to one of two managers that its
 * constructor obtains. Operations that report back go through a relay instead of calling the game
 * straight from Java.
 */
#pragma once

#include "services/native/CallbackRelay.h"
#include "services/native/QuenUser.h"

namespace dewdrop {

/// What `QuenUser` needs of a platform.
class IQuenUserClient {
public:
    // The client is held and destroyed through a pointer to this interface, which needs a virtual
    // destructor.
    virtual ~IQuenUserClient() = default;

    virtual void ShowUC() = 0;
    virtual void ShowPrivacy() = 0;
    virtual void ShowProtocol() = 0;
    virtual void ShowParentVerify(const CallBack<>& callback) = 0;
    virtual void ShowPrivacyAtFirst(const CallBack<>& callback) = 0;
    virtual bool IsLogined() = 0;
    virtual void ShowFirstParentSetting() = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& propertyName,
                          const QuenUser::Property& value) = 0;
};

/// The publisher's Java account and analytics managers. Making one starts them.
class QuenUserClient final : public IQuenUserClient {
public:
    QuenUserClient();

    void ShowUC() override { vordAppManager->Call("showUC"); }
    void ShowPrivacy() override { vordAppManager->Call("showPrivacy"); }
    void ShowProtocol() override { vordAppManager->Call("showProtocol"); }
    void ShowParentVerify(const CallBack<>& callback) override;
    void ShowPrivacyAtFirst(const CallBack<>& callback) override { callback(); }
    bool IsLogined() override { return std::get<bool>(vordAppManager->Call("needLogin")); }
    void ShowFirstParentSetting() override { vordAppManager->Call("showFirstSetting"); }
    void LogEvent(const std::string& name) override { vordAnalytics->Call("logEvent", {name}); }
    void LogEvent(const std::string& name, const std::string& propertyName,
                  const QuenUser::Property& value) override;

private:
    // Must stay declared before remoteClient: members are initialised in this order, and the proxy
    // is made from the relay.
    Ref<CallbackRelay> delegateObj;
    // One proxy serves both the start of the library and each later parent check, so a new check
    // replaces the handler of an earlier one.
    JavaRef remoteClient;
    JavaRef vordAppManager;
    JavaRef vordAnalytics;
    // Read once, while the client is being made.
    JavaValue vordID;
};

} // namespace dewdrop
