#pragma once

#include "foundation/config/ConfigModels.h"
#include "foundation/panels/UIBase.h"
#include "foundation/record/RecordDetails.h"
#include "platform/scene/Template.h"

namespace dewdrop {

class DU_ClothesContent;
class DU_FairyModle;
class DU_TitleItem;
class ScrollView;
class SkeletonAnimation;

/// The full-screen panel on which a fairy is dressed. It works on a copy of what she wears, which
/// only the confirm button saves.
class UI_DressUpPanel final : public UIBase {
public:
    DEW_COMPONENT(UIBase, lockObj, clothesItemObj, clothesItemSeleObj, clothesItemSelePsObj,
                  fairySkGra, fairyModle, clothesContents, dressUpStatEffObj)

    /// The open panel, if any.
    static Ref<UI_DressUpPanel> instance();
    /// The rows of the clothes table; the first is the body's.
    static const std::vector<ClothesConfigModel>& clothesConfigModels();

    void Init() override;
    /// Reads `fairyType` and `onDressed`.
    void Show(const PanelArgs& args) override;
    void Hide() override;

    void SwitchTitle(ClothesPartType partType);
    /// An empty name takes the part off.
    void WearClothes_Data(ClothesPartType partType, const std::string& clothesName);
    void TakeOffClothes(ClothesPartType partType) { WearClothes_Data(partType, ""); }
    void WearUnderWearClothes_Data();
    /// Praise and rising stars.
    void PlayDressUpEff();

    /// What the lists are made of: a lock, a thumbnail, and the mark and sparkle of the worn one.
    Template lockObj, clothesItemObj, clothesItemSeleObj, clothesItemSelePsObj;
    Ref<ScrollView> scrollRect;
    /// The working copy. While it is empty she wears her own outfit.
    WearClothesInfo wearClothesInfo;
    /// Raised when the lists must mark the worn items afresh.
    Event<> onUpdateBanClothesBtnSele;

private:
    void UpdateWearClothes();
    void WearDefaultClothes();
    void OnModelTapped();
    /// Has her show herself off once, or idle; either way she goes on idling.
    void PlayPOS(bool isShowing);
    void ConfirmBtnClick();
    void BackBtnClick();
    void CloseUI();

    Ref<SkeletonAnimation> fairySkGra;
    Ref<DU_FairyModle> fairyModle;
    std::vector<Ref<DU_TitleItem>> titles;
    std::vector<Ref<DU_ClothesContent>> clothesContents;
    Ref<Object> dressUpStatEffObj;

    ClothesPartType nowSeleTitlePartType = ClothesPartType::hat;
    FairyType nowFairyType = FairyType::none;
    CallBack<bool> onClosePanel;
    int praiseAudioId = -1;
};

} // namespace dewdrop
