/*
 * Lays a level's pictures on random grid cells, judges taps on them, and pulls the field back when
 * it was panned too far. InitStuffs makes the targets before the decoys and returns the targets,
 * while allStuffs holds whatever can still be tapped. OnClick compares the pictures under the tap
 * with the target the game now asks for, and raises the game's right or wrong event. A finger
 * going down stops the pull back, and one going up checks the position again.
 */
#include "minigames/search/ST_SpawnStuff.h"

#include "foundation/tools/ObjectPool.h"
#include "minigames/search/ST_StuffItem.h"
#include "minigames/search/SearchThingCtrl.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

#include <numeric>

namespace dewdrop {

namespace {

/// Screen pixels; a finger that moves further was panning or pinching.
constexpr float kMostTapTravel = 20;
constexpr float kPanBackSeconds = 0.5f;
/// World units between the two hints of a right pick.
constexpr float kHintSpacing = 0.7f;

/// The numbers below `count` in a random order.
std::vector<int> Shuffled(int count)
{
    // std::max turns a negative count into an empty list, where the vector would otherwise be
    // asked for a huge size.
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    Random::Shuffle(numbers);
    return numbers;
}

} // namespace

DEW_REGISTER(ST_SpawnStuff)

void ST_SpawnStuff::Prepare()
{
    ldPoint = Find("ldPoint");
    ruPoint = Find("ruPoint");
    Input::Current().onFingerDown.Add(this, &ST_SpawnStuff::TouchFingerDown);
    Input::Current().onFingerUp.Add(this, &ST_SpawnStuff::TouchFingerUp);
    onMouseDown.Add(this, [this](const PointerEvent& press) { touchDownPos = press.position; });
    onMouseClick.Add(this, &ST_SpawnStuff::OnClick);
}

std::vector<Ref<ST_StuffItem>> ST_SpawnStuff::InitStuffs(const LevelDetail& level)
{
    ClearStuff();
    // The first of these are the targets, each used once. The rest are decoys, which may repeat.
    const std::vector<int> pictures = Shuffled(static_cast<int>(stuffSprs.size()));
    // The kinds are capped by the sprites there are, and the targets by the kinds. With 12
    // sprites, 8 kinds and 3 targets, entries 0 to 2 of the shuffled pictures are targets and 3 to
    // 7 are decoys.
    const int pictureCount = std::min(level.stuffTypeCount, static_cast<int>(pictures.size()));
    const int targetCount = std::min(level.needFindCount, pictureCount);
    const std::vector<int> cells = Shuffled(level.xCount * level.yCount);
    // If all kinds are targets there is no decoy to draw, so only the targets are laid out. The
    // cells cap the number, since each picture takes its own.
    const int stuffCount = std::min(pictureCount > targetCount ? level.stuffCount : targetCount,
                                    static_cast<int>(cells.size()));

    const Vec2 corner = ldPoint->LocalPosition();
    // Dividing by the count less one puts the outer cells on the corners, and is why the grid
    // needs two columns and rows. With corners (-400, -300) and (400, 300) and a 5 by 4 grid the
    // step is (200, 200); cell 7 is column 2, row 1, at (0, -100).
    const Vec2 step =
        (Vec2(ruPoint->LocalPosition()) - corner) / Vec2(level.xCount - 1, level.yCount - 1);
    std::vector<Ref<ST_StuffItem>> targets;
    std::map<int, Ref<ST_StuffItem>> byCell;
    for (int i = 0; i < stuffCount; ++i) {
        const bool isTarget = i < targetCount;
        const int picture = pictures[isTarget ? i : Random::Range(targetCount, pictureCount)];
        const Vec2 cell(cells[i] % level.xCount, cells[i] / level.xCount);
        const Ref<ST_StuffItem> item = CreatStuffItem(corner + cell * step, picture);
        item->object().SetLocalScale(level.itemScale);
        byCell[cells[i]] = item;
        if (isTarget)
            targets.push_back(item);
    }
    // The map runs in cell order, so the sibling order follows the grid and not the random order
    // in which the pictures were made.
    for (const auto& [cell, item] : byCell)
        item->object().SetAsLastSibling();
    return targets;
}

Ref<ST_StuffItem> ST_SpawnStuff::CreatStuffItem(Vec2 localPosition, int pictureIndex)
{
    const Ref<Object> made = ObjectPool::Instance().CreateObject(stuffObj, Vec3(0), this);
    made->SetLocalPosition(Vec3(localPosition, 0));
    const Ref<ST_StuffItem> item = made->Get<ST_StuffItem>();
    item->InitData(pictureIndex, stuffSprs[pictureIndex]);
    allStuffs.push_back(item);
    return item;
}

void ST_SpawnStuff::ClearStuff()
{
    // The list is swapped for an empty one first, so it does not go on holding pictures already
    // given back to the pool.
    for (const Ref<ST_StuffItem>& item : std::exchange(allStuffs, {}))
        ObjectPool::Instance().MyDestory(item);
}

void ST_SpawnStuff::EnableGestures(bool enable)
{
    for (const Ref<GestureMover>& gesture : object().GetAll<GestureMover>())
        gesture->SetEnabled(enable);
}

void ST_SpawnStuff::OnClick(const PointerEvent& click)
{
    if (Distance(click.position, touchDownPos) > kMostTapTravel)
        return;
    const Ref<SearchThingCtrl> game = GetInParent<SearchThingCtrl>();
    const Vec2 world = Canvas::ScreenToWorld(click.position);
    std::vector<Ref<ST_StuffItem>> touched = allStuffs;
    // The tap is brought into the field's own space, where Covers compares it with the items'
    // local positions, so panning and zooming do not shift the hit.
    std::erase_if(touched, [point = object().WorldToLocal(world)](const Ref<ST_StuffItem>& item) {
        return !item->Covers(point);
    });

    // Pictures can overlap, so a tap is right if the target is anywhere among those touched. It is
    // wrong only if it hits others alone; a tap on bare field costs nothing.
    if (const Ref<ST_StuffItem> target = game->GetNowSearchingStuff();
        std::ranges::count(touched, target) > 0) {
        AudioManager::Instance().PlaySound(SoundType::searchRight);
        // Leaves the list at once, so that it cannot be tapped again while it shrinks, and
        // ClearStuff does not give it back a second time.
        std::erase(allStuffs, target);
        game->ShortHint(ShortHintType::add1Coin, world);
        game->ShortHint(ShortHintType::add3Sec, world + Vec2(0, kHintSpacing));
        game->onSeachedRight(target);
        target->Vanish();
    } else if (!touched.empty()) {
        AudioManager::Instance().PlaySound(SoundType::searchWrong);
        game->ShortHint(ShortHintType::minus1Sec, world);
        game->onSearchedWrong();
    }
}

void ST_SpawnStuff::KillPanBack() const
{
    moveXTween.Kill();
    moveYTween.Kill();
}

void ST_SpawnStuff::ClampPos()
{
    KillPanBack();
    const float scale = object().LocalScale().x;
    const Vec2 here = object().LocalPosition();
    // A field point p lies at here + scale * p, so the parent's origin is on the grid while here
    // is between these bounds. At scale 2 with corners at -400 and 400, x may run from -800 to
    // 800, and 900 is pulled back to 800.
    const Vec2 back = glm::clamp(here, -scale * Vec2(ruPoint->LocalPosition()),
                                 -scale * Vec2(ldPoint->LocalPosition()));
    // The clamp returns a value in range unchanged, so the exact comparison holds and only an axis
    // that is out of range moves.
    if (back.x != here.x)
        moveXTween = Tween::LocalMoveX(this, back.x, kPanBackSeconds);
    if (back.y != here.y)
        moveYTween = Tween::LocalMoveY(this, back.y, kPanBackSeconds);
}

} // namespace dewdrop
