/*
 * Slides the hand between its place in the scene and a point beyond the lower right corner, and
 * chooses which of its children shows. Prepare has to run before any slide, since it records both
 * ends. SwitchTool_Anim joins the two jobs: hide, swap the tool out of sight, show again.
 */
#include "minigames/treat/Tr_ToolHand.h"

#include "foundation/rooms/SceneProperty.h"

namespace dewdrop {

namespace {

/// From the lower right corner of the screen to the hidden hand.
constexpr Vec2 kHideOffset(5.44f, -5.9f);
constexpr float kSlideSeconds = 0.5f;

} // namespace

DEW_REGISTER(Tr_ToolHand)

void Tr_ToolHand::Prepare()
{
    SceneProperty& view = SceneProperty::Instance();
    const Vec2 corner(view.HalfScreenWidth_World(), -view.HalfScreenHeight_World());
    showPos = object().Position();
    // With half sizes of 9 and 5 the corner is (9, -5), and the hand hides at (14.44, -10.9).
    hidePos = Vec3(corner + kHideOffset, 0);
    object().SetPosition(hidePos);
}

void Tr_ToolHand::ShowHand(CallBack<> onMoveFin)
{
    isHandShow = true;
    Slide(hidePos, showPos, std::move(onMoveFin));
}

void Tr_ToolHand::HideHand(CallBack<> onMoveFin)
{
    isHandShow = false;
    Slide(showPos, hidePos, std::move(onMoveFin));
}

void Tr_ToolHand::Slide(Vec3 from, Vec3 to, CallBack<> onMoveFin)
{
    // Each slide starts from its fixed end, even if the last one was cut short.
    object().SetPosition(from);
    moveTween.Kill();
    moveTween = Tween::Move(this, to, kSlideSeconds).OnComplete(std::move(onMoveFin));
}

void Tr_ToolHand::SwitchTool(TreatArmLegCtrl::TreatToolType toolType)
{
    // The name of the enum value picks the child; a value without a child of that name hides them
    // all.
    for (const Ref<Object>& tool : object().Children())
        tool->SetActive(tool->Name() == EnumName(toolType));
}

void Tr_ToolHand::SwitchTool_Anim(TreatArmLegCtrl::TreatToolType toolType)
{
    const auto bring = [this, toolType] {
        SwitchTool(toolType);
        ShowHand();
    };
    // A mark tool has sent the hand away on being taken, so after it the next tool comes straight
    // in.
    if (isHandShow)
        HideHand({this, bring});
    else
        bring();
}

} // namespace dewdrop
