/*
 * Plays a store's two review steps, going by the setting "review". The request hands out the
 * product's name as review info, and the launch puts the info it gets into the dialog's question.
 */
#include "platform/native/desktop/DesktopReview.h"

#include "platform/native/desktop/Answers.h"
#include "platform/native/desktop/SystemAlert.h"

namespace dewdrop {

namespace {

DEW_ENUM(ReviewAnswer, Quiet, Dialog, RequestFails, LaunchFails)

bool Is(ReviewAnswer answer)
{
    return ChosenAnswer<ReviewAnswer>("review") == answer;
}

} // namespace

void DesktopReview::RequestReviewFlow(std::function<void(ReviewError, std::string)> onDone)
{
    const ReviewError error =
        Is(ReviewAnswer::RequestFails) ? ReviewError::RequestFailed : ReviewError::NoError;
    Answer(std::bind_front(std::move(onDone), error, Settings::Text("productName")));
}

void DesktopReview::LaunchReviewFlow(const std::string& reviewInfo,
                                     std::function<void(ReviewError)> onDone)
{
    const ReviewError error =
        Is(ReviewAnswer::LaunchFails) ? ReviewError::LaunchFailed : ReviewError::NoError;
    // Bound once and shared by both ways out, so the caller gets the same error whichever button
    // is tapped, or with no dialog at all.
    const auto finish = std::bind_front(std::move(onDone), error);
    if (!Is(ReviewAnswer::Dialog))
        return Answer(finish);
    SystemAlert::Show("Review", fmt::format("Do you enjoy {}?", reviewInfo), {"Not now", "Yes!"},
                      [finish](int /*button*/) { Answer(finish); });
}

} // namespace dewdrop
