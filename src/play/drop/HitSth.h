#pragma once

#include "platform/scene/Scene.h"
#include "play/food/FoodEnum.h"
#include "play/holders/Vessel.h"
#include "play/items/Goods.h"

namespace dewdrop {

class CharaVessel;
class Food;
class Food_Cut;
class FoodTitle;
class ICharaMouseVessel;

/// The drop rules: where a released item goes, where it rests and how it gets there, and what a
/// carried one hovers over.
class HitSth {
public:
    HitSth() = delete;

    /// How near an item must come to a body part of that kind.
    static float hitCharaVesselDis(_MyTitleEnum kind);

    template <class T>
    static std::vector<Ref<T>> FindAllTypes()
    {
        return FindAllInScene<T>();
    }

    // Choosing a holder.

    /// Gives the item to the first body part that accepts it, the front-most owner's first.
    static bool HitCharaVessel(Ref<Goods> item);
    /// The holder that takes an item let go at `origin`; none when it falls to the ground.
    static Ref<Vessel> FindHolder(Ref<Goods> item, Vec2 origin);
    /// Drops an item that a body part has let go of.
    static void LastTfReInVessel(Ref<Goods> item, Vec2 dropPos);

    // Placing.

    /// The item's resting point in the holder's space. It starts the move there, unless the holder
    /// has no `putInEase`.
    static Vec3 _HitRock(Ref<Goods> item, Vec3 dropPos, Ref<Vessel> holder);
    static Vec3 _HitRock(Ref<Goods> item, Ref<Vessel> holder);
    /// The resting height on an outline. True when the point lies above the outline.
    static bool GreaterThan2Point(Vec2 dragPos, const MyTitle& holder, float& yGround);
    /// Slides, drops or hops the item to a point in its parent's space. A slide does not call
    /// `onMoveComplete`.
    static void DropAnim_Nomal(Ref<Goods> item, Vec3 endLocalPos, Ref<Vessel> holder,
                               CallBack<> onMoveComplete = {});
    /// Sets the sorting order and depth of an item that will rest at `endLocalPos`.
    static void SortingGoods(Ref<Vessel> holder, Vec3 endLocalPos, Ref<ISortingOrder> item);
    /// How long a bouncing fall from that height lasts.
    static float FallSeconds(float height);
    /// The share of a fall after which the item first touches down.
    static constexpr float kLandingShare = 0.3f;

    // Hovering, tested in every frame of a drag.

    /// The hand under the item, whose arm tilts towards it.
    static Ref<Object> _HitHand_OnDrag(Ref<Goods> item);
    /// Tells every holder of that kind below the collider that something hovers over it.
    static void _HitVessel_OnDrag(Ref<Collider> coll, _MyTitleEnum kind);
    /// The mouth within `coll`, by default the food's own collider, that accepts the food.
    static Ref<ICharaMouseVessel> _HitMouth_OnDrag(Ref<FoodTitle> food, Ref<Collider> coll = {});
    /// The colliders of the foods of those kinds that overlap `coll`.
    static std::vector<Ref<Collider>> _HitSthOnDrag(Ref<Collider> coll,
                                                    const std::vector<FoodEnum>& kinds);
    /// Puts an item into `hand` or into its twin, whichever is nearer.
    static void _HitHand(Ref<Object> hand, Ref<Object> stuff);

    // Food.

    /// Combines a dropped food with one that it overlaps, or else cuts and piles the two.
    static bool _CompoundFood(Ref<FoodTitle> dropped, const Template& foodEffect);
    /// Hides a whole food and gives the slice that takes its place; none if it has no cut form.
    static Ref<Food_Cut> CutFood(Ref<Food> whole);
    static void CreateFoodEffect(const Template& effect, Vec3 pos, Color color);
    /// That effect on a food, in the colour of its row.
    static void PuffFood(const Template& effect, const FoodTitle& food);
    /// Declines every piece: only cut slices pile up.
    static bool _StackFood(Ref<Food> /*piece*/, const Template& /*effect*/) { return false; }

    // Coming back from the bin.

    /// The item grows from nothing a little above its place.
    static void RebuildAnim_JustScale(Ref<Goods> item, CallBack<> then = {});
    /// The same, and then it bounces down.
    static void RebuildAnim(Ref<Goods> item, CallBack<> then = {});
};

/// Where something that is taken off at `x` lands: on the side on which the room is sure to go on.
inline float TowardsMiddle(float x, float distance)
{
    return x > 0 ? x - distance : x + distance;
}

/// Orders objects or components nearest the viewer first.
template <class T>
void SortFrontToBack(std::vector<Ref<T>>& things)
{
    std::erase(things, nullptr);
    std::ranges::sort(things, {},
                      [](const Ref<T>& thing) { return ObjectOf(thing)->Position().z; });
}

} // namespace dewdrop
