/*
 * Runs one dressing session for a fairy. Show loads her saved outfit into wearClothesInfo; from
 * then on each change alters that copy and redraws her from it, and ConfirmBtnClick writes it into
 * the record. Both buttons leave through CloseUI, so going back simply drops the copy. The marks
 * on worn items in the lists depend on onUpdateBanClothesBtnSele being raised.
 */
#include "play/dressup/UI_DressUpPanel.h"

#include "fairies/pet/FairyCtrl.h"
#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/panels/GameUI.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/ObjectPool.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "play/dressup/DU_ClothesContent.h"
#include "play/dressup/DU_FairyModle.h"
#include "play/dressup/DU_TitleItem.h"
#include "play/dressup/DressUpEvents.h"
#include "play/dressup/WearRules.h"

namespace dewdrop {

namespace {

constexpr std::string_view kShowingPoses[] = {"moren2", "moren3"};
constexpr std::string_view kIdlePoses[] = {"moren", "moren4"};
constexpr SoundType kPraises[] = {SoundType::praise1, SoundType::praise2, SoundType::praise3,
                                  SoundType::praise4};
constexpr float kPraiseDelay = 0.3f;

// Shared slot behind instance(). Init and Show both fill it, and Hide empties it before the panel
// is destroyed, so that instance() stops handing out a panel that is going away.
struct OpenDressUpPanel {
    Ref<UI_DressUpPanel> panel;
};

} // namespace

DEW_REGISTER(UI_DressUpPanel)

Ref<UI_DressUpPanel> UI_DressUpPanel::instance()
{
    return Service<OpenDressUpPanel>().panel;
}

const std::vector<ClothesConfigModel>& UI_DressUpPanel::clothesConfigModels()
{
    return ConfigManager::Instance().GetConfigModels<ClothesConfigModel>();
}

void UI_DressUpPanel::Init()
{
    using FindHelper::FindChild;
    Base::Init();
    Service<OpenDressUpPanel>().panel = this;

    scrollRect = FindChild<ScrollView>(this, "Scroll View");
    titles = FindChild(this, "titlePar")->GetAllInChildren<DU_TitleItem>(Search::All);
    for (const Ref<DU_ClothesContent>& list : clothesContents)
        list->Init();

    FindChild<Button>(this, "confirmBtn")->onClick.Add(this, &UI_DressUpPanel::ConfirmBtnClick);
    FindChild<Button>(this, "backBtn")->onClick.Add(this, &UI_DressUpPanel::BackBtnClick);
    fairyModle->onDressUpDefClothes.Add(this, &UI_DressUpPanel::OnModelTapped);
}

void UI_DressUpPanel::Show(const PanelArgs& args)
{
    Service<OpenDressUpPanel>().panel = this;
    nowFairyType = args.fairyType;
    onClosePanel = args.onDressed;
    if (const OwnedFairyDetail* owned = SavedRecord().FindFairy(nowFairyType))
        wearClothesInfo = owned->wearClothesInfo.Copy();

    SwitchTitle(nowSeleTitlePartType);
    FairyCtrl::ChangeSlot(nowFairyType, fairySkGra);
    UpdateWearClothes();
    onUpdateBanClothesBtnSele();
    // UpdateWearClothes has just started a showing pose; this replaces it, so that she idles when
    // the panel opens.
    PlayPOS(false);
}

void UI_DressUpPanel::Hide()
{
    Service<OpenDressUpPanel>().panel = nullptr;
    object().Destroy();
}

void UI_DressUpPanel::SwitchTitle(ClothesPartType partType)
{
    nowSeleTitlePartType = partType;
    for (const Ref<DU_TitleItem>& title : titles)
        title->SetSele(title->partType == partType);
    for (const Ref<DU_ClothesContent>& list : clothesContents) {
        list->SetActive(list->partType == partType);
        if (list->partType == partType)
            scrollRect->content = RectTransform::Of(list);
    }
    // Otherwise the glide of the old list would carry over to the new one.
    scrollRect->SetEnabled(false);
    scrollRect->SetEnabled(true);
}

void UI_DressUpPanel::WearClothes_Data(ClothesPartType partType, const std::string& clothesName)
{
    Wear(wearClothesInfo, partType, clothesName);
    UpdateWearClothes();
}

void UI_DressUpPanel::WearUnderWearClothes_Data()
{
    CoverWithUnderwear(wearClothesInfo);
    UpdateWearClothes();
}

void UI_DressUpPanel::UpdateWearClothes()
{
    PlayPOS(true);
    if (wearClothesInfo.wearClothesDic.empty())
        return WearDefaultClothes();

    fairyModle->ChangeClothes(nowFairyType);
    FairyCtrl::WearOnly(wearClothesInfo, fairySkGra);
}

// Clearing the copy matters as much as the look: confirming afterwards saves an empty outfit,
// which the next Show turns into the default clothes again.
void UI_DressUpPanel::WearDefaultClothes()
{
    wearClothesInfo.wearClothesDic.clear();
    fairyModle->TakeOffClothes();
    FairyCtrl::WearDefaultClothes(nowFairyType, fairySkGra);
}

void UI_DressUpPanel::OnModelTapped()
{
    AudioManager::Instance().PlaySound(SoundType::dressUpClothes);
    WearDefaultClothes();
    // This change does not come from the lists, so they have to be told that their marks are out
    // of date.
    onUpdateBanClothesBtnSele();
}

// Keeps itself running through onComplete. A showing pose plays once and then gives way to idling;
// an idle pose is queued twice before a new pick, as in moren, moren, moren4, moren4.
void UI_DressUpPanel::PlayPOS(bool isShowing)
{
    const std::string_view pose = Random::Pick(isShowing ? kShowingPoses : kIdlePoses);
    Ref<TrackEntry> last = fairySkGra->SetAnimation(0, pose, false);
    if (!isShowing)
        last = fairySkGra->AddAnimation(0, pose, false);
    // The listener goes on the last entry queued: on the first of two idle entries it would pick
    // anew before the second had played.
    last->onComplete.Add(this, [this] { PlayPOS(false); });
}

void UI_DressUpPanel::PlayDressUpEff()
{
    AudioManager& audio = AudioManager::Instance();
    // Two calls close together would otherwise have the praises talk over each other, which is why
    // the id is kept from one call to the next.
    audio.StopSound(praiseAudioId);
    praiseAudioId = audio.PlaySound(Random::Pick(kPraises), kPraiseDelay, false);

    const Ref<Object> stars = ObjectPool::Instance().CreateObject(
        Template(dressUpStatEffObj), dressUpStatEffObj->Position(), this);
    stars->SetSiblingIndex(dressUpStatEffObj->SiblingIndex());
}

void UI_DressUpPanel::ConfirmBtnClick()
{
    // The record has to hold the outfit before CreateJson is called. If the fairy is not in the
    // record, nothing is stored and the panel closes all the same.
    if (OwnedFairyDetail* owned = SavedRecord().FindFairy(nowFairyType))
        owned->wearClothesInfo = wearClothesInfo;
    SaveReadInfo::Instance().CreateJson();
    AudioManager::Instance().PlaySound(SoundType::dressConfirm);
    CloseUI();
    MyFlurry::LogEvent(DressUpEvents::kConfirmed);
}

void UI_DressUpPanel::BackBtnClick()
{
    AudioManager::Instance().PlaySound(SoundType::clickCloseBtn);
    CloseUI();
}

void UI_DressUpPanel::CloseUI()
{
    GameUI::Instance().HideUI(this);
    // Leaving by either button passes true, so the callback cannot tell a saved outfit from a
    // dropped one.
    onClosePanel(true);
    MyFlurry::LogEvent(DressUpEvents::kLeft);
    MyFlurry::EndTime(DressUpEvents::kDuration);
}

} // namespace dewdrop
