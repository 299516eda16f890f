/*
 * Opens the map in place of the room's view, scrolls it under the finger and keeps its background
 * without end. ShowBigMap goes through an advertisement to ContinueShow, which stores the room
 * camera's state for BackToScene to restore. While the map is active, Tick moves its camera, and
 * LateTick then moves tiles from one end of the strip to the other to cover the new view. The
 * items on the map ask IsTap whether a press was a tap or a drag.
 */
#include "services/promo/map/BigMap.h"

#include "foundation/rooms/SceneProperty.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "services/ads/AdMobInterstitialAds.h"
#include "services/promo/map/MapItems.h"

namespace dewdrop {

namespace {

const Vec3 kParkedCamera{0, 0, 100};
constexpr float kTapTolerance = 1e-5f;
constexpr float kGlideSteps = 5;
constexpr float kGlideSecondsPerUnit = 0.3f;

} // namespace

DEW_REGISTER(BigMap)

void BigMap::Begin()
{
    back_Btn->onClick.Add(this, &BigMap::BackToScene);
}

void BigMap::ShowBigMap()
{
    AdMobInterstitialAds::Instance().ShowAds({this, &BigMap::ContinueShow});
}

void BigMap::ContinueShow()
{
    // A second opening would otherwise store the parked position as the one to return to.
    if (object().ActiveSelf())
        return;
    mainCam = SceneProperty::Instance().MainCam();
    mainCamPos = mainCam->object().Position();
    mainCam->object().SetPosition(kParkedCamera);
    mainCam->SetEnabled(false);
    // A press cut short when the map was last closed must not carry over.
    pressed = false;
    SetActive(true);
}

void BigMap::BackToScene()
{
    mainCam->object().SetPosition(mainCamPos);
    mainCam->SetEnabled(true);
    SetActive(false);
}

bool BigMap::IsTap() const
{
    // Tick clears the press when it handles the lifted finger, so this has to be asked before
    // then.
    return pressed && glm::distance(startRefPos, nowRefPos) < kTapTolerance;
}

void BigMap::Tick()
{
    if (Input::Current().Touches().empty())
        return;
    const Touch& touch = Input::Current().Touches().front();
    // Converts pixels to world units, since the orthographic size is half the view's height. With
    // a size of 5 and a height of 1000 pixels, 100 pixels are 1 unit.
    const Vec2 finger =
        touch.position * (2 * BMCam->orthographicSize / BMCam->PixelRect().Size().y);
    if (touch.phase == TouchPhase::Began) {
        const auto hits = EventSystem::RaycastAll(touch.position);
        pressed = !hits.empty() && hits.front() == dragArea;
        camTween.Kill();
        startRefPos = nowRefPos = finger;
        disBetweenFrame = 0;
    }
    if (!pressed)
        return;

    Object& camera = BMCam->object();
    if (touch.IsOver()) {
        pressed = false;
        // The glide carries on from the last frame's move: 0.2 units give a glide of 1 unit in
        // 0.06 seconds.
        camTween = Tween::MoveX(camera, camera.Position().x + kGlideSteps * disBetweenFrame,
                                std::abs(disBetweenFrame) * kGlideSecondsPerUnit);
    } else {
        // Old minus new, so the camera goes against the finger and the map goes with it: from 2.0
        // to 2.5 moves the camera by -0.5.
        disBetweenFrame = std::exchange(nowRefPos, finger).x - finger.x;
        camera.SetPosition(Vec2(camera.Position()) + Vec2(disBetweenFrame, 0));
    }
}

void BigMap::LateTick()
{
    // A quick flick may pass several tiles in one frame.
    const Rect view = BMCam->WorldRect();
    // Ends once the first tile lies wholly to the left of the view.
    while (mapeItems.front()->Bounds().max.x > view.min.x)
        mapeItems.front()->Get<BM_Bg>()->BecameVisible();
    while (mapeItems.back()->Bounds().min.x < view.max.x)
        mapeItems.back()->Get<BM_Bg>()->BecameVisible();
}

void BigMap::ExtendBeyond(Ref<Collider> tile)
{
    if (tile == mapeItems.front()) {
        // Given A in the strip A, B, C, this makes it C, A, B and then sets C to the left of A. A
        // tile from the middle changes nothing.
        std::ranges::rotate(mapeItems, mapeItems.end() - 1);
        MoveBeside(mapeItems.front(), tile, -1);
    } else if (tile == mapeItems.back()) {
        std::ranges::rotate(mapeItems, mapeItems.begin() + 1);
        MoveBeside(mapeItems.back(), tile, 1);
    }
}

void BigMap::MoveBeside(Ref<Collider> tile, Ref<Collider> neighbour, float side)
{
    const Rect beside = neighbour->Bounds();
    // The centres end up half of each width apart, so the edges meet if a tile's bounds are
    // centred on its object.
    const float x = beside.Center().x + side * (beside.Extents().x + tile->Bounds().Extents().x);
    tile->object().SetPosition(Vec2(x, tile->object().Position().y));
}

} // namespace dewdrop
