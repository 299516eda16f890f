/*
 * Ties the jump game together: it finds the parts, keeps score and progress in step with the
 * player's row, and decides what follows a win or a fall. The spawner fills stairsEntityList, and
 * the player looks up stairs in it and raises onJump and onGameOver. A win first sends her to the
 * goal, and then either unlocks a piece and closes the game or leads into a next run that keeps
 * the score.
 */
#include "minigames/jump/JumpGameCtrl.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/FindHelper.h"
#include "house/rooms/CombinRoomBase.h"
#include "minigames/jump/Ju_Player.h"
#include "minigames/jump/Ju_Stair.h"
#include "minigames/jump/Ju_StairsSpawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dewdrop {

using FindHelper::FindChild;

namespace {

/// Makes the way back from the mini-game room lead to the room that holds a piece.
void LeadBackTo(FurnBaseNameType piece)
{
    const FurnUnlockSortConfigModel* row =
        ConfigManager::Instance().FindConfigModel(&FurnUnlockSortConfigModel::furnType, piece);
    std::vector<SceneNameType>& stack = DontDestory::Instance().sceneNameLayer;
    if (!row || (!stack.empty() && stack.back() == row->sceneType))
        return;
    // Everything above the startGame entry is replaced by the piece's room: startGame, A, B
    // becomes startGame, C. A stack without startGame is emptied and ends up holding just that
    // room.
    while (!stack.empty() && stack.back() != SceneNameType::startGame)
        stack.pop_back();
    stack.push_back(row->sceneType);
}

} // namespace

DEW_REGISTER(JumpGameCtrl)

JumpGameCtrl::JumpGameCtrl()
    : ScoredMiniGame({.type = MiniGameRoom::MiniGameType::jumpGame,
                      .analyticsTitle = "公主跳跃", // "Princess Jump"
                      .maxScore = &MyDataInfo::jumpGame_maxScore,
                      .winTimes = &MyDataInfo::jumpGameWinTimes})
{
}

void JumpGameCtrl::Prepare()
{
    Base::Prepare();
    player = FindChild<Ju_Player>(this, "player");
    stairsSpawn = FindChild<Ju_StairsSpawn>(this, "stairsPar");
    ldPoint = FindChild(this, "ldPoint");
    finalStair = FindChild(this, "finalStair");
    progressImg = FindChild<Image>(this, "progress");
    handleRextTf = FindChild<RectTransform>(this, "handleImg");
    scoreText = FindChild<Text>(this, "scoreText");
    UpdateProgress();
    UpdateScore();
    MyDataInfo::Add(SavedRecord().jumpGamePlayTimes);
}

void JumpGameCtrl::Begin()
{
    FindChild<Button>(this, "restartBtn")->onClick.Add(this, [this] {
        AudioManager::Instance().PlaySound(SoundType::retryBtn);
        StartOver();
    });
    onJump.Add(this, &JumpGameCtrl::UpdateProgress);
    onJump.Add(this, &JumpGameCtrl::UpdateScore);
    onGameOver.Add(this, &JumpGameCtrl::GameOver);
    // Drawn again because PlayNextRun of the previous game may have set baseScoreNum since
    // Prepare.
    UpdateScore();
    PlayBackgroundLoop(SoundType::jumpGameBg);
    MuteMusic();
}

int JumpGameCtrl::GetNowScore() const
{
    // After a won run of 20 rows, standing on row 7 of the next one scores 27.
    return baseScoreNum + player->nowPos.y;
}

Ref<Ju_Stair> JumpGameCtrl::StairAt(Int2 pos) const
{
    // Row 0 is the ground and has no stairs. Both ends are checked because the row minus one
    // becomes an index below.
    if (pos.y < 1 || pos.y > RowCount())
        return {};
    for (const Ref<Ju_Stair>& stair : stairsEntityList[pos.y - 1]) {
        if (stair->mPos.x == pos.x)
            return stair;
    }
    return {};
}

void JumpGameCtrl::UpdateScore()
{
    scoreText->text = ThreeDigits(GetNowScore());
}

void JumpGameCtrl::UpdateProgress()
{
    // Prepare calls this while the tower has no rows, hence the floor of one. Row 5 of 20 gives
    // 0.25, and the handle sits a quarter up the bar.
    const float fill =
        static_cast<float>(player->nowPos.y) / static_cast<float>(std::max(RowCount(), 1));
    progressImg->fillAmount = fill;
    handleRextTf->SetAnchoredY(progressImg->GetRect().Size().y * fill);
}

void JumpGameCtrl::GameOver(bool isWin)
{
    // Comes before the check for leaving, so the best score is kept even then.
    KeepBestScore();
    if (IsLeaving())
        return;
    if (isWin) {
        player->JumpToPoint(FindChild(finalStair, "standPoint")->Position(),
                            {this, &JumpGameCtrl::OnGoalReached});
    } else {
        AudioManager::Instance().PlaySound(SoundType::failPanel);
        ShowFailPanel();
    }
}

void JumpGameCtrl::OnGoalReached()
{
    // The room switch has already taken its room off the back stack.
    if (IsLeaving())
        return;
    player->ShowOutcome(true);
    CelebrateWin();
    // Without an unlocked piece there is no room to lead back to, and the win goes on to another
    // run.
    if (const auto piece = CombinRoomBase::AddAUnlockFurn_sort()) {
        LeadBackTo(piece->furnBaseType);
        FindChild(this, "wonGift")->SetActive(true);
        ShowWinPanel([this] { CloseMiniGame(); });
    } else {
        ShowWinPanel([this] { PlayNextRun(); });
    }
}

void JumpGameCtrl::PlayNextRun()
{
    // Read before StartOver, as this game and its player may be gone afterwards.
    const int score = GetNowScore();
    if (const Ref<JumpGameCtrl> next = StartOver().As<JumpGameCtrl>())
        next->baseScoreNum = score;
}

void JumpGameCtrl::LifeRise()
{
    // nowPos already holds the row she missed or fell from, so this index brings her back one row
    // higher: after a fall at row 8 she lands on row 9. The front stair is the one the path runs
    // through. If she missed the last row, none is left above it, and the run counts as won.
    if (const int row = player->nowPos.y; row < RowCount())
        player->JumpToTarStair(stairsEntityList[row].front());
    else
        onGameOver(true);
}

} // namespace dewdrop
