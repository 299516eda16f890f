#pragma once

#include "foundation/panels/UIBase.h"

namespace dewdrop {

class Text;
class VideoPlayer;

/// The house ad: a packaged video about another of the maker's apps, with a reward for watching it
/// to the end.
class InsideRewardAd final : public UIBase {
public:
    DEW_COMPONENT(UIBase, itemName, gameName, gameIntro)

    void Init() override;
    void Show(const PanelArgs& args) override;
    void Tick() override;

private:
    void WriteTexts();
    void Skip();
    void Continue();
    void Close();

    /// The advertised app: its row in `MyGameAdress`, and what is said of it.
    std::string itemName;
    std::string gameName;
    std::string gameIntro;

    Ref<VideoPlayer> video;
    Ref<Object> skipBtn;
    Ref<Text> skipText;
    Ref<Object> skipHintPanel;
    Ref<Object> finishedPanel;

    CallBack<bool> onClosed;
    CallBack<> onRewarded;
    bool earned = false;
};

} // namespace dewdrop
