#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace dewdrop {

class Image;
class LoadingPromoPage;
class RectTransform;

/// The loading overlay. It shows a progress panel and the promo page by turns.
class Loading final : public Component {
public:
    DEW_COMPONENT(Component, loadingPage)

    /// What the overlay waits for. The functions are called only while `owner` lives.
    struct Load {
        Owner owner;
        /// From 0 to 1.
        std::function<float()> updateProgressHandle;
        float minDuration = 0;
        /// One frame after the overlay has opened.
        std::function<void()> startHandle{};
        std::function<void()> finishedHandle{};
        /// Without one the overlay closes half a second after `finishedHandle`.
        std::function<bool()> allowClose{};
    };

    /// Made on first use, and kept for the run.
    static Loading& Instance();
    static bool IsShowing();
    /// Loads the overlay's pictures a little each frame, so that its first showing does not stall.
    static Routine Preload();

    void Load_ByProgress(Load dataLoad);

private:
    void Open();
    Routine Run(Load dataLoad);
    void ShowProgress(float progress);
    void Close();

    Ref<LoadingPromoPage> loadingPage;
    Ref<Object> loadPanel;
    Ref<Image> fillImg;
    Ref<RectTransform> hintRTf;
    /// Whether this load shows the progress panel.
    bool isShowDefLoad = false;
};

} // namespace dewdrop
