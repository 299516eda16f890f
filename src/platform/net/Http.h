#pragma once

#include "platform/net/HttpClient.h"
#include "platform/scene/Routine.h"

#include <string_view>

namespace dewdrop::Http {

/// Waits for a GET and leaves its outcome in `outcome`. Stopping the routine cancels the request.
Routine Get(std::string url, HttpRequest* outcome, HttpLimits limits = {});

/// A path on the site that a setting names, over https unless the setting has a scheme of its own.
/// Empty when the setting is.
std::string Address(std::string_view hostSetting, std::string_view pathAndQuery);
/// Writes all but letters, digits and `-._~` as %XX.
std::string Escape(std::string_view text);
/// Whether a link from the network may be handed to the system: https, http or market alone.
bool IsSafeLink(std::string_view link);

} // namespace dewdrop::Http
