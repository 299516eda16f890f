#pragma once

#include "foundation/core/SceneSingleton.h"

namespace dewdrop {

/// The store's own review dialog.
class InAppReview final : public SceneSingleton<InAppReview> {
public:
    /// Starts the review flow and returns at once.
    void Review() {}
};

} // namespace dewdrop
