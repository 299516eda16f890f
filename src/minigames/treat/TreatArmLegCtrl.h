#pragma once

#include "minigames/room/IMiniGame.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace dewdrop {

class Button;
class CT_CoinPanel;
class Tr_ToolHand;
class Tr_WinPanel;

/// The first-aid game: a hurt arm or leg, and one tool after another to make it better. It belongs
/// to no room, but covers the current one until it is closed.
class TreatArmLegCtrl final : public Component, public IMiniGame {
public:
    DEW_COMPONENT(Component, partDetails)
    DEW_NESTED_ENUM(TreatPartType, none, arm, leg)
    DEW_NESTED_ENUM(SkinColorType, none, white1, white2, yellow1, yellow2, black1)
    /// Each tool is the hand's child of that name.
    DEW_NESTED_ENUM(TreatToolType, none, tweezerPlate, swab, laserGun, iceBag, potionWash,
                    sprayPotion, gauze, finishedAll)

    /// The picture of one part in one skin colour.
    struct PartDetail {
        DEW_RECORD(partType, colorType, spr)

        TreatPartType partType = TreatPartType::none;
        SkinColorType colorType = SkinColorType::none;
        Sprite spr;
    };

    /// Starts the game, in place of one that is running.
    static void LoadGame(TreatPartType partType, SkinColorType skinColorType);
    /// Empty while no game is running.
    static Ref<TreatArmLegCtrl> instance();

    void InitGame(TreatPartType part, SkinColorType skin);
    /// Takes the part and the skin colour.
    void InitMiniGame(std::span<const std::any> args) override;
    void Begin() override;

    /// Brings in that tool, or the reward.
    void NextStep(TreatToolType nextStepType);
    /// Bursts stars over a mark that has been treated.
    void Celebrate(Vec3 world);
    void CloseMiniGame();

    Ref<Tr_ToolHand> toolHand;
    Ref<CT_CoinPanel> coinPanel;
    Ref<Button> closeBtn;

private:
    void ShowPart();
    Sprite PartPicture() const;
    void TakeCamera();
    void ReturnCamera() const;

    std::vector<PartDetail> partDetails;
    TreatPartType partType = TreatPartType::none;
    SkinColorType skinColorType = SkinColorType::none;
    Template starColorEff;
    Ref<Tr_WinPanel> winPanel;

    Ref<Object> mainCam;
    Vec2 cameraBefore{0};
    bool couldPan = false;
};

} // namespace dewdrop
