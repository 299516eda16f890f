#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/render/Sprite.h"
#include "play/items/Toys.h"

namespace dewdrop {

class BoxCollider;
class SpriteRenderer;

/// A book, which opens in a character's hand.
class BookToy final : public Toys {
public:
    DEW_COMPONENT(Toys, openBookSpr, thisBoxColl2D)

    void Begin() override;

private:
    void Open(Ref<Vessel> holder) const;
    void Shut(Ref<Vessel> holder) const;
    void FitCollider(Rect local) const;

    Sprite openBookSpr, closeBookSpr;
    Ref<BoxCollider> thisBoxColl2D;
    Ref<SpriteRenderer> bookSR;
    /// Of the shut book's collider, from the item's origin.
    Rect startBounds;
};

/// Buries an item in sand until it is first picked up.
class GoodsInSand final : public Component {
public:
    DEW_COMPONENT(Component, goods, maskColor, maskY_W, distortionMagnitude,
                  distortionInverseWaveLength)

    void Begin() override;

private:
    void SetLook(std::optional<WaterLook> look) const;

    /// By default the item beside it.
    Ref<Goods> goods;
    Color maskColor = *Color::Parse("#E8D4A1");
    /// The height of the sand in the world.
    float maskY_W = 0;
    float distortionMagnitude = 0.09f;
    float distortionInverseWaveLength = 3.53f;
};

/// Plays an instrument's tune in place of the room's while a character holds it.
class Stage_DragPlaySound final : public Component {
public:
    DEW_COMPONENT(Component, thisGoods, soundType, effect)

    void Begin() override;

    void InVessel(Ref<Vessel> holder);
    void OutVessel(Ref<Vessel> holder);
    void StartLoading() { SetPlaying(false); }
    void CloseLoading(SceneNameType room);

private:
    void SetPlaying(bool playing);

    Ref<Goods> thisGoods;
    SoundType soundType = SoundType::none;
    Ref<Object> effect;
    bool isPlaying = false;
};

} // namespace dewdrop
