/*
 * Takes a field through sowing, growing and harvesting. Taps open a panel or start the harvest,
 * the seed picked in the store comes back as an event, and the events of the plant's data refresh
 * the hints and the plant's look. Sowing and harvest are routines that wait between timed steps
 * and finish in EndSowing and EndHarvest. FinishAtOnce stops the running routine and calls the
 * same ending, so the field ends up in the same state either way. While a routine runs canClick is
 * false, which keeps a second one from starting.
 */
#include "house/plants/PlantField.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/GameUI.h"
#include "house/pantry/FoodPanel.h"
#include "house/pantry/Fp_Food.h"
#include "house/plants/PlantsManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <fmt/format.h>

namespace dewdrop {
namespace {

// Analytics events.
constexpr std::string_view kSowed = "室外种植的人数";
constexpr std::string_view kHarvested = "种植收获的人数";

constexpr float kPourAngle = 40, kTiltSeconds = 0.5f, kPourSeconds = 1;
constexpr float kFirstFruitSeconds = 1.5f, kNextFruitSeconds = 0.5f;
// In the field's own coordinates: up to half a unit to either side, and 0.5 to 0.8 above its
// origin.
constexpr Rect kFruitArea{{-0.5f, 0.5f}, {0.5f, 0.8f}};

} // namespace

DEW_REGISTER(PlantField)

PlantData& PlantField::Data() const
{
    return PlantsManager::GetData(fieldId);
}

void PlantField::Prepare()
{
    Data().Init();
}

void PlantField::Begin()
{
    Base::Begin();
    plantHint = Find("hint/plant");
    harvestHint = Find("hint/harvest");
    progressBar = Find("hint/hintBubble");
    plantContainer = Find("plant");
    ripeEffect = Find("effect");
    seedAnim = Find("seed");
    plantParticle = seedAnim->Child(0)->Get<ParticleSystem>();
    meter = GrowthMeter(*progressBar);

    seedAnim->SetActive(false);
    RenderUI();
    if (Data().plant != FairyFoodType::none) {
        plant = PlantsManager::GetObj(Data().plant, plantContainer);
        // The handler is not subscribed yet, and a plant fresh from GetObj shows no look, so a
        // saved plant's phase is shown by a direct call.
        OnPhaseChanged();
    }

    Data().OnPhaseChanged.Add(this, &PlantField::OnPhaseChanged);
    Data().OnStatusChanged.Add(this, &PlantField::RenderUI);
    OnPressClick.Add(this, &PlantField::OnClick);
    MyEvent::Instance().OnSeedSelected.Add(this, &PlantField::OnSeedSelected);
    MyEvent::Instance().GetMyData.Add(this, &PlantField::FinishAtOnce);
}

void PlantField::RenderUI()
{
    const PlantFieldStatus status = Data().Status();
    plantHint->SetActive(canClick && status == PlantFieldStatus::IDLE);
    progressBar->SetActive(canClick && status == PlantFieldStatus::PROGRESSING);
    harvestHint->SetActive(canClick && status == PlantFieldStatus::RIPE);
}

void PlantField::SetBusy(bool busy)
{
    canClick = !busy;
    RenderUI();
}

void PlantField::OnPhaseChanged()
{
    // A field that began empty has no plant object until its first sowing ends.
    if (plant)
        PlantsManager::ShowPhase(*plant, Data().Phase(), true);
}

void PlantField::OnClick()
{
    if (!canClick)
        return;
    switch (Data().Status()) {
    case PlantFieldStatus::IDLE:
        GameUI::Instance().ShowUI(UIPanelEnum::UI_SeedStore, {.fieldId = fieldId});
        break;
    case PlantFieldStatus::PROGRESSING:
        GameUI::Instance().ShowUI(UIPanelEnum::UI_AdSpeedUp, {.fieldId = fieldId});
        break;
    case PlantFieldStatus::RIPE: work = StartRoutine(DoHarvest()); break;
    }
}

void PlantField::OnSeedSelected(FairyFoodType seed, int fid)
{
    // Each field hears the choice, so the id picks out the one it was made for.
    if (fid == fieldId && canClick && Data().Status() == PlantFieldStatus::IDLE)
        work = StartRoutine(DoPlant(seed));
}

// Takes 0.5 + 0.5 + 1 + 0.5 = 2.5 seconds. The data learns of the seed only in EndSowing, so a
// routine that is cut short must still go through there or the seed is lost.
Routine PlantField::DoPlant(FairyFoodType seed)
{
    MyFlurry::LogEvent(kSowed);
    sowing = seed;
    SetBusy(true);
    co_await Seconds(kTiltSeconds);

    // Seed value 1 uses the bag at index 0, value 3 the one at index 2; at() throws for a seed
    // that has no bag.
    seedAnim->Get<SpriteRenderer>()->sprite = seedSprs.at(static_cast<int>(seed) - 1);
    seedAnim->SetActive(true);
    Tween::RotateZ(seedAnim, kPourAngle, kTiltSeconds);
    co_await Seconds(kTiltSeconds);

    AudioManager::Instance().PlaySound_3D(SoundType::yardSeeding, object().Position());
    plantParticle->Play();
    co_await Seconds(kPourSeconds);

    Tween::RotateZ(seedAnim, 0, kTiltSeconds);
    co_await Seconds(kTiltSeconds);
    EndSowing();
}

void PlantField::EndSowing()
{
    Tween::KillAll(seedAnim);
    seedAnim->SetLocalRotation(0);
    seedAnim->SetActive(false);

    // Needs a seed to be set. It is emptied here because FinishAtOnce takes a set value to mean
    // that a sowing is running.
    const FairyFoodType seed = *std::exchange(sowing, std::nullopt);
    // The object comes before the data is planted, so that a phase event raised by the data finds
    // the new plant.
    plant = PlantsManager::GetObj(seed, plantContainer);
    Data().DoPlant(seed);
    SetBusy(false);
}

Routine PlantField::DoHarvest()
{
    MyFlurry::LogEvent(kHarvested);
    AudioManager::Instance().PlaySound_3D(SoundType::doHarvest, object().Position());
    SetBusy(true);
    plant->Destroy();
    ripeEffect->SetActive(true);

    // One save holds both the full stock and the empty field, so the game may end at any moment
    // without losing or doubling the harvest. What follows is only for show.
    const FairyFoodType food = Data().plant;
    for (int left = PlantsManager::GetConfig(food).fruits; left > 0; --left)
        fruits.push_back(SpawnFruit(food));
    Data().SetCollected();

    // Three fruits take 1.5 + 3 × 0.5 = 3 seconds, as the last one is followed by a wait too.
    co_await Seconds(kFirstFruitSeconds);
    while (!fruits.empty()) {
        const Ref<Fp_Food> fruit = fruits.front();
        // Off the list before it drops, so that an early ending does not destroy a fruit that is
        // already on its way.
        fruits.erase(fruits.begin());
        fruit->DropInGroundLine(fruit->object().Position());
        co_await Seconds(kNextFruitSeconds);
    }
    EndHarvest();
}

Ref<Fp_Food> PlantField::SpawnFruit(FairyFoodType food)
{
    // The template's number is one above the enum value: value 1 loads "fairyFood/food2".
    const auto source =
        Template::Load(fmt::format("fairyFood/food{0}", static_cast<int>(food) + 1));
    const auto fruit = source.Instantiate(object())->Get<Fp_Food>();
    const float x = Random::Range(kFruitArea.min.x, kFruitArea.max.x);
    const float y = Random::Range(kFruitArea.min.y, kFruitArea.max.y);
    fruit->object().SetLocalPosition(Vec3(x, y, 0));
    GameUI::Instance().foodPanel->StockInAdvance(fruit);
    return fruit;
}

void PlantField::EndHarvest()
{
    // After a full harvest the list is empty and nothing is destroyed; after an early stop it
    // holds the fruits still waiting.
    for (const Ref<Fp_Food>& fruit : std::exchange(fruits, {}))
        fruit->object().Destroy();
    ripeEffect->SetActive(false);
    SetBusy(false);
}

void PlantField::FinishAtOnce()
{
    if (canClick)
        return;
    // Stopped first, so that the routine cannot go on and run its ending a second time.
    work.Stop();
    if (sowing)
        EndSowing();
    else
        EndHarvest();
}

} // namespace dewdrop
