#pragma once

#include "foundation/core/GameTypes.h"
#include "house/plants/GrowthMeter.h"
#include "platform/render/Sprite.h"
#include "play/touch/MyCollButton.h"

#include <optional>
#include <vector>

namespace dewdrop {

class Fp_Food;
class ParticleSystem;

/// A field in the backyard. Tap it to sow, to hurry the plant along, or to harvest.
class PlantField final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, fieldId, seedSprs)

    void Prepare() override;
    void Begin() override;
    void Tick() override { meter.Update(Data()); }
    void AppQuit() override { FinishAtOnce(); }

private:
    PlantData& Data() const;
    void OnClick();
    void OnSeedSelected(FairyFoodType seed, int fid);
    void OnPhaseChanged();
    void RenderUI();
    /// A busy field takes no taps and shows no hint.
    void SetBusy(bool busy);

    Routine DoPlant(FairyFoodType seed);
    void EndSowing();
    Routine DoHarvest();
    Ref<Fp_Food> SpawnFruit(FairyFoodType food);
    void EndHarvest();
    /// Skips the rest of a sowing or a harvest that will not be seen.
    void FinishAtOnce();

    int fieldId = 0;
    /// The seed bags, from carrot on.
    std::vector<Sprite> seedSprs;

    Ref<Object> plantHint, harvestHint, progressBar;
    Ref<Object> seedAnim, plantContainer, ripeEffect;
    Ref<ParticleSystem> plantParticle;
    GrowthMeter meter;

    Ref<Object> plant;
    RoutineHandle work;
    /// The seed that is being sown, and the fruits that have not flown off yet.
    std::optional<FairyFoodType> sowing;
    std::vector<Ref<Fp_Food>> fruits;
};

} // namespace dewdrop
