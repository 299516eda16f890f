/*
 * Drives the consent flow as a chain of callbacks on the main thread: update the consent
 * information, show the form if it is required, then read whether privacy options must be offered.
 * An error at either stage is logged and still leads to `OnConsentCompleteEvent`, so listeners are
 * not left waiting.
 */
#include "services/ads/UMPController.h"

#include "platform/app/Log.h"
#include "platform/app/MainThread.h"
#include "platform/native/NativeKits.h"

namespace dewdrop {

namespace {

ConsentKit& Kit()
{
    return *NativeKits::Current().consent;
}

void LogFailure(const ConsentKit::Error& error)
{
    if (error)
        Log("Consent: {}", *error);
}

} // namespace

void UMPController::Start(const std::string& deviceId)
{
    ConsentRequest request;
    if (!deviceId.empty()) {
        request.debugGeography = DebugGeography::EEA;
        request.testDeviceHashedIds = {deviceId};
        Log("set debug ump");
    }
    Kit().Update(request, OnMainThread<ConsentKit::Error>({this, &UMPController::OnInfoUpdated}));
}

void UMPController::OnInfoUpdated(const ConsentKit::Error& error)
{
    LogFailure(error);
    // Without fresh information no form is tried, and the flow ends here.
    if (error)
        return OnConsentCompleteEvent();
    Log("ConsentInfoUpdated!");
    Kit().ShowFormIfRequired(
        OnMainThread<ConsentKit::Error>({this, &UMPController::OnFormDismissed}));
}

void UMPController::OnFormDismissed(const ConsentKit::Error& error)
{
    LogFailure(error);
    // After an error the earlier value stands. The update comes before the completion event, so
    // its listeners already read the new value.
    if (!error)
        SetPrivacyOptionRequired(Kit().PrivacyOptions() == PrivacyOptionsRequirement::Required);
    OnConsentCompleteEvent();
}

void UMPController::SetPrivacyOptionRequired(bool required)
{
    // Raised on a change alone. The value begins as false, so a first answer of "not required"
    // raises nothing.
    if (std::exchange(privacyOptionRequired, required) != required)
        OnPrivacyOptionRequiredStateChangeEvent(required);
}

void UMPController::ShowPrivacyOptionsForm()
{
    Kit().ShowPrivacyOptionsForm(OnMainThread<ConsentKit::Error>({this, &LogFailure}));
}

void UMPController::Reset()
{
    Kit().Reset();
}

} // namespace dewdrop
