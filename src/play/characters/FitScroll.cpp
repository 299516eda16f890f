/*
 * Lays out the shelf's row around the middle. Positions are reckoned from endPos, the slot a
 * character is heading for, and not from where it is in mid-slide. AddCharacter and
 * RemoveCharacter both use Spread, which shifts the others by half a slot and then fits the width.
 */
#include "play/characters/FitScroll.h"

#include "platform/ui/RectTransform.h"
#include "play/camera/MoveCam.h"
#include "play/characters/BanShi.h"
#include "play/characters/Character.h"

namespace dewdrop {

namespace {

constexpr float kShuffleSeconds = 0.3f;
constexpr float kFixedMargins = 0.4f;

} // namespace

DEW_REGISTER(FitScroll)

void FitScroll::Begin()
{
    Fit();
    if (const Ref<Object> first = object().Child(0))
        defaultLocalY = first->LocalPosition().y;
}

void FitScroll::ColliderDown()
{
    MoveCam::Instance().SetCanUse(false);
    BanShi::Instance().CloseBanshi_Coro();
}

void FitScroll::ColliderUp()
{
    MoveCam::Instance().canUse = true;
    BanShi::Instance().CloseBanshi_Coro();
}

void FitScroll::Fit() const
{
    const BanShi& shelf = BanShi::Instance();
    // With a spacing of 0.1 and widths of 1.9, half a slot is 1.05, so three characters need 0.2 +
    // 6.3 = 6.5.
    float width = shelf.isSizeDeltaDis ? 2 * shelf.characterSpacingInBanshi : kFixedMargins;
    for (const Ref<Character>& character : Characters())
        width += 2 * HalfSlot(*character);
    const Ref<RectTransform> rect = RectTransform::Of(this);
    rect->SetSize({width, rect->Size().y});
}

void FitScroll::AddCharacter(Ref<Character> character)
{
    const std::vector<Ref<Character>> others = Characters();
    const auto next = std::ranges::find_if(others, [&](const Ref<Character>& other) {
        return other->object().Position().x >= character->object().Position().x;
    });

    character->object().SetParent(object());
    float x = 0;
    if (next != others.end()) {
        // The newcomer lands on the edge between two slots. In a row at -2.1, 0 and 2.1, going in
        // before the last gives 1.05; Spread then moves the others to -3.15, -1.05 and 3.15.
        x = (*next)->endPos.x - HalfSlot(**next);
        character->object().SetSiblingIndex((*next)->object().SiblingIndex());
    } else if (!others.empty()) {
        x = others.back()->endPos.x + HalfSlot(*others.back());
    }
    character->endPos = {x, defaultLocalY};
    character->object().SetLocalPosition(Vec3(character->endPos, 0));

    Spread(*character, HalfSlot(*character));
    BanShi::Instance().onCharacterInBanshi(character);
}

void FitScroll::RemoveCharacter(Ref<Character> character)
{
    // The character has left the row but keeps its old endPos, which marks the gap to close from
    // both sides.
    Spread(*character, -HalfSlot(*character));
    BanShi::Instance().onCharacterOutBanshi(character);
}

void FitScroll::Spread(const Character& centre, float distance) const
{
    for (const Ref<Character>& other : Characters()) {
        if (other == &centre)
            continue;
        other->endPos.x += other->endPos.x < centre.endPos.x ? -distance : distance;
        other->LocalMoveTo(Vec3(other->endPos, 0), kShuffleSeconds);
    }
    Fit();
}

std::vector<Ref<Character>> FitScroll::Characters() const
{
    return object().GetAllInChildren<Character>();
}

float FitScroll::HalfSlot(const Character& character)
{
    const BanShi& shelf = BanShi::Instance();
    return (shelf.isSizeDeltaDis ? character.LayoutWidth() / 2 : 0) +
           shelf.characterSpacingInBanshi;
}

} // namespace dewdrop
