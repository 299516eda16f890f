#pragma once

#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class Button;
class UIHandler;

/// The shape of the win and fail panels: a run's three numbers, a big button and a plainer one.
class ResultPanel : public Component {
public:
    DEW_COMPONENT(Component, doubleSpr)

    virtual void HidePanel();

protected:
    struct Labels {
        std::string_view title, bigButton, plainButton;
    };

    /// Finds the parts and writes the labels. For `Prepare`.
    void SetUp(const Labels& labels);
    void PopIn(int coins, int score, int maxScore);

    Ref<Button> doubleBtn;
    Ref<UIHandler> acceptBtn;

private:
    void Write(std::string_view textName, std::string_view words);

    /// The look of the big button.
    Sprite doubleSpr;
    Ref<Object> panel;
    Tween panelScaleTween;
};

} // namespace dewdrop
