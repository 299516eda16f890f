#pragma once

#include "foundation/panels/UIHandler.h"
#include "minigames/search/LevelDetail.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class ST_StuffItem;
struct Touch;

/// The search game's field: lays the pictures out, judges taps, and never gets lost off screen.
class ST_SpawnStuff final : public UIHandler {
public:
    DEW_COMPONENT(UIHandler, stuffObj, stuffSprs)

    /// Lays a level out, and gives its targets in the order in which they are asked for.
    std::vector<Ref<ST_StuffItem>> InitStuffs(const LevelDetail& level);
    void ClearStuff();
    /// Switches panning and zooming on or off.
    void EnableGestures(bool enable);

    void Prepare() override;

private:
    Ref<ST_StuffItem> CreatStuffItem(Vec2 localPosition, int pictureIndex);
    void OnClick(const PointerEvent& click);
    void TouchFingerDown(const Touch& /*finger*/) { KillPanBack(); }
    void TouchFingerUp(const Touch& /*finger*/) { ClampPos(); }
    void KillPanBack() const;
    /// Pans back until the screen's middle is on the grid.
    void ClampPos();

    Template stuffObj;
    std::vector<Sprite> stuffSprs;

    /// The grid's lower left and upper right corners.
    Ref<Object> ldPoint, ruPoint;
    /// The pictures that have not been found.
    std::vector<Ref<ST_StuffItem>> allStuffs;
    Vec2 touchDownPos{0};
    Tween moveXTween, moveYTween;
};

} // namespace dewdrop
