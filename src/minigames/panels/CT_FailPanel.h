#pragma once

#include "minigames/panels/ResultPanel.h"

namespace dewdrop {

/// Ends a lost run: Extra Life goes on with it, Retry starts a fresh one.
class CT_FailPanel final : public ResultPanel {
public:
    DEW_COMPONENT(ResultPanel)

    void Show(int coins, int score, int maxScore, CallBack<> onExtraLife, CallBack<> onFreshRun);
    void HidePanel() override;

    void Prepare() override;

private:
    void Choose(CallBack<> choice);

    /// Run by Extra Life.
    CallBack<> onRetry;
    /// Run by Retry.
    CallBack<> onReStart;
};

} // namespace dewdrop
