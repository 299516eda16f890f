/*
 * Deals one card for each grown-up fairy in the save, moves a frame along them by arrows or taps,
 * and reports the choice through the opener's callback. Init wires the children, then Show deals
 * the cards and measures where they lie. Move and OnCardTapped lead to Select, which sets
 * nowSeleIndex and nowShowingIndex; these two place both the frame and the row. Confirming and
 * closing both leave through ClosePanel, but only confirming sets a fairy first.
 */
#include "minigames/room/UI_MiniGameSeleFairyPanel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/panels/GameUI.h"
#include "foundation/panels/UIHandler.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/MyExtension.h"
#include "foundation/tools/RoutineUtils.h"
#include "minigames/room/SF_CardItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"

namespace dewdrop {

namespace {
constexpr int kCardsInView = 3;
constexpr float kUnselectedScale = 0.96f;
constexpr float kMoveSeconds = 0.1f;
constexpr float kBumpDistance = 50;
constexpr float kBumpBackSeconds = 0.3f;
constexpr float kCheerSeconds = 2;
} // namespace

DEW_REGISTER(UI_MiniGameSeleFairyPanel)

void UI_MiniGameSeleFairyPanel::Init()
{
    using FindHelper::FindChild;
    Base::Init();
    cardPar = FindChild(this, "cardPar");
    seleTf = FindChild(this, "sele");
    FindChild<Button>(this, "lBtn")->onClick.Add(this, [this] { Move(true); });
    FindChild<Button>(this, "rBtn")->onClick.Add(this, [this] { Move(false); });
    FindChild<Button>(seleTf, "confirmBtn")->onClick.Add(this, [this] { OnConfirmBtnClick(); });
    FindChild<Button>(this, "closeBtn")->onClick.Add(this, [this] {
        AudioManager::Instance().PlaySound(SoundType::clickCloseBtn);
        ClosePanel();
    });
}

void UI_MiniGameSeleFairyPanel::Show(const PanelArgs& args)
{
    Base::Show(args);
    onClosePanel = args.onFairyChosen;
    DealCards();
    // With no grown-up fairy the frame is hidden, and the confirm button inside it too, so
    // OnConfirmBtnClick does not index an empty list.
    seleTf->SetActive(!creCardItems.empty());
    if (creCardItems.empty())
        return;

    Object& first = creCardItems.front()->object();
    // A single card leaves spacingX at 0, and both arrows then end in Bump.
    if (CardCount() > 1)
        spacingX = creCardItems[1]->object().LocalPosition().x - first.LocalPosition().x;
    firstCardX = seleTf->Parent()->WorldToLocal(first.Position()).x;
    MyExtension::SetLocalPosX(seleTf, SelectedCardX());
    first.SetLocalScale(1);
}

void UI_MiniGameSeleFairyPanel::DealCards()
{
    // Cards are appended without clearing the list, which relies on Hide destroying the panel
    // between openings.
    for (const OwnedFairyDetail& owned : SavedRecord().ownedFairys) {
        if (!owned.isGrowUp)
            continue;
        const Ref<Object> card = cardObj.Instantiate(cardPar);
        card->SetActive(true);
        card->SetLocalScale(kUnselectedScale);
        creCardItems.push_back(card->Get<SF_CardItem>());
        creCardItems.back()->Init(owned.fairyType);
        // The index is captured by value right after the push_back, so the third card keeps 3 - 1
        // = 2. It stays right because the list is not reordered later.
        card->Get<UIHandler>()->onMouseClick.Add(
            this, [this, index = CardCount() - 1](const PointerEvent&) { OnCardTapped(index); });
    }
    const Ref<RowLayout> row = cardPar->Get<RowLayout>();
    // A row that overflows the view starts at its left end, to match nowShowingIndex 0; a shorter
    // one is centred.
    row->alignment = CardCount() > kCardsInView ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
    // The row is laid out at once, because Show reads the cards' positions as soon as this
    // returns.
    row->Rebuild();
}

float UI_MiniGameSeleFairyPanel::SelectedCardX() const
{
    // With firstCardX -200, spacingX 200, card 3 selected and card 2 leftmost, this gives -200 +
    // 200 * 1 = 0.
    return firstCardX + spacingX * static_cast<float>(nowSeleIndex - nowShowingIndex);
}

void UI_MiniGameSeleFairyPanel::Move(bool isLeft)
{
    AudioManager::Instance().PlaySound(SoundType::seleFairylBtn);
    if (creCardItems.empty())
        return;
    // Bump and Select each start a new tween on the frame, so the running one is stopped first;
    // otherwise two would pull it at once.
    seleTfMoveXTween.Kill();
    const int wanted = nowSeleIndex + (isLeft ? -1 : 1);
    if (wanted < 0 || wanted >= CardCount())
        Bump(isLeft);
    else
        Select(wanted);
}

void UI_MiniGameSeleFairyPanel::Bump(bool isLeft)
{
    // Measured from the selected card's place and not from where the frame is now, so quick
    // repeated bumps do not make it drift.
    const float x = SelectedCardX();
    const float overshoot = isLeft ? -kBumpDistance : kBumpDistance;
    seleTfMoveXTween =
        Tween::Sequence(this)
            .Append(Tween::LocalMoveX(seleTf, x + overshoot, kMoveSeconds))
            .Append(Tween::LocalMoveX(seleTf, x, kBumpBackSeconds).SetEase(Ease::OutElastic));
}

void UI_MiniGameSeleFairyPanel::Select(int index)
{
    // The frame keeps to the middle place, except at the row's two ends.
    nowSeleIndex = index;
    // With five cards, indexes 0 to 4 give the leftmost cards 0, 0, 1, 2, 2, so the frame stands
    // at places 0, 1, 1, 1, 2.
    nowShowingIndex = Clamp(index - kCardsInView / 2, 0, CardCount() - kCardsInView);

    seleTfMoveXTween =
        Tween::LocalMoveX(seleTf, SelectedCardX(), kMoveSeconds).SetEase(Ease::InOutQuad);
    cardParMoveXTween.Kill();
    cardParMoveXTween =
        Tween::LocalMoveX(cardPar, -spacingX * static_cast<float>(nowShowingIndex), kMoveSeconds)
            .SetEase(Ease::InOutQuad);
    for (int i = 0; i < CardCount(); ++i)
        creCardItems[i]->ScaleTo(i == index ? 1 : kUnselectedScale, kMoveSeconds);
}

void UI_MiniGameSeleFairyPanel::OnCardTapped(int index)
{
    constexpr float kHopScale = 1.06f, kHopSeconds = 0.08f;
    AudioManager::Instance().PlaySound(SoundType::seleFairylBtn);
    seleTfMoveXTween.Kill();
    if (index != nowSeleIndex)
        return Select(index);
    const Ref<SF_CardItem> card = creCardItems[index];
    card->ScaleTo(kHopScale, kHopSeconds);
    RoutineUtils::ThisDelayCall(card, kHopSeconds, [card] { card->ScaleTo(1, kHopSeconds); });
}

void UI_MiniGameSeleFairyPanel::OnConfirmBtnClick()
{
    const Ref<SF_CardItem> card = creCardItems[nowSeleIndex];
    AudioManager::Instance().PlaySound(SoundType::confirmSeleFairy);
    // Stored before the delay, so that ClosePanel hands over this fairy and not the initial none.
    nowSeleFairyType = card->fairyType;
    card->PlayAnim("kaixin", true);

    // Input must come back even if the panel has gone meanwhile.
    MyGlobal::eventSystem().SetEnabled(false);
    RoutineUtils::DelayCall(AppOwner(), kCheerSeconds, [panel = Ref(this)] {
        MyGlobal::eventSystem().SetEnabled(true);
        if (panel)
            panel->ClosePanel();
    });
}

void UI_MiniGameSeleFairyPanel::ClosePanel()
{
    GameUI::Instance().HideUI(this);
    onClosePanel(nowSeleFairyType);
}

} // namespace dewdrop
