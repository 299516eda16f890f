/*
 * Wires button clicks when the components begin; the contact page hides itself but is not
 * destroyed, so it can be shown again.
 */
#include "services/parents/ParentsPage.h"

#include "foundation/rooms/DontDestory.h"
#include "platform/ui/Button.h"
#include "services/native/QuenUser.h"

namespace dewdrop {

DEW_REGISTER(VeluForParents)
DEW_REGISTER(LinkButton)
DEW_REGISTER(QuenUCBtn)

void VeluForParents::Show()
{
    // The page is reused, so siblings added since the last visit could otherwise come after it.
    object().SetAsLastSibling();
    SetActive(true);
}

void VeluForParents::Begin()
{
    btnHome->onClick.Add(this, [this] { SetActive(false); });
}

void LinkButton::Begin()
{
    Get<Button>()->onClick.Add(this, [this] { DontDestory::OpenMarket_Link(link); });
}

void QuenUCBtn::Begin()
{
    Get<Button>()->onClick.Add(this, &QuenUser::ShowUC);
}

} // namespace dewdrop
