/*
 * Runs a round of the catch game from count-in to outcome. Begin wires the events and starts the
 * count-in routine, which ends in BeginPlay and so starts the clock and the spawner together. When
 * the clock runs out, GameOver stops play and picks the win or the fail panel by the score. After
 * that, PlayNextRun hands the score to a new game, while LifeRise resumes this one.
 */
#include "minigames/catch/CatchThingCtrl.h"

#include "foundation/record/MyDataInfo.h"
#include "foundation/tools/MyExtension.h"
#include "foundation/tools/RoutineUtils.h"
#include "minigames/catch/CT_Player.h"
#include "minigames/catch/CT_SpawnStuff.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/ColorTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dewdrop {

using FindHelper::FindChild;

namespace {
constexpr TimeSpan kRunTime = TimeSpan::FromMinutes(1);
/// What an extra life gives when the clock has run out.
constexpr TimeSpan kExtraTime = TimeSpan::FromSeconds(10);
constexpr float kCountInStepSeconds = 1;
constexpr float kCountInSwell = 1.5f;
constexpr float kFailSoundDelay = 0.5f;
constexpr float kFailPanelDelay = 2;
constexpr float kInvincibleSeconds = 3;
} // namespace

DEW_REGISTER(CatchThingCtrl)

CatchThingCtrl::CatchThingCtrl()
    : ScoredMiniGame({.type = MiniGameRoom::MiniGameType::catchThingGame,
                      .analyticsTitle = "天降美食", // "Food from the Sky"
                      .maxScore = &MyDataInfo::catchThingGame_maxScore,
                      .winTimes = &MyDataInfo::catchThingWinTimes})
{
}

void CatchThingCtrl::Prepare()
{
    Base::Prepare();
    spawnStuff = FindChild<CT_SpawnStuff>(this, "spawnStuff");
    player = FindChild<CT_Player>(this, "player");
    stuffTemplate = Template(FindChild(this, "stuffObj"));
    cdTimeText = FindChild<Text>(this, "cdPanel/cdTimeText");
    scoreText = FindChild<Text>(this, "scorePanel/scoreText");
}

void CatchThingCtrl::Begin()
{
    onCatchedFood.Add(this, &CatchThingCtrl::OnCatchedFood);
    cd.onSetTextValue.Add(this, [this](TimeSpan left) {
        cdTimeText->text = fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    });
    // Running out of time is a win with any score above zero, and a score handed on from an
    // earlier run counts towards that.
    cd.onCDFin.Add(this, [this] { GameOver(scoreNum > 0); });
    MuteMusic();
    scoreText->text = ThreeDigits(scoreNum);
    StartRoutine(Hint321CD());
}

Routine CatchThingCtrl::Hint321CD()
{
    const Ref<Image> hint = FindChild<Image>(this, "hint321CD");
    hint->SetActive(true);
    co_await Seconds(kCountInStepSeconds);
    // With three sprites the loop takes indexes 2, 1 and 0 for a second each, so with the second
    // waited above, play begins after four.
    for (auto step = hint321cdSprs.rbegin(); step != hint321cdSprs.rend(); ++step) {
        hint->sprite = *step;
        // The step before left the image at scale 1.5 and fully faded, so both are put back for
        // each sprite.
        hint->object().SetLocalScale(1);
        MyExtension::SetColorA(hint, 1);
        const Tween swell = Tween::Scale(hint, kCountInSwell, kCountInStepSeconds);
        const Tween fade =
            ColorTween::Fade(hint, 0, kCountInStepSeconds / 2).SetDelay(kCountInStepSeconds / 2);
        co_await Seconds(kCountInStepSeconds);
        // Both tweens last exactly as long as the wait. Killing them keeps a late update from
        // overwriting the next step's scale and alpha.
        swell.Kill();
        fade.Kill();
    }
    hint->SetActive(false);
    BeginPlay();
}

void CatchThingCtrl::BeginPlay()
{
    FindChild(this, "howTo")->SetActive(false);
    cd.StartCD(kRunTime);
    spawnStuff->StartSpawn();
    PlayBackgroundLoop(SoundType::catchThingBg);
}

void CatchThingCtrl::StopPlay()
{
    spawnStuff->StopSpawn();
    // The clock is paused, not cleared, because LifeRise reads the time that is left.
    cd.PauseCD(true);
    player->SetPlaying(false);
}

void CatchThingCtrl::OnCatchedFood(Ref<CT_StuffItem> /*food*/)
{
    scoreText->text = ThreeDigits(++scoreNum);
    FindChild<ParticleSystem>(player, "sparklePs")->Play();
}

void CatchThingCtrl::GameOver(bool isWin)
{
    StopPlay();
    player->ShowOutcome(isWin);
    KeepBestScore();
    if (isWin) {
        CelebrateWin();
        ShowWinPanel([this] { PlayNextRun(); });
    } else {
        AudioManager::Instance().PlaySound(SoundType::failPanel, kFailSoundDelay, false);
        RoutineUtils::ThisDelayCall(this, kFailPanelDelay, [this] { ShowFailPanel(); });
    }
}

void CatchThingCtrl::PlayNextRun()
{
    // The score is written into the new game. If the cast comes back empty, nothing is handed on.
    if (const Ref<CatchThingCtrl> next = StartOver().As<CatchThingCtrl>())
        next->scoreNum = scoreNum;
}

void CatchThingCtrl::LifeRise()
{
    spawnStuff->StartSpawn();
    // A run ended by the clock has less than a second left and gets ten fresh seconds. One stopped
    // with 25 seconds left goes on with those 25. There is no second count-in.
    if (cd.GetLeftCD() < TimeSpan::FromSeconds(1))
        cd.StartCD(kExtraTime);
    else
        cd.PauseCD(false);
    player->SetPlaying(true);
    player->TurnInvincible(kInvincibleSeconds);
}

void CatchThingCtrl::OnLeave()
{
    // Routines stop first, since a count-in still waiting would otherwise reach BeginPlay and
    // start the clock and the spawner again after StopPlay.
    StopAllRoutines();
    StopPlay();
}

} // namespace dewdrop
