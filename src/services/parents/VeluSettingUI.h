#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Button;
class VeluForParents;

/// The gear button, and the parents' menu that folds out of it.
class VeluSettingUI final : public Component {
public:
    DEW_NESTED_ENUM(ExpandDirection, Up, Down, Left, Right)
    DEW_COMPONENT(Component, expandDirection, btnSetting, btnContact, btnPrivacy, btnOption,
                  menuObj)

    /// Turns the menu, which hangs down when it is not turned.
    void ChangeDirection(ExpandDirection direction);
    /// Stands the entries upright.
    void UpdateChild();

    void Begin() override;
    void Tick() override;

private:
    void ToggleMenu();
    void ShowContactPage();
    static void OpenPrivacyPage();

    ExpandDirection expandDirection = ExpandDirection::Down;
    Ref<Button> btnSetting;
    Ref<Button> btnContact;
    Ref<Button> btnPrivacy;
    Ref<Button> btnOption;
    Ref<Object> menuObj;
    Ref<VeluForParents> contactView;
};

} // namespace dewdrop
