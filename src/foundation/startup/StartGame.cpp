/*
 * Brings the title room to life: it sets the enter button pulsing, connects both buttons, chooses
 * the title picture and starts the music. A press on the enter button is logged and leads through
 * DontDestory into the fairy room.
 */
#include "foundation/startup/StartGame.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/display/NotchScreen.h"
#include "foundation/panels/UIHandler.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/FindHelper.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tween.h"
#include "play/touch/MyCollButton.h"
#include "services/native/MyVersionChecker.h"
#include "services/ratings/GetHighPraise.h"

namespace dewdrop {

namespace {

constexpr std::string_view kStartButtonEvent = "开始按钮";
constexpr std::string_view kEnglishTitle = "biaoti_1";

// The enter button is a sprite on a canvas, where its natural scale is 100.
constexpr float kPulseSmall = 90;
constexpr float kPulseLarge = 110;
constexpr float kPulseSeconds = 1;

} // namespace

DEW_REGISTER(StartGame)

void StartGame::Begin()
{
    const Ref<Object> startCanvas = FindHelper::FindChild(this, "startCav");
    const auto enterBtn = FindHelper::FindChild<MyCollButton>(startCanvas, "enterBtn");
    enterBtn->OnPressClick.Add(this, &StartGame::EnterBtnClick);
    // The pulse starts from this scale: it grows from 90 to 110 in one second and shrinks back in
    // the next, for as long as the button lasts.
    enterBtn->object().SetLocalScale(kPulseSmall);
    Tween::Scale(enterBtn, kPulseLarge, kPulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);

    rateBtn->onMouseClick.Add(this, [](const PointerEvent&) {
        DontDestory::PlayClickSound();
        GetHighPraise::OpenHighPraise();
    });
    // The slot and its attachment share one name, hence the same argument twice.
    titleSkAnim->SetAttachment(kEnglishTitle, kEnglishTitle);

    // MyGlobal checks the title music again whenever this room reports its arrival, and leaves it
    // alone if this clip is already on and audible.
    AudioManager::Instance().PlayMusic(SoundType::bgMusic, true);
    NotchScreen::Instance();
    MyVersionChecker::HintNewVersion();
}

void StartGame::EnterBtnClick()
{
    MyFlurry::LogEvent(kStartButtonEvent);
    DontDestory::PlayClickSound();
    DontDestory::Instance().LoadSceneFakeAsync(SceneNameType::fairyRoom, true);
}

} // namespace dewdrop
