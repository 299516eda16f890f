#pragma once

#include "platform/core/Enum.h"

// The kinds of things that the saved record and the config tables speak of. Both their names and
// their values stand in players' files, so neither may change.

namespace dewdrop {

/// The rooms.
DEW_ENUM(SceneNameType, None, Loading, startGame, fairyRoom, miniGame, backyard, floor2)

DEW_ENUM(FairyType, none, a1, a2, a3, a4, a5, a6, a7, a8, b1, b2, b3, b4, c1, c2, c3, c4, c5, d1,
         d2, d3, e1, e2, f1, ng1, ng2)

DEW_ENUM(FairyFoodType, none, carrot, cabbage, corn, pumpkin, cake, watermelon, taco)

/// How an egg is come by: from the machine alone, from the cabin, or waiting in the fairy room.
DEW_ENUM(EggLockType, unlock, coin, pay)

/// The pieces of furniture, named like their base objects.
DEW_ENUM(FurnBaseNameType, furn_bath, furn_toilet, furn_washHand, furn_runningMachine,
         furn_wardrobe, furn_bed1, furn_petHouse, furn_playMusic, furn_combinMachine,
         furn_rocking_horse, furn_trampoline, furn_Plant, fj_ttqyz, furn_xjyyy, furn_tsf, furn_bed2,
         furn_bookShelf, furn_drinkSofa, furn_dessert, furn_plantField, furn_swingTree, furn_slide,
         furn_taiyangyi, furn_toyPlane, furn_divingTower)

DEW_ENUM(FurnGiftType, none, furnGiftBox1, furnGiftBox2, furnGiftBox3)

DEW_ENUM(TrashType, none, banana, apple, rock, watermelon, spiderWeb)

/// The tutorial's milestones, in the order in which they are reached.
DEW_ENUM(NoobGuideEnum, openFirstEgg, getFurn, getSecondEgg, getCombinFurn, enterYard)

DEW_ENUM(ClothesPartType, fairyBody, hat, glasses, suit, jacket, pants, wing)

/// Only `coin` shows a lock.
DEW_ENUM(ClothesLockType, unlock, ad, pay, coin)

/// A set of the places on a fairy that clothes take up.
DEW_ENUM(ClothesPartSitType, none = 0, hat = 1, glasses = 2, jacket = 4, pants = 8, wing = 16)

constexpr ClothesPartSitType operator|(ClothesPartSitType a, ClothesPartSitType b)
{
    return static_cast<ClothesPartSitType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the two sets have a place in common.
constexpr bool Overlap(ClothesPartSitType a, ClothesPartSitType b)
{
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

} // namespace dewdrop
