#pragma once

#include "minigames/room/MiniGameCtrl.h"
#include "minigames/room/MiniGameRoom.h"

namespace dewdrop {

class CT_CoinPanel;
class CT_FailPanel;
class CT_WinPanel;
struct MyDataInfo;

/// The controller of a game that is played for points and coins, and ends on the result panels.
class ScoredMiniGame : public MiniGameCtrl {
public:
    DEW_COMPONENT(MiniGameCtrl)

    /// How one such game differs from the others.
    struct Identity {
        MiniGameRoom::MiniGameType type;
        /// What the names of its analytics events start with.
        std::string_view analyticsTitle;
        int MyDataInfo::* maxScore;
        int MyDataInfo::* winTimes;
    };

    virtual int GetNowScore() const = 0;
    /// Pays one coin at once, whose picture flies to the counter from a point of the world.
    void PickUpCoin(Vec3 from);

    /// An override must call this.
    void Prepare() override;

protected:
    explicit ScoredMiniGame(Identity identity) : identity(identity) {}

    /// A score as the HUD shows it.
    static std::string ThreeDigits(int score);

    void KeepBestScore() const;
    /// Counts a win, and plays its fanfare.
    void CelebrateWin() const;
    /// `onPaid` runs when the panel's coins have arrived, unless the game has been left by then.
    void ShowWinPanel(std::function<void()> onPaid);
    void ShowFailPanel();
    /// Goes on with the lost run.
    virtual void LifeRise() = 0;
    /// Destroys this game and gives its successor, which has not had its first frame yet.
    Ref<IMiniGame> StartOver();

    Ref<CT_CoinPanel> coinPanel;
    Ref<CT_WinPanel> winPanel;
    Ref<CT_FailPanel> failPanel;
    /// The coins that the win panel would pay again.
    int getCoinNum = 0;

private:
    void Report(std::string_view tail) const;

    Identity identity;
};

} // namespace dewdrop
