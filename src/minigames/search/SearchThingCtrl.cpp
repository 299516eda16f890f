/*
 * Runs the search game, keeping clock, score and coins in step with the picks and showing the win
 * and fail panels. Begin wires the events and lays out the first level, and a press on the start
 * hint runs BeginGame, which zooms in and starts the clock. The field raises the right and wrong
 * events, the clock raises onGameOver, and the target panel calls GoNextLevel after the last
 * target. The ticking sound has one id, cdAudioId, so a loop must be stopped before the next
 * starts.
 */
#include "minigames/search/SearchThingCtrl.h"

#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/record/MyDataInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/MyExtension.h"
#include "foundation/tools/ObjectPool.h"
#include "minigames/panels/CT_FailPanel.h"
#include "minigames/panels/CT_WinPanel.h"
#include "minigames/search/ST_SpawnStuff.h"
#include "minigames/search/ST_StuffItem.h"
#include "minigames/search/ST_TargetPanel.h"
#include "minigames/search/ST_TimeProgress.h"

namespace dewdrop {

namespace {
constexpr float kRightPickSeconds = 3;
constexpr float kWrongPickSeconds = -1;
constexpr float kIntroScale = 0.8f, kIntroOvershoot = 1.03f;
constexpr float kZoomInSeconds = 1, kSettleSeconds = 0.5f;
constexpr float kTargetPopInSeconds = 0.5f;
} // namespace

DEW_REGISTER(SearchThingCtrl)

SearchThingCtrl::SearchThingCtrl()
    : ScoredMiniGame({.type = MiniGameRoom::MiniGameType::searchThingGame,
                      .analyticsTitle = "寻物挑战", // "Search Challenge"
                      .maxScore = &MyDataInfo::searchThingGame_maxScore,
                      .winTimes = &MyDataInfo::searchThingWinTimes})
{
}

void SearchThingCtrl::Begin()
{
    using FindHelper::FindChild;
    spawnStuff = FindChild<ST_SpawnStuff>(this, "spawn");
    timeProgress = FindChild<ST_TimeProgress>(this, "progressPar");
    targetPanel = FindChild<ST_TargetPanel>(this, "targetPanel");
    hintBeginHandle = FindChild<UIHandler>(this, "hintBegin");
    shortHintObj = Template(FindChild(this, "shortHint"));

    onSeachedRight.Add(this, [this](Ref<ST_StuffItem>) { OnRightPick(); });
    onSearchedWrong.Add(this, [this] { timeProgress->AddSeconds(kWrongPickSeconds); });
    onGameOver.Add(this, &SearchThingCtrl::OnGameOver);
    hintBeginHandle->onMouseDown.Add(this,
                                     [this](const PointerEvent&) { StartRoutine(BeginGame()); });

    LayOutLevel();
    PlayBackgroundLoop(SoundType::searchThingBg);
    MuteMusic();

    hintBeginHandle->SetActive(true);
    // The target panel waits at scale 0 and the clock switched off; BeginGame brings both in after
    // the zoom.
    targetPanel->object().SetLocalScale(0);
    timeProgress->SetActive(false);
    spawnStuff->object().SetLocalScale(kIntroScale);
}

void SearchThingCtrl::Teardown()
{
    Base::Teardown();
    // The ticking is a loop, so it has to be ended here if the game is torn down in the middle of
    // a level.
    StopLoop(cdAudioId);
}

Ref<ST_StuffItem> SearchThingCtrl::GetNowSearchingStuff() const
{
    return targetPanel->GetNowSearchingStuff();
}

void SearchThingCtrl::ShortHint(ShortHintType hintType, Vec2 worldPoint)
{
    const Ref<Object> hint =
        ObjectPool::Instance().CreateObject(shortHintObj, Vec3(worldPoint, 0), this);
    hint->SetAsLastSibling();
    // The hint is created at world z 0, which need not be the parent's plane, so its local z is
    // set afterwards.
    MyExtension::SetLocalPosZ(hint, 0);
    hint->Get<ST_ShortHint>()->ShowHint(hintType);
}

void SearchThingCtrl::LayOutLevel()
{
    if (levelDetails.empty())
        return ReportError("The search game has no levels");
    // GetDetailIndex counts from 1, hence the subtraction. The field is filled first, because its
    // result is the list of targets that the panel goes through.
    targetPanel->InItSearchTar(spawnStuff->InitStuffs(levelDetails[GetDetailIndex() - 1]));
}

Routine SearchThingCtrl::BeginGame()
{
    DontDestory::PlayClickSound();
    // The intro tweens the same scale that a pinch changes, so gestures stay off until it is over.
    spawnStuff->EnableGestures(false);
    // The handle stays active for the 1.5 s of the intro, so it is barred here from starting
    // BeginGame a second time.
    hintBeginHandle->canUse = false;
    hintBeginHandle->object().Child(0)->SetActive(false);
    co_await Tween::Scale(spawnStuff, kIntroOvershoot, kZoomInSeconds);
    co_await Tween::Scale(spawnStuff, 1, kSettleSeconds).SetEase(Ease::InOutQuad);

    spawnStuff->EnableGestures(true);
    hintBeginHandle->SetActive(false);
    Tween::Scale(targetPanel, 1, kTargetPopInSeconds).SetEase(Ease::OutBack);
    // The clock appears and starts only now, so the intro costs the player no time.
    timeProgress->SetActive(true);
    StartTicking();
    timeProgress->ReStartCD();
}

void SearchThingCtrl::OnRightPick()
{
    timeProgress->AddSeconds(kRightPickSeconds);
    ++scoreNum;
    ++getCoinNum;
    coinPanel->CollectACoin();
}

void SearchThingCtrl::GoNextLevel()
{
    // Wrong picks may have used the time up while the last target was being ticked off.
    failPanel->HidePanel();
    // Stopped before the win panel opens, so that the time cannot run out behind it.
    StopClock();
    KeepBestScore();
    CelebrateWin();
    ShowWinPanel([this] { PlayNextLevel(); });
}

void SearchThingCtrl::PlayNextLevel()
{
    // Coins are counted afresh for each level, while scoreNum is left to add up.
    getCoinNum = 0;
    ++level;
    winPanel->HidePanel();
    LayOutLevel();
    StartTicking();
    timeProgress->PauseCd(false);
}

void SearchThingCtrl::OnGameOver()
{
    // The clock raises this event as the last act of its countdown, so only the sound is left to
    // stop.
    StopLoop(cdAudioId);
    KeepBestScore();
    AudioManager::Instance().PlaySound(SoundType::failPanel);
    ShowFailPanel();
}

// Goes on with the same level on a full clock; the score, the coins and the targets already found
// are kept.
void SearchThingCtrl::LifeRise()
{
    StartTicking();
    timeProgress->ReStartCD();
}

void SearchThingCtrl::OnLeave()
{
    // Ends a BeginGame that is still waiting for its tweens, which would otherwise start the clock
    // and the ticking after the game was left.
    StopAllRoutines();
    StopClock();
}

void SearchThingCtrl::StartTicking()
{
    cdAudioId = AudioManager::Instance().PlaySound(SoundType::cdBg, true);
}

void SearchThingCtrl::StopClock()
{
    timeProgress->PauseCd(true);
    StopLoop(cdAudioId);
}

} // namespace dewdrop
