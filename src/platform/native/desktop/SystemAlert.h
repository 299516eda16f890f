#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace dewdrop {

class Text;

/// The desktop's alert: a card drawn over the whole game, which any of its buttons closes.
class SystemAlert final : public Component {
public:
    DEW_COMPONENT(Component, title, message, buttonRow, yesButton, noButton, plainButton)

    /// Of two buttons the first declines. `onAnswer` gets the position of the one that was tapped.
    static void Show(const std::string& titleText, const std::string& messageText,
                     const std::vector<std::string>& buttons, std::function<void(int)> onAnswer);

private:
    const Template& ButtonFor(int position, int count) const;

    Ref<Text> title;
    Ref<Text> message;
    Ref<Object> buttonRow;
    Template yesButton;
    Template noButton;
    Template plainButton;
};

} // namespace dewdrop
