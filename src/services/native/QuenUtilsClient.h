/*
 * Separates the utility functions from the platform that carries them out. The interface is what
 * the callers work with, and the Java client behind it holds the bound class, the activity and the
 * single listener that its alerts share.
 */
#pragma once

#include "services/native/CallbackRelay.h"

namespace dewdrop {

/// What `QuenUtils` needs of a platform.
class IQuenUtilsClient {
public:
    virtual ~IQuenUtilsClient() = default;

    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& btns, CallBack<int> callback) = 0;
    virtual void ShowToast(const std::string& message, bool isLong) = 0;
    virtual void GotoHuaweiMarket(const std::string& url) = 0;
    virtual void SavePhoto(const std::string& imgUrl) = 0;
    virtual void OpenStore(const std::string& link) = 0;
};

/// The maker's Java utility class. Making one binds it.
class QuenUtilsClient final : public IQuenUtilsClient {
public:
    QuenUtilsClient();

    void ShowLoading() override { client->Call("showLoading"); }
    void HideLoading() override { client->Call("hideLoading"); }
    void ShowAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& btns, CallBack<int> callback) override;
    void ShowToast(const std::string& message, bool isLong) override;
    void GotoHuaweiMarket(const std::string& url) override;
    // Not part of the interface, so a caller needs the concrete client to reach it.
    void GotoHonorMarket(const std::string& url);
    void SavePhoto(const std::string& /*imgUrl*/) override {}
    void OpenStore(const std::string& link) override;

private:
    // Must stay declared before alertCloseListener, which the constructor makes from it.
    Ref<CallbackRelay> relay;
    JavaRef alertCloseListener;
    // Fetched once, when the client is made, and not renewed here afterwards.
    JavaRef activity;
    JavaRef client;
};

} // namespace dewdrop
