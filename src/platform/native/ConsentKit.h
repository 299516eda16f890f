#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dewdrop {

enum class DebugGeography { Disabled, EEA };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

/// Asks for consent to advertising where the law wants it, and remembers the answer between runs.
class ConsentKit {
public:
    using Error = std::optional<std::string>;
    using OnDone = std::function<void(Error)>;

    virtual ~ConsentKit() = default;

    virtual void Update(const ConsentRequest& request, OnDone onUpdated) = 0;
    /// Calls back once: when the form is dismissed, or straight away when none is needed.
    virtual void ShowFormIfRequired(OnDone onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(OnDone onDismissed) = 0;

    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;
    /// Forgets the stored answer.
    virtual void Reset() = 0;
};

} // namespace dewdrop
