/*
 * Builds a card from a template, fills in its texts and makes one button for each entry of the
 * list. A tap destroys the card first and then reports the button's position, counted from 0.
 */
#include "platform/native/desktop/SystemAlert.h"

#include "platform/app/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dewdrop {

DEW_REGISTER(SystemAlert)

void SystemAlert::Show(const std::string& titleText, const std::string& messageText,
                       const std::vector<std::string>& buttons, std::function<void(int)> onAnswer)
{
    CurrentHost().Note(Happening::Alert, titleText);
    const Ref<SystemAlert> alert = Template::Load("system/alert").Instantiate()->Get<SystemAlert>();
    alert->object().KeepAcrossScenes();
    alert->title->text = titleText;
    alert->message->text = messageText;

    const int count = static_cast<int>(buttons.size());
    for (int position = 0; position < count; ++position) {
        const Ref<Object> button = alert->ButtonFor(position, count).Instantiate(alert->buttonRow);
        button->SetActive(true);
        button->GetInChildren<Text>()->text = buttons[position];
        button->Get<Button>()->onClick.Add(alert, [alert, onAnswer, position] {
            // At once, so that a second finger cannot answer as well.
            alert->object().DestroyNow();
            onAnswer(position);
        });
    }
}

// The last of one or two buttons gets the yes look and the one before it the no look, so a lone
// button is a yes. From three on, every button is plain.
const Template& SystemAlert::ButtonFor(int position, int count) const
{
    if (count > 2)
        return plainButton;
    return position == count - 1 ? yesButton : noButton;
}

} // namespace dewdrop
