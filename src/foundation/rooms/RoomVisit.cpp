#include "foundation/rooms/RoomVisit.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/record/SaveReadInfo.h"
#include "minigames/room/MiniGameRoom.h"
#include "services/ratings/InAppReview.h"

namespace dewdrop::RoomVisit {
namespace {

// An event's name is that of a place with one of these after it.
constexpr const char* kEntered = "进入";
constexpr const char* kLeft = "退出";
constexpr const char* kDuration = "时长";

enum ReviewFlag { kAfterSecondVisit, kAfterSecondLaunch };

std::string MiniGameName()
{
    using Game = MiniGameRoom::MiniGameType;
    switch (MiniGameRoom::tarMiniGameType()) {
    case Game::jumpGame: return "公主跳跃";
    case Game::paintGame: return "艺术填色";
    case Game::catchThingGame: return "天降美食";
    case Game::searchThingGame: return "寻物挑战";
    default: return {};
    }
}

/// Empty for a room that is not reported.
std::string PlaceName(SceneNameType room)
{
    switch (room) {
    case SceneNameType::fairyRoom: return "室内";
    case SceneNameType::backyard: return "室外";
    case SceneNameType::miniGame: return MiniGameName();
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
    if (++record.GetInRoom > 1)
        AskForReviewOnce(kAfterSecondVisit);
    if (record.openGameTimes > 1)
        AskForReviewOnce(kAfterSecondLaunch);
}

void Report(SceneNameType left, SceneNameType entered)
{
    if (const std::string place = PlaceName(left); !place.empty()) {
        MyFlurry::LogEvent(place + kLeft);
        MyFlurry::EndTime(place + kDuration);
    }
    if (const std::string place = PlaceName(entered); !place.empty()) {
        MyFlurry::LogEvent(place + kEntered);
        MyFlurry::StartTime(place + kDuration);
    }
}

} // namespace dewdrop::RoomVisit
