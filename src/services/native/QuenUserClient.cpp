/*
 * Binds the account and analytics managers and passes calls on to them. Answers from Java come in
 * through one proxy, and the relay behind it runs the callback on a later Tick.
 */
#include "services/native/QuenUserClient.h"

#include "platform/native/NativeKits.h"

namespace dewdrop {

QuenUserClient::QuenUserClient()
    : delegateObj(CallbackRelay::Create("quenuserdelegate")),
      remoteClient(delegateObj->MakeProxy("com.ostrinet.qmox.IRemoteClient", "onParentVerified"))
{
    JavaBridge& java = *NativeKits::Current().java;
    const JavaRef activity = java.CurrentActivity();

    vordAppManager =
        java.BindClass("com.ostrinet.qmox.VordAppManager")->CallForObject("getInstance");
    vordID = vordAppManager->Call("getVordID");
    vordAppManager->Call("changeActivity", {activity, remoteClient});

    vordAnalytics =
        java.BindClass("com.ostrinet.analytics.VordAnalyticsManager")->CallForObject("getInstance");
    vordAnalytics->Call("start");
}

void QuenUserClient::ShowParentVerify(const CallBack<>& callback)
{
    // The handler is set before the check is opened, so that an answer finds it in place. The
    // number that comes with the answer is dropped.
    delegateObj->Expect({AppOwner(), [callback](int) { callback(); }});
    vordAppManager->Call("needParentVerify", {remoteClient});
}

void QuenUserClient::LogEvent(const std::string& name, const std::string& propertyName,
                              const QuenUser::Property& value)
{
    // Wraps whichever type the variant holds, so the Java side gets a plain string, number or
    // truth value.
    const auto box = [](const auto& plain) { return JavaValue(plain); };
    vordAnalytics->Call("logEvent", {name, propertyName, std::visit(box, value)});
}

} // namespace dewdrop
