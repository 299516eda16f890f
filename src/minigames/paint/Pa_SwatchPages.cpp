/*
 * Builds a palette page with one button for each sprite, and makes the chosen swatch the game's
 * paint. Begin makes the buttons once; Open runs at each activation and repeats the page's last
 * choice, so that turning to a page also brings back its paint. One index serves the sprite, the
 * button and the colour or pattern, so those lists must share one order.
 */
#include "minigames/paint/Pa_SwatchPages.h"

#include "minigames/paint/PaintGameCtrl.h"
#include "minigames/painting/PaintImg.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace dewdrop {

DEW_REGISTER(Pa_SwatchPage)
DEW_REGISTER(Pa_ColorChPanel)
DEW_REGISTER(Pa_PatternChPanel)

void Pa_SwatchPage::Begin()
{
    for (const Sprite& picture : preSprs) {
        const Ref<Object> swatch = preObj.Instantiate(object());
        swatch->SetActive(true);
        swatch->Get<Image>()->sprite = picture;
        const auto index = static_cast<int>(colorBtns.size());
        colorBtns.push_back(swatch->Get<Button>());
        colorBtns.back()->onClick.Add(this, [this, index] {
            AudioManager::Instance().PlaySound(SoundType::clickColor);
            SeleColorBtn(index);
        });
    }
    // The frame joins the page later, and must not be given a cell.
    const Ref<Layout> grid = Get<Layout>();
    grid->Rebuild();
    grid->SetEnabled(false);
    isInit = true;
}

Routine Pa_SwatchPage::Open()
{
    // Activation can come before Begin, when there are no buttons to choose from yet.
    co_await Until([this] { return isInit; });
    scrollView->content = RectTransform::Of(this);
    if (nowSeleIndex != kNoSwatch)
        SeleColorBtn(nowSeleIndex);
}

void Pa_SwatchPage::SeleColorBtn(int index)
{
    nowSeleIndex = index;
    seleTf->SetParent(object());
    seleTf->SetPosition(colorBtns.at(index)->object().Position());
    seleTf->SetActive(true);
    Use(index);
}

void Pa_ColorChPanel::Use(int index)
{
    const Ref<PaintGameCtrl> game = PaintGameCtrl::instance();
    game->ChangePenColor(PaintGameCtrl::PenColorType::color);
    // Text that does not parse leaves the former colour in force, though the pens have already
    // turned from patterns to colour.
    if (const auto color = Color::Parse("#" + colorStrs.at(index)))
        game->SetPaintColor(*color);
}

void Pa_PatternChPanel::Use(int index)
{
    const Ref<PaintGameCtrl> game = PaintGameCtrl::instance();
    game->ChangePenColor(PaintGameCtrl::PenColorType::pattern);
    game->paintImg->SetCustomPattern(patternTexs.at(index));
}

} // namespace dewdrop
