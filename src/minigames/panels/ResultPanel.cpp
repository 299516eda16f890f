/*
 * Builds the common part of the result panels from children found by name. SetUp must run before
 * PopIn, because it finds the panel object under which Write looks up the texts. PopIn then fills
 * in the numbers and starts the opening tween, which HidePanel stops.
 */
#include "minigames/panels/ResultPanel.h"

#include "foundation/panels/UIHandler.h"
#include "foundation/tools/FindHelper.h"
#include "minigames/panels/Pulse.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dewdrop {

using FindHelper::FindChild;

namespace {
constexpr float kPopInScale = 0.5f;
constexpr float kPopInSeconds = 0.2f;
} // namespace

DEW_REGISTER(ResultPanel)

void ResultPanel::SetUp(const Labels& labels)
{
    panel = FindChild(this, "panel");
    doubleBtn = FindChild<Button>(panel, "doubleBtn");
    // The object "acceptText" is both the plain button and its label, so it is looked up here as a
    // handler and below as a text.
    acceptBtn = FindChild<UIHandler>(panel, "acceptText");
    Write("titleText", labels.title);
    Write("scoreTitleText", "Score:");
    Write("maxScoreTitleText", "Best:");
    Write("doubleText", labels.bigButton);
    Write("acceptText", labels.plainButton);
    // This tween never ends, so SetUp is meant to run once for each panel rather than at each
    // showing.
    Pulse(doubleBtn);
}

void ResultPanel::PopIn(int coins, int score, int maxScore)
{
    SetActive(true);
    panel->SetLocalScale(kPopInScale);
    // A tween left from an earlier showing would fight the new one over the same scale.
    panelScaleTween.Kill();
    panelScaleTween = Tween::Scale(panel, 1, kPopInSeconds).SetEase(Ease::OutBack);

    Write("coinText", "×" + std::to_string(coins));
    Write("scoreText", std::to_string(score));
    Write("maxScoreText", std::to_string(maxScore));
    doubleBtn->Get<Image>()->sprite = doubleSpr;
}

void ResultPanel::HidePanel()
{
    panelScaleTween.Kill();
    SetActive(false);
}

void ResultPanel::Write(std::string_view textName, std::string_view words)
{
    FindChild<Text>(panel, textName)->text = words;
}

} // namespace dewdrop
