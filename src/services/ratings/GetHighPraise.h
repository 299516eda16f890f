#pragma once

/// Asks the player for a good rating.
namespace dewdrop::GetHighPraise {

/// Opens this app's reviews in the store.
void OpenHighPraise();

} // namespace dewdrop::GetHighPraise
