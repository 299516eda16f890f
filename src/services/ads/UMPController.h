#pragma once

#include "platform/app/Service.h"
#include "platform/native/ConsentKit.h"
#include "platform/scene/Event.h"

namespace dewdrop {

/// Runs the consent flow, and knows whether the parents' menu must offer the privacy options.
class UMPController : public Entity {
public:
    static UMPController& Instance() { return Service<UMPController>(); }

    /// Whatever happens, it ends with one `OnConsentCompleteEvent`. A test device is treated as
    /// standing where consent is required.
    void Start(const std::string& deviceId);
    void ShowPrivacyOptionsForm();
    bool PrivacyOptionRequired() const { return privacyOptionRequired; }
    static void Reset();

    Event<bool> OnPrivacyOptionRequiredStateChangeEvent;
    Event<> OnConsentCompleteEvent;

private:
    void OnInfoUpdated(const ConsentKit::Error& error);
    void OnFormDismissed(const ConsentKit::Error& error);
    void SetPrivacyOptionRequired(bool required);

    bool privacyOptionRequired = false;
};

/// The permission to track, which this platform never asks for.
namespace ATT {

inline void OnReady(const CallBack<>& completeAction)
{
    completeAction();
}

} // namespace ATT

} // namespace dewdrop
