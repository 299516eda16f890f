#pragma once

#include "foundation/panels/UIBase.h"

/// What the scripted players ask of the running game. All of it may be asked in any scene.
namespace dewdrop::Look {

/// None before the main scene.
SceneNameType Room();
/// The open panels, oldest first.
std::vector<UIPanelEnum> Panels();
/// The title room is in view, with no switch under way.
bool IsAtTitle();

} // namespace dewdrop::Look
