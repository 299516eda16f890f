/*
 * Colours and confirms a fixed picture by finger, as shared steps for tests that need a painting.
 * Places are given in paper pixels and turned into screen points by `OnPaper`, so the same strokes
 * fit screens of different shapes.
 */
#include "journeys/Colouring.h"

#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/FindHelper.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace dewdrop::Colouring {
namespace {

// The pixel grid in which the places below are written, whatever size the paper has on the screen.
constexpr Vec2 kPaperSize{1024, 768};

struct Fill {
    int swatch;
    std::vector<Vec2> places;
};

void FillAll(Player& player, const std::vector<Fill>& fills)
{
    for (const Fill& fill : fills) {
        PickSwatch(player, fill.swatch);
        for (const Vec2 place : fill.places)
            player.Tap(OnPaper(player, place));
    }
}

} // namespace

// The assertion leaves only this function when the button is missing; the caller carries on.
void Pick(Player& player, std::string_view name)
{
    const Ref<Object> button = Player::Find(name);
    ASSERT_TRUE(button) << "there is no " << name;
    player.Tap(player.PointOn(button));
    player.Step(3);
}

void Choose(Player& player, std::string_view card)
{
    ASSERT_TRUE(player.WaitUntil(
        [&] { return Player::Find(card) && !DontDestory::Instance().IsSwitching(); }));
    player.Wait(1);
    Pick(player, card);
    player.Step(3);
}

void PickSwatch(Player& player, int index)
{
    // `at` throws if fewer swatches are showing than the index asks for.
    player.Tap(player.PointOn(Player::FindAll("swatch").at(index)));
}

Vec2 OnPaper(const Player& player, Vec2 pixel)
{
    const Rect paper = player.RectOf(Player::Find("paintImg")).value();
    // Scales by the share of the paper: pixel (512, 384) is half of each side and lands in the
    // middle.
    return paper.min + pixel / kPaperSize * paper.Size();
}

void ColourAPicture(Player& player, const std::function<void()>& beforeConfirming)
{
    Choose(player, "fairyCard");
    Pick(player, "bucket");
    FillAll(player, {{10, {{250, 220}}},
                     {11, {{280, 700}, {660, 720}}},
                     {17, {{500, 300}, {378, 496}, {658, 460}, {462, 665}, {538, 665}}},
                     {4, {{420, 180}, {345, 105}, {655, 105}, {470, 475}}},
                     {2, {{500, 85}, {95, 300}, {925, 85}, {745, 215}}},
                     {9, {{230, 320}, {785, 345}, {300, 590}, {700, 590}}}});
    Pick(player, "patternTab");
    FillAll(player, {{0, {{500, 595}}}});

    // Swatch numbers refer to the open tab, so the colour tab must be back before swatch 0 is
    // picked for the brush.
    Pick(player, "colourTab");
    PickSwatch(player, 0);
    Pick(player, "fatBrush");
    player.Drag(OnPaper(player, {125, 605}), OnPaper(player, {20, 630}));
    player.Drag(OnPaper(player, {125, 605}), OnPaper(player, {240, 610}));
    // Called with the picture finished but not yet confirmed. An empty function would throw here.
    beforeConfirming();
    Pick(player, "confirmBtn");
}

Sprite AwaitFirstPainting(Player& player)
{
    Ref<SpriteRenderer> frame;
    player.WaitUntil([&] {
        const Ref<Object> frames = Player::Find("paintPar");
        frame = frames ? FindHelper::FindChild<SpriteRenderer>(frames, "paint") : nullptr;
        return frame && frame->sprite;
    });
    // If the wait runs out, the result is an empty sprite, which the caller has to check for.
    return frame ? frame->sprite : Sprite();
}

} // namespace dewdrop::Colouring
