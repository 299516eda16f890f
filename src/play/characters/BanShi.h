#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class Button;
class Character;
class Collider;
class FitScroll;
class ScrollView;

/// The character shelf (ban shi): a drawer at the bottom of the screen that holds the characters in
/// one scrolling row, and closes by itself when it is left alone.
class BanShi final : public SceneSingleton<BanShi> {
public:
    DEW_COMPONENT(SceneSingleton<BanShi>, characterSpacingInBanshi, isSizeDeltaDis)

    using CharacterEvent = Event<Ref<Character>>;

    void Begin() override;

    void OpenBanshi();
    void CloseBanShi(float duration, float delay);
    /// Starts the time after which the shelf closes afresh.
    void CloseBanshi_Coro();
    /// Closes the shelf, and shows or hides the button that opens it.
    void ShowHideBanshi(bool isShow);

    Ref<dewdrop::FitScroll> FitScroll() const;
    Ref<ScrollView> BanScrollRect() const;
    /// A character that is let go over this box goes back into the row.
    Ref<Collider> BanBoxColl2D() const;

    /// The space on each side of a character in the row.
    float characterSpacingInBanshi = 0.1f;
    /// The characters' widths count, and not only the spacing.
    bool isSizeDeltaDis = true;
    bool isBanShiOpen = false;
    CharacterEvent onCharacterOutBanshi;
    CharacterEvent onCharacterInBanshi;

private:
    void PlaceDrawer(float rise) const;
    void FinishClosing();

    Ref<Button> open_Btn;
    Ref<Button> close_Btn;
    Ref<Object> drawer;
    /// Where the drawer's slide begins, just out of sight.
    Vec3 start_V3{0};
    Tween slide;
    RoutineHandle closeBanshi_Corotine;
};

} // namespace dewdrop
