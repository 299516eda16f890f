/*
 * Reads the game's state from its singletons, with None or an empty list where MyGlobal or GameUI
 * does not exist yet.
 */
#include "playtest/Look.h"

#include "foundation/panels/GameUI.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"

namespace dewdrop {

SceneNameType Look::Room()
{
    const Ref<MyGlobal> global = MyGlobal::Existing();
    return global ? global->ActiveScene_Enum : SceneNameType::None;
}

std::vector<UIPanelEnum> Look::Panels()
{
    std::vector<UIPanelEnum> panels;
    if (const Ref<GameUI> ui = GameUI::Existing()) {
        for (const Ref<UIBase>& panel : ui->uiIns_List) {
            if (panel)
                panels.push_back(panel->panelType);
        }
    }
    return panels;
}

bool Look::IsAtTitle()
{
    // The room is tested first, so DontDestory's instance is only asked for at the title.
    return Room() == SceneNameType::startGame && !DontDestory::Instance().IsSwitching();
}

} // namespace dewdrop
