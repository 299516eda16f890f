#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/scene/Template.h"

#include <optional>
#include <string_view>

namespace dewdrop {

class Component;
class Fairy;
class SkeletonAnimation;
struct WearClothesInfo;

/// Makes and dresses fairies. All of them share one skeleton, and differ only in what its slots
/// show, which the clothes table says.
class FairyCtrl {
public:
    FairyCtrl() = delete;

    /// A dressed room fairy from the pool, at `position` in the world or else at the origin.
    static Ref<Fairy> CreatFairy(FairyType type, Ref<Object> parent,
                                 std::optional<Vec3> position = {});
    /// A likeness of the player's fairy, made from a template that holds a fairy skeleton.
    static Ref<Object> CreatLikeness(FairyType type, const Template& model, Ref<Object> parent);

    /// Shows the type's body.
    static void ChangeSlot(Ref<Fairy> fairy);
    static void ChangeSlot(FairyType type, Ref<SkeletonAnimation> skeleton);

    /// Puts on what the saved record says she wears, or her default clothes if it says nothing.
    static void ChangeClothes(Ref<Fairy> fairy);
    static void ChangeClothes(FairyType type, Ref<SkeletonAnimation> skeleton);
    /// Takes all her clothes off, and puts these on.
    static void WearOnly(const WearClothesInfo& worn, Ref<SkeletonAnimation> skeleton);
    /// Puts one item on.
    static void ChangeClothes(Ref<SkeletonAnimation> skeleton, ClothesPartType part,
                              std::string_view clothesName);

    /// Lays the type's default clothes over whatever the skeleton shows.
    static void WearDefaultClothes(Ref<Fairy> fairy);
    static void WearDefaultClothes(FairyType type, Ref<SkeletonAnimation> skeleton);

    /// Gives her the eyes and mouth that suit an animation which has just been started.
    static void MatchFaceSoon(Ref<Component> host, FairyType type, Ref<SkeletonAnimation> skeleton,
                              std::string_view animation);

    /// An empty name clears the slot, and gives false.
    static bool SetAttachment(Ref<SkeletonAnimation> skeleton, std::string_view slot,
                              std::string_view attachment);
    /// What the type's body shows in a slot; empty for nothing.
    static std::string_view BodyAttachment(FairyType type, std::string_view slot);
};

} // namespace dewdrop
