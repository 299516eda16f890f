/*
 * Decides whether consent is needed, asks for it in an alert and keeps the answer in storage. The
 * "consent" setting is read afresh at each decision, while the pretended region and the privacy
 * requirement are remembered from the last successful Update. Results reach the caller through
 * Finish.
 */
#include "platform/native/desktop/DesktopConsent.h"

#include "platform/native/desktop/Answers.h"
#include "platform/native/desktop/SystemAlert.h"
#include "platform/storage/Storage.h"

namespace dewdrop {

namespace {

// With NotRequired first, a setting that names no member counts as no consent needed.
DEW_ENUM(ConsentAnswer, NotRequired, Required, UpdateFails, FormFails)

constexpr std::string_view kFile = "consent";
// Both words have seven characters, so kMostFileBytes is 7; it grows with a longer word.
constexpr std::string_view kGranted = "granted";
constexpr std::string_view kRefused = "refused";
/// The file holds one of the two answers; what is longer was never stored here.
constexpr std::size_t kMostFileBytes = std::max(kGranted.size(), kRefused.size());

bool Is(ConsentAnswer answer)
{
    return ChosenAnswer<ConsentAnswer>("consent") == answer;
}

void Finish(ConsentKit::OnDone onDone, ConsentKit::Error error = {})
{
    Answer([onDone = std::move(onDone), error = std::move(error)] { onDone(error); });
}

} // namespace

void DesktopConsent::Update(const ConsentRequest& request, OnDone onUpdated)
{
    if (Is(ConsentAnswer::UpdateFails))
        return Finish(std::move(onUpdated), "the consent information is out of reach");
    // Must be set before IsRequired is asked, which reads it. A failed update returns earlier and
    // leaves both fields as they were.
    pretendsEea = request.debugGeography == DebugGeography::EEA;
    privacyOptions =
        IsRequired() ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
    Finish(std::move(onUpdated));
}

void DesktopConsent::ShowFormIfRequired(OnDone onDismissed)
{
    // A stored refusal counts as an answer too, so the form does not come back by itself.
    if (IsRequired() && !Storage::Exists(kFile))
        ShowPrivacyOptionsForm(std::move(onDismissed));
    else
        Finish(std::move(onDismissed));
}

void DesktopConsent::ShowPrivacyOptionsForm(OnDone onDismissed)
{
    if (Is(ConsentAnswer::FormFails))
        return Finish(std::move(onDismissed), "the form cannot be shown");
    SystemAlert::Show("Privacy choices",
                      "For a grown-up: may the game offer short videos that earn coins? "
                      "You can change your answer in the parents' menu.",
                      {"No, thanks", "Allow"}, [onDismissed = std::move(onDismissed)](int button) {
                          // Buttons count from 0 in the order listed: 1 is "Allow", and any other
                          // index is stored as a refusal.
                          const bool stored =
                              Storage::Write(kFile, button == 1 ? kGranted : kRefused);
                          Finish(onDismissed, stored ? Error() : "the answer cannot be stored");
                      });
}

bool DesktopConsent::CanRequestAds() const
{
    // Where consent is required, only the exact granted word allows ads.
    return !IsRequired() || Storage::Read(kFile, kMostFileBytes) == kGranted;
}

void DesktopConsent::Reset()
{
    Storage::Remove(kFile);
    privacyOptions = PrivacyOptionsRequirement::Unknown;
}

bool DesktopConsent::IsRequired() const
{
    // UpdateFails and FormFails also count as required; the pretended region overrides
    // NotRequired.
    return pretendsEea || !Is(ConsentAnswer::NotRequired);
}

} // namespace dewdrop
