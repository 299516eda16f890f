/*
 * Forwards the utility calls to a static Java class and brings alert answers back through a relay.
 * Store links are the exception: the app's host opens them.
 */
#include "services/native/QuenUtilsClient.h"

#include "platform/app/App.h"
#include "platform/native/NativeKits.h"

namespace dewdrop {

QuenUtilsClient::QuenUtilsClient()
    : relay(CallbackRelay::Create("AlertCloseListener")),
      alertCloseListener(
          relay->MakeProxy("com.quenvale.vantor.android.QuenAlert$OnCloseListener", "OnClosed")),
      activity(NativeKits::Current().java->CurrentActivity()),
      client(NativeKits::Current().java->BindClass("com.quenvale.vantor.android.QuenUtils"))
{
    // Hands over the activity while the client is being made, so the class has it before the other
    // calls can come.
    client->Call("setActivity", {activity});
}

void QuenUtilsClient::ShowAlert(const std::string& title, const std::string& message,
                                const std::vector<std::string>& btns, CallBack<int> callback)
{
    // Set before the alert is shown, so a quick tap finds its handler. There is room for one
    // handler: if a second alert opens while the first is still up, a tap on either leads to the
    // second one's callback.
    relay->Expect(std::move(callback));
    client->Call("showAlert", {alertCloseListener, title, message, btns});
}

void QuenUtilsClient::ShowToast(const std::string& message, bool isLong)
{
    client->Call("showToast", {message, isLong});
}

void QuenUtilsClient::GotoHuaweiMarket(const std::string& url)
{
    client->Call("gotoHuaweiMarket", {url});
}

void QuenUtilsClient::GotoHonorMarket(const std::string& url)
{
    client->Call("gotoHonorMarket", {url});
}

void QuenUtilsClient::OpenStore(const std::string& link)
{
    CurrentHost().OpenLink(link);
}

} // namespace dewdrop
