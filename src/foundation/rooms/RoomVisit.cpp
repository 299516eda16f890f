/*
 * Counts visits to the fairy room, asks for a review at two milestones, and turns a change of
 * rooms into analytics events. Report looks up both rooms through EventsOf, which leaves the
 * mini-game room to EventsOfMiniGame, and the `stay` name ties the start of a timed visit to its
 * end.
 */
#include "foundation/rooms/RoomVisit.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/record/SaveReadInfo.h"
#include "minigames/room/MiniGameRoom.h"
#include "services/ratings/InAppReview.h"

namespace dewdrop::RoomVisit {
namespace {

/// The analytics events of a place: entering it, leaving it, and the timed stay between the two.
struct PlaceEvents {
    std::string_view entered, left, stay;
};

constexpr PlaceEvents kIndoors{"室内进入", "室内退出", "室内时长"};
constexpr PlaceEvents kOutdoors{"室外进入", "室外退出", "室外时长"};
constexpr PlaceEvents kJumpGame{"公主跳跃进入", "公主跳跃退出", "公主跳跃时长"};
constexpr PlaceEvents kPaintGame{"艺术填色进入", "艺术填色退出", "艺术填色时长"};
constexpr PlaceEvents kCatchGame{"天降美食进入", "天降美食退出", "天降美食时长"};
constexpr PlaceEvents kSearchGame{"寻物挑战进入", "寻物挑战退出", "寻物挑战时长"};

// These values index `getInAppReviewList` in the saved record, so their order must stay the same
// for existing saves.
enum ReviewFlag { kAfterSecondVisit, kAfterSecondLaunch };

std::optional<PlaceEvents> EventsOfMiniGame()
{
    using Game = MiniGameRoom::MiniGameType;
    // Read at the time of the call: when leaving is reported, the target must still be the game
    // that was played.
    switch (MiniGameRoom::tarMiniGameType()) {
    case Game::jumpGame: return kJumpGame;
    case Game::paintGame: return kPaintGame;
    case Game::catchThingGame: return kCatchGame;
    case Game::searchThingGame: return kSearchGame;
    default: return {};
    }
}

/// None for a room that is not reported.
std::optional<PlaceEvents> EventsOf(SceneNameType room)
{
    switch (room) {
    case SceneNameType::fairyRoom: return kIndoors;
    case SceneNameType::backyard: return kOutdoors;
    case SceneNameType::miniGame: return EventsOfMiniGame();
    default: return {};
    }
}

void AskForReviewOnce(ReviewFlag flag)
{
    if (SavedRecord().getInAppReviewList[flag])
        return;
    InAppReview::Instance().Review();
    SavedRecord().getInAppReviewList[flag] = true;
}

} // namespace

void CountFairyRoomVisit()
{
    MyDataInfo& record = SavedRecord();
    if (MyDataInfo::Add(record.GetInRoom) > 1)
        AskForReviewOnce(kAfterSecondVisit);
    // Both conditions remain true once met; the saved flags limit each to one request.
    if (record.openGameTimes > 1)
        AskForReviewOnce(kAfterSecondLaunch);
}

void Report(SceneNameType left, SceneNameType entered)
{
    // Leaving comes first, so that a stay ends before another of the same name starts. From the
    // title to the fairy room, only the second half logs anything.
    if (const auto place = EventsOf(left)) {
        MyFlurry::LogEvent(place->left);
        MyFlurry::EndTime(place->stay);
    }
    if (const auto place = EventsOf(entered)) {
        MyFlurry::LogEvent(place->entered);
        MyFlurry::StartTime(place->stay);
    }
}

} // namespace dewdrop::RoomVisit
