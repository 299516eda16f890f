#pragma once

#include "minigames/jump/StairsLayout.h"
#include "minigames/panels/ScoredMiniGame.h"

namespace dewdrop {

class Image;
class Ju_Player;
class Ju_Stair;
class Ju_StairsSpawn;
class RectTransform;
class Text;

/// The jump game: the climb up a tower of stairs, at whose top the next piece of furniture waits.
class JumpGameCtrl final : public ScoredMiniGame {
public:
    DEW_COMPONENT(ScoredMiniGame, coinObj, stairObj)

    static constexpr float jumpUpDuration = 0.4f, jumpDownDuration = 0.2f;

    JumpGameCtrl();
    static Ref<JumpGameCtrl> instance() { return FindInScene<JumpGameCtrl>(); }

    int GetNowScore() const override;
    int RowCount() const { return static_cast<int>(stairsEntityList.size()); }
    /// Empty for a gap.
    Ref<Ju_Stair> StairAt(Int2 pos) const;

    void Prepare() override;
    void Begin() override;

    /// As each climbing jump starts.
    Event<> onJump;
    /// With true for a win.
    Event<bool> onGameOver;

    Template coinObj, stairObj;
    Ref<Ju_Player> player;
    Ref<Ju_StairsSpawn> stairsSpawn;
    /// The stairs by row, from the bottom up.
    std::vector<std::vector<Ref<Ju_Stair>>> stairsEntityList;
    /// The screen's lower left corner.
    Ref<Object> ldPoint;
    Ref<Object> finalStair;

private:
    void UpdateScore();
    void UpdateProgress();
    void GameOver(bool isWin);
    void OnGoalReached();
    void PlayNextRun();
    void LifeRise() override;

    Ref<Image> progressImg;
    Ref<RectTransform> handleRextTf;
    Ref<Text> scoreText;
    /// What the won runs before this one scored.
    int baseScoreNum = 0;
};

} // namespace dewdrop
