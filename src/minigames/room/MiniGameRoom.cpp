#include "minigames/room/MiniGameRoom.h"

namespace dewdrop {

namespace {

struct Choice {
    MiniGameRoom::MiniGameType game = MiniGameRoom::MiniGameType::none;
};

} // namespace

DEW_REGISTER(MiniGameRoom)

MiniGameRoom::MiniGameType& MiniGameRoom::tarMiniGameType()
{
    return Service<Choice>().game;
}

} // namespace dewdrop
