#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/tween/Tween.h"

#include <optional>
#include <vector>

namespace dewdrop {

class Collider;
class Fp_Food;
class Fp_FoodCase;
class RectTransform;
class ScrollView;

/// The fairies' pantry, which slides in from the right with a slot for each food. "Ban" is the
/// panel's board.
class FoodPanel final : public Component {
public:
    DEW_COMPONENT(Component)

    void ShowHidePanel(bool isShow, bool withAnim);
    /// Whether the food is over the open panel, and has a slot in it.
    bool CanEnterBan(Ref<Fp_Food> food) const;
    /// Flies the food into its slot, or into the HUD's button, and counts it into the stock there.
    void FoodEnterBan(Ref<Fp_Food> food);
    /// Counts a food into the record at once. Its slot shows it when it has flown in, or is gone.
    void StockInAdvance(Ref<Fp_Food> food);
    /// None for a food that was never owned.
    std::optional<int> ShownStock(FairyFoodType type) const;
    /// Takes the finger away from the list of slots.
    void CancelScroll() const;

    void Begin() override;

    /// Shown, or sliding in.
    bool isShowingPanel = false;

private:
    Ref<Fp_FoodCase> SlotFor(FairyFoodType type) const;
    void Announce(bool isOpen) const;
    void OnFoodArrived(Ref<Fp_Food> food);

    Ref<RectTransform> panelRTf;
    Ref<ScrollView> scrollRect;
    Ref<Collider> enterColl;
    std::vector<Ref<Fp_FoodCase>> foodCaseItems;
    std::vector<Ref<Fp_Food>> stockedInAdvance;
    Tween moveXTween;
};

} // namespace dewdrop
