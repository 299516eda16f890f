#pragma once

namespace dewdrop {

/// Reads every table as the game does and follows the names in it. Gives the number of files.
int CheckTables();

} // namespace dewdrop
