#pragma once

#include "foundation/record/MyDataInfo.h"

namespace dewdrop {

/// Saved games to start a journey or a measurement from. They need a running app.
namespace Records {

/// The tutorial is over: its furniture and the plant field are unpacked, the yard door is open, and
/// these fairies live in the fairy room.
MyDataInfo TutorialDone(const std::vector<FairyType>& grown = {FairyType::a1, FairyType::a2});
/// The same with half of the furniture unpacked, and eight fairies grown.
MyDataInfo Halfway();
/// The same with all furniture unpacked and five of every food in stock.
MyDataInfo AllOpen(const std::vector<FairyType>& grown = {FairyType::a1, FairyType::a2});
/// The same with every fairy grown, all of them living in `home`.
MyDataInfo Complete(SceneNameType home = SceneNameType::fairyRoom);

} // namespace Records

} // namespace dewdrop
