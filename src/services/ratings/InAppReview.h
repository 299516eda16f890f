#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/native/ReviewKit.h"

namespace dewdrop {

/// The store's own review dialog. How it goes changes nothing in the game.
class InAppReview final : public SceneSingleton<InAppReview> {
public:
    /// Starts the review flow and returns at once.
    void Review();

private:
    void OnRequested(ReviewError error, const std::string& reviewInfo);
};

} // namespace dewdrop
