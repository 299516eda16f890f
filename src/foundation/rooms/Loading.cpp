#include "foundation/rooms/Loading.h"

#include "foundation/tools/FindHelper.h"
#include "foundation/tools/ObjectPool.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/app/Time.h"
#include "platform/render/Sprite.h"
#include "platform/scene/BackgroundLoad.h"
#include "platform/ui/Image.h"
#include "services/promo/LoadingPromoPage.h"
#include "services/promo/PromoIconManager.h"

namespace dewdrop {

namespace {

constexpr const char* kOverlay = "ui/Loading";
constexpr const char* kProgressPanel = "UI/uiLoading";
constexpr float kUngatedCloseSeconds = 0.5f;
/// Frame times that should add up to the whole duration may fall short of it by rounding.
constexpr double kRounding = 1e-6;

struct Overlay {
    Ref<Loading> instance;
};

/// The sheets drawn for the overlay alone. They are read in at the logo with its templates, and
/// hurried in as it opens: it carries no hold, and covers the room from its first frame.
constexpr std::string_view kOwnSheets[] = {"loading/scenery", "loading/captions"};

void BringInOwnPictures()
{
    for (const std::string_view sheet : kOwnSheets)
        std::ranges::for_each(Sprite::AllOf(sheet), &Sprite::BringIn);
}

} // namespace

DEW_REGISTER(Loading)

Loading& Loading::Instance()
{
    Ref<Loading>& instance = Service<Overlay>().instance;
    if (!instance) {
        instance = Template::Load(kOverlay).Instantiate(Vec3(0))->Get<Loading>();
        instance->object().KeepAcrossScenes();
    }
    return *instance;
}

bool Loading::IsShowing()
{
    const Ref<Loading> instance = Service<Overlay>().instance;
    return instance && instance->object().ActiveSelf();
}

Routine Loading::Preload()
{
    for (const char* path : {kOverlay, kProgressPanel}) {
        const auto load = TemplateLoad::Start(path);
        co_await Until([&] { return load->IsDone(); });
    }
}

void Loading::Load_ByProgress(Load dataLoad)
{
    Open();
    RoutineUtils::StartRoutine_z(Run(std::move(dataLoad)));
}

void Loading::Open()
{
    const Ref<Object> canvasPar = Find("Canvas");
    loadPanel = ObjectPool::Instance().CreateObject(Template::Load(kProgressPanel),
                                                    canvasPar->Position(), canvasPar);
    loadPanel->SetLocalPosition(Vec3(0));
    loadingPage->object().SetAsLastSibling();
    BringInOwnPictures();
    fillImg = FindHelper::FindChild<Image>(loadPanel, "fillImg");
    hintRTf = RectTransform::Of(FindHelper::FindChild(loadPanel, "progress_hint"));
    SetActive(true);

    isShowDefLoad = !isShowDefLoad;
    loadPanel->SetActive(isShowDefLoad);
    loadingPage->SetActive(!isShowDefLoad);
    loadingPage->ShowScenery(!isShowDefLoad);
    if (PromoIconManager::Instance().Ready())
        loadingPage->Show();
}

Routine Loading::Run(Load dataLoad)
{
    ShowProgress(0);
    co_await NextFrame();
    CallBack<>(dataLoad.owner, dataLoad.startHandle)();

    for (double progress = 0; progress < 1 - kRounding && dataLoad.owner; co_await NextFrame()) {
        progress = std::min<double>(dataLoad.updateProgressHandle(),
                                    progress + DeltaTime() / dataLoad.minDuration);
        ShowProgress(static_cast<float>(progress));
    }
    CallBack<>(dataLoad.owner, dataLoad.finishedHandle)();

    if (dataLoad.allowClose)
        co_await Until([&] { return !dataLoad.owner || dataLoad.allowClose(); });
    else
        co_await Seconds(kUngatedCloseSeconds);
    Close();
}

void Loading::ShowProgress(float progress)
{
    if (!isShowDefLoad)
        return;
    const Ref<RectTransform> fill = RectTransform::Of(fillImg);
    const float width = fill->Size().x;
    fillImg->fillAmount = progress;
    hintRTf->SetAnchoredX(fill->AnchoredPosition().x - width / 2 + width * progress);
}

void Loading::Close()
{
    SetActive(false);
    ObjectPool::Instance().MyDestory(std::exchange(loadPanel, nullptr));
    loadingPage->SetActive(false);
}

} // namespace dewdrop
