/*
 * Joins a scored game to its coin counter, its saved record, its analytics and its two result
 * panels. The identity picks the record's fields through member pointers, so the same code serves
 * each such game. Prepare finds the panels that the other methods use, and a tap on a panel comes
 * back through the callbacks given to it here, which report the choice and then pay out, revive or
 * restart.
 */
#include "minigames/panels/ScoredMiniGame.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/FindHelper.h"
#include "minigames/panels/CT_FailPanel.h"
#include "minigames/panels/CT_WinPanel.h"
#include "platform/ui/Button.h"

namespace dewdrop {

namespace {

// The analytics events, each of which follows the game's title.
constexpr std::string_view kWonSoManyTimes = "玩{0}关的人数";
constexpr std::string_view kChoseDouble = "点激励视频双倍领取的人数";
constexpr std::string_view kChoseAccept = "点直接领取的人数";
constexpr std::string_view kChoseExtraLife = "点激励视频复活的人数";
constexpr std::string_view kChoseRetry = "点重来的人数";
constexpr int kMostReportedWins = 20;

} // namespace

DEW_REGISTER(ScoredMiniGame)

void ScoredMiniGame::Prepare()
{
    using FindHelper::FindChild;
    coinPanel = FindChild<CT_CoinPanel>(this, "coinPanel");
    winPanel = FindChild<CT_WinPanel>(this, "winPanel");
    failPanel = FindChild<CT_FailPanel>(this, "failPanel");
    FindChild<Button>(this, "backBtn")->onClick.Add(this, [this] {
        AudioManager::Instance().PlaySound(SoundType::BackBtn);
        CloseMiniGame();
    });
    // These handlers are added once, while the callbacks that carry on the game are handed over
    // anew at each showing.
    winPanel->onGetDouble.Add(this, [this] { Report(kChoseDouble); });
    winPanel->onGetAccept.Add(this, [this] { Report(kChoseAccept); });
}

// Pads with zeros but never cuts: 7 gives "007" and 1234 gives "1234".
std::string ScoredMiniGame::ThreeDigits(int score)
{
    return fmt::format("{:03}", score);
}

void ScoredMiniGame::PickUpCoin(Vec3 from)
{
    AudioManager::Instance().PlaySound(SoundType::jumpCollectCoin);
    // This tally is what the result panels show and what the win panel pays again; the counter is
    // paid separately on the next line.
    ++getCoinNum;
    coinPanel->GetCoinEff(1, from);
}

void ScoredMiniGame::KeepBestScore() const
{
    // A reference into the record, so the assignment below changes the saved field itself. A lower
    // score leaves it as it was.
    int& best = SavedRecord().*identity.maxScore;
    best = std::max(best, MyDataInfo::Bounded(GetNowScore()));
}

void ScoredMiniGame::CelebrateWin() const
{
    // The count is raised on each call, but the event is logged only up to the limit: a count of
    // 20 is reported, 21 is not.
    if (const int wins = MyDataInfo::Add(SavedRecord().*identity.winTimes);
        wins <= kMostReportedWins)
        Report(fmt::format(kWonSoManyTimes, wins));
    AudioManager::Instance().PlaySound(SoundType::winPanel);
}

void ScoredMiniGame::ShowWinPanel(std::function<void()> onPaid)
{
    const CallBack<bool> onRewardFin(this, [this, onPaid = std::move(onPaid)](bool /*isDouble*/) {
        // The coins may still be flying when the player leaves, and a game on its way out must not
        // go on to its next step.
        if (IsLeaving())
            return;
        AudioManager::Instance().PlaySound(SoundType::receiveCoin);
        onPaid();
    });
    // The best score is read at this moment, so it takes in the present run only if KeepBestScore
    // was called before.
    winPanel->Show(getCoinNum, GetNowScore(), SavedRecord().*identity.maxScore, coinPanel,
                   onRewardFin);
}

void ScoredMiniGame::ShowFailPanel()
{
    const CallBack<> onExtraLife(this, [this] {
        Report(kChoseExtraLife);
        LifeRise();
    });
    const CallBack<> onRetry(this, [this] {
        // Reported first, because StartOver destroys this game.
        Report(kChoseRetry);
        StartOver();
    });
    failPanel->Show(getCoinNum, GetNowScore(), SavedRecord().*identity.maxScore, onExtraLife,
                    onRetry);
}

Ref<IMiniGame> ScoredMiniGame::StartOver()
{
    // Once the room is being left there is no point in a successor, so the result is empty.
    if (IsLeaving())
        return {};
    const Ref<MiniGameRoom> room = MiniGameRoom::Current();
    room->DesMiniGame(this);
    return room->CreatMiniGame(identity.type);
}

void ScoredMiniGame::Report(std::string_view tail) const
{
    MyFlurry::LogEvent(fmt::format("{}{}", identity.analyticsTitle, tail));
}

} // namespace dewdrop
