/*
 * Asks the store for a review flow and launches it with the info that the request brings back. The
 * two steps are chained by callbacks wrapped in OnMainThread, and a failed request ends the chain
 * with a line in the log.
 */
#include "services/ratings/InAppReview.h"

#include "platform/app/MainThread.h"
#include "platform/native/NativeKits.h"

namespace dewdrop {

namespace {

void LogLaunch(ReviewError error)
{
    Log("{}", error == ReviewError::NoError ? "InAppReview Success" : EnumName(error));
}

} // namespace

void InAppReview::Review()
{
    NativeKits::Current().review->RequestReviewFlow(
        OnMainThread<ReviewError, std::string>({this, &InAppReview::OnRequested}));
}

void InAppReview::OnRequested(ReviewError error, const std::string& reviewInfo)
{
    if (error != ReviewError::NoError)
        return Log("{}", EnumName(error));
    NativeKits::Current().review->LaunchReviewFlow(reviewInfo,
                                                   OnMainThread<ReviewError>({this, &LogLaunch}));
}

} // namespace dewdrop
