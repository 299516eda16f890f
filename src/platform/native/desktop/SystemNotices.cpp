/*
 * Keeps at most one toast and one busy sign, each in a slot of a shared record. Filling a slot
 * first destroys what was in it, so notices do not pile up.
 */
#include "platform/native/desktop/SystemNotices.h"

#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace dewdrop::SystemNotices {
namespace {

constexpr float kShortToastSeconds = 2;
constexpr float kLongToastSeconds = 3.5f;

struct Shown {
    Ref<Object> toast;
    Ref<Object> busy;
};

/// An empty path leaves nothing in the slot.
void Replace(Ref<Object>& slot, std::string_view templatePath)
{
    if (slot)
        slot->DestroyNow();
    if (templatePath.empty())
        return;
    slot = Template::Load(templatePath).Instantiate();
    slot->KeepAcrossScenes();
}

} // namespace

void ShowToast(const std::string& message, bool isLong)
{
    Ref<Object>& toast = Service<Shown>().toast;
    Replace(toast, "system/toast");
    toast->GetInChildren<Text>()->text = message;
    // The callback holds its own copy of the reference, not the slot, so the timer of a replaced
    // toast cannot take away the newer one.
    Tween::Sequence(toast)
        .AppendInterval(isLong ? kLongToastSeconds : kShortToastSeconds)
        .AppendCallback(toast, [toast] { toast->Destroy(); });
}

void SetBusy(bool busy)
{
    Replace(Service<Shown>().busy, busy ? "system/busy" : "");
}

} // namespace dewdrop::SystemNotices
