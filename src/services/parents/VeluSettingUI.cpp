/*
 * Opens and closes the parents' menu and sends its entries' clicks on to the pages behind them.
 * The menu object's active flag is the only record of whether it is open: the gear flips it, and a
 * touch outside clears it. The contact page is created at the first request and kept for later
 * ones.
 */
#include "services/parents/VeluSettingUI.h"

#include "foundation/rooms/DontDestory.h"
#include "platform/app/Settings.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "services/ads/UMPController.h"
#include "services/parents/ParentsPage.h"

namespace dewdrop {

namespace {

// Ends in a fragment, which a browser keeps to itself and does not send to the host.
const std::string PRIVACY = "/privacy/velu-privacy.html#app=";

/// In the order of `ExpandDirection`.
constexpr std::array<float, 4> kMenuAngles{180, 0, -90, 90};

} // namespace

DEW_REGISTER(VeluSettingUI)

void VeluSettingUI::Begin()
{
    btnSetting->onClick.Add(this, &VeluSettingUI::ToggleMenu);
    btnContact->onClick.Add(this, &VeluSettingUI::ShowContactPage);
    btnPrivacy->onClick.Add(this, &OpenPrivacyPage);
    btnOption->onClick.Add(this, [] { UMPController::Instance().ShowPrivacyOptionsForm(); });
    ChangeDirection(expandDirection);
}

void VeluSettingUI::Tick()
{
    const std::vector<Touch>& touches = Input::Current().Touches();
    // Only the frame in which the first touch begins counts, so a finger held down or dragged does
    // not close the menu.
    if (!menuObj->ActiveSelf() || touches.empty() || touches.front().phase != TouchPhase::Began)
        return;
    // The gear is not outside: its click is about to close the menu.
    const auto isInside = [this](const Ref<Object>& hit) {
        return hit->IsWithin(menuObj) || hit->IsWithin(ObjectOf(btnSetting));
    };
    if (std::ranges::none_of(EventSystem::RaycastAll(touches.front().position), isInside))
        menuObj->SetActive(false);
}

void VeluSettingUI::ToggleMenu()
{
    const bool opening = !menuObj->ActiveSelf();
    // Asked at each opening, so a changed answer shows the next time the menu opens.
    if (opening)
        btnOption->SetActive(UMPController::Instance().PrivacyOptionRequired());
    menuObj->SetActive(opening);
}

void VeluSettingUI::ShowContactPage()
{
    if (!contactView) {
        contactView =
            Template::Load("velu/forParents").Instantiate(object().Parent())->Get<VeluForParents>();
    }
    contactView->Show();
}

void VeluSettingUI::OpenPrivacyPage()
{
    const std::string link =
        Http::Address("privacyHost", PRIVACY + Http::Escape(Settings::Text("productName")));
    if (!link.empty())
        DontDestory::OpenMarket_Link(link);
}

// The angle is looked up by the enum's value, so a new direction needs its own entry in the table;
// without one `at` throws.
void VeluSettingUI::ChangeDirection(ExpandDirection direction)
{
    expandDirection = direction;
    menuObj->SetLocalRotation(kMenuAngles.at(static_cast<std::size_t>(direction)));
    UpdateChild();
}

void VeluSettingUI::UpdateChild()
{
    // A child turns with its parent, so the opposite angle cancels the turn: for Left the menu
    // gets -90 and each entry 90.
    for (const Ref<Object>& entry : menuObj->Children())
        entry->SetLocalRotation(-menuObj->LocalRotation());
}

} // namespace dewdrop
