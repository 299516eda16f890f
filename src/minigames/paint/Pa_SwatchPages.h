#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace dewdrop {

class Button;
class ScrollView;

/// A page of the palette: a grid of swatches, with a frame on the chosen one.
class Pa_SwatchPage : public Component {
public:
    DEW_COMPONENT(Component, preSprs, preObj, seleTf, scrollView)

    void Activate() override { StartRoutine(Open()); }
    void Begin() override;

protected:
    static constexpr int kNoSwatch = -1;

    explicit Pa_SwatchPage(int firstChoice) : nowSeleIndex(firstChoice) {}

    /// Makes the pens paint with that swatch.
    virtual void Use(int index) = 0;

private:
    Routine Open();
    void SeleColorBtn(int index);

    std::vector<Sprite> preSprs;
    Template preObj;
    Ref<Object> seleTf;
    Ref<ScrollView> scrollView;

    std::vector<Ref<Button>> colorBtns;
    int nowSeleIndex;
    bool isInit = false;
};

/// The page of colours.
class Pa_ColorChPanel final : public Pa_SwatchPage {
public:
    DEW_COMPONENT(Pa_SwatchPage, colorStrs)

    Pa_ColorChPanel() : Pa_SwatchPage(0) {}

private:
    void Use(int index) override;

    std::vector<std::string> colorStrs; ///< Hex digits, without the "#".
};

/// The page of patterns. Opening it changes nothing until one has been chosen.
class Pa_PatternChPanel final : public Pa_SwatchPage {
public:
    DEW_COMPONENT(Pa_SwatchPage, patternTexs)

    Pa_PatternChPanel() : Pa_SwatchPage(kNoSwatch) {}

private:
    void Use(int index) override;

    std::vector<Sprite> patternTexs;
};

} // namespace dewdrop
