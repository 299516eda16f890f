#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Text;
class UI_AdGetCoinRecord;

/// One tier of the video-for-coins ladder.
class UIGetCoin_LevelRew final : public Component {
public:
    DEW_COMPONENT(Component, adTimes, rewardCoin, reward_progress)

    void Init(UI_AdGetCoinRecord& record);
    void UpdateProgress(int watchTimes);

    /// The number of watched videos at which it pays.
    int adTimes = 0;
    int rewardCoin = 0;
    /// How full the ladder's bar is at that number.
    float reward_progress = 0;

private:
    Ref<Text> adText;
    Ref<Object> checkTf;
};

} // namespace dewdrop
