#pragma once

#include "foundation/time/CountDown.h"
#include "minigames/panels/ScoredMiniGame.h"
#include "platform/render/Sprite.h"

namespace dewdrop {

class CT_Player;
class CT_SpawnStuff;
class CT_StuffItem;
class Text;

/// The catch game: a minute of catching food and coins in a basket, and of dodging rocks.
class CatchThingCtrl final : public ScoredMiniGame {
public:
    DEW_COMPONENT(ScoredMiniGame, hint321cdSprs)

    static constexpr float foodSpawnRatio = 0.6f, coinSpawnRatio = 0.2f, rockSpawnRatio = 0.2f;

    CatchThingCtrl();
    static Ref<CatchThingCtrl> instance() { return FindInScene<CatchThingCtrl>(); }

    int GetNowScore() const override { return scoreNum; }
    void GameOver(bool isWin);

    void Prepare() override;
    void Begin() override;

    Ref<CT_SpawnStuff> spawnStuff;
    Template stuffTemplate;
    Event<Ref<CT_StuffItem>> onCatchedFood;

private:
    /// The count-in, after which play begins.
    Routine Hint321CD();
    void BeginPlay();
    void StopPlay();
    void OnCatchedFood(Ref<CT_StuffItem> food);
    void PlayNextRun();
    void LifeRise() override;
    void OnLeave() override;

    /// Shown from the last to the first.
    std::vector<Sprite> hint321cdSprs;
    Ref<CT_Player> player;
    Ref<Text> cdTimeText, scoreText;
    /// A won run hands it on to the next.
    int scoreNum = 0;
    CountDown_C cd;
};

} // namespace dewdrop
