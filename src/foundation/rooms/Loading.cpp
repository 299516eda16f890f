#include "foundation/rooms/Loading.h"

#include "foundation/tools/FindHelper.h"
#include "foundation/tools/ObjectPool.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/app/Time.h"
#include "platform/render/Sprite.h"
#include "platform/render/gl/GlDevice.h"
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

/// The sheets that the overlay draws, and it alone. Their pages stay in GL for the whole run, at
/// half their size, so that the overlay covers the room in the very frame after a tap however full
/// the room was; their finest levels come in as it opens, over the next few frames.
constexpr std::string_view kOwnSheets[] = {"loading/scenery", "loading/captions", "loading/props"};
/// A half-size level stands in for a few frames where the whole one would cost four times the
/// memory for the rest of the run.
constexpr int kLevelKeptAlways = 1;

void KeepOwnPicturesIn()
{
    GlDevice* device = GlDevice::WhileDrawing();
    for (const std::string_view sheet : kOwnSheets) {
        for (const Sprite& sprite : Sprite::AllOf(sheet)) {
            sprite.BringIn();
            if (const TexturePtr& page = sprite.Data().texture;
                device && page && page->IsAtlasPage())
                device->KeepAlways(*page, kLevelKeptAlways);
        }
    }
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
    KeepOwnPicturesIn();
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
    KeepOwnPicturesIn();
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
