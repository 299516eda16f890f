#pragma once

#include "platform/native/ConsentKit.h"

namespace dewdrop {

/// Consent as a form drawn over the game and an answer kept in the data folder. The setting
/// "consent" says whether it is required here, and what fails.
class DesktopConsent final : public ConsentKit {
public:
    void Update(const ConsentRequest& request, OnDone onUpdated) override;
    void ShowFormIfRequired(OnDone onDismissed) override;
    void ShowPrivacyOptionsForm(OnDone onDismissed) override;

    bool CanRequestAds() const override;
    PrivacyOptionsRequirement PrivacyOptions() const override { return privacyOptions; }
    void Reset() override;

private:
    bool IsRequired() const;

    bool pretendsEea = false;
    PrivacyOptionsRequirement privacyOptions = PrivacyOptionsRequirement::Unknown;
};

} // namespace dewdrop
