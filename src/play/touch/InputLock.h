#pragma once

namespace dewdrop {

/// For a sequence that must not be disturbed: releases every finger, and then neither the room nor
/// the UI answers a touch.
void LockInput();
void UnlockInput();

} // namespace dewdrop
