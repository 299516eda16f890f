#pragma once

#include "minigames/panels/ScoredMiniGame.h"
#include "minigames/search/LevelDetail.h"
#include "minigames/search/ST_ShortHint.h"

namespace dewdrop {

class ST_SpawnStuff;
class ST_StuffItem;
class ST_TargetPanel;
class ST_TimeProgress;
class UIHandler;

/// The search game: finding one picture after another in a field of them, against the clock.
class SearchThingCtrl final : public ScoredMiniGame {
public:
    DEW_COMPONENT(ScoredMiniGame, levelDetails)

    SearchThingCtrl();
    static Ref<SearchThingCtrl> instance() { return FindInScene<SearchThingCtrl>(); }

    int GetNowScore() const override { return scoreNum; }
    /// The level's row of the table, counted from 1. The last row serves all later levels.
    int GetDetailIndex() const { return std::min(level, static_cast<int>(levelDetails.size())); }
    Ref<ST_StuffItem> GetNowSearchingStuff() const;
    void ShortHint(ShortHintType hintType, Vec2 worldPoint);
    /// Ends the level as won.
    void GoNextLevel();

    void Begin() override;
    void Teardown() override;

    Event<Ref<ST_StuffItem>> onSeachedRight;
    Event<> onSearchedWrong;
    /// When the time has run out.
    Event<> onGameOver;

private:
    void LayOutLevel();
    Routine BeginGame();
    void OnRightPick();
    void PlayNextLevel();
    void OnGameOver();
    void LifeRise() override;
    void OnLeave() override;
    void StartTicking();
    void StopClock();

    std::vector<LevelDetail> levelDetails;
    Ref<ST_SpawnStuff> spawnStuff;
    Ref<ST_TimeProgress> timeProgress;
    Ref<ST_TargetPanel> targetPanel;
    /// The overlay whose first press starts the game.
    Ref<UIHandler> hintBeginHandle;
    Template shortHintObj;
    int level = 1;
    int scoreNum = 0;
    int cdAudioId = AudioManager::kNoSound;
};

} // namespace dewdrop
