/*
 * Gives panels their pop-in: `Init` records the body's normal scale, and each `Show` animates back
 * to it.
 */
#include "foundation/panels/UIBase.h"

#include "foundation/tools/FindHelper.h"

namespace dewdrop {

namespace {
constexpr float kPopInScale = 0.5f;
constexpr float kPopInSeconds = 0.3f;
} // namespace

DEW_REGISTER(UIBase)

void UIBase::Init()
{
    panelTf = FindHelper::FindChild(this, "panel");
    if (panelTf)
        panelDefScale = panelTf->LocalScale();
}

void UIBase::Show(const PanelArgs& /*args*/)
{
    // A tween left from an earlier opening would otherwise compete with the new one for the scale.
    panelScaleTween.Kill();
    SetActive(true);
    if (!panelTf)
        return;
    panelTf->SetLocalScale(kPopInScale);
    panelScaleTween = Tween::Scale(panelTf, panelDefScale, kPopInSeconds).SetEase(Ease::OutBack);
}

void UIBase::Hide()
{
    SetActive(false);
}

} // namespace dewdrop
