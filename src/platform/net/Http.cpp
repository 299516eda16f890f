/*
 * Lets a routine wait for a GET, and builds and checks the text of links.
 */
#include "platform/net/Http.h"

#include "platform/app/App.h"
#include "platform/app/Settings.h"
#include "platform/core/Strings.h"

#include <cctype>

namespace dewdrop::Http {

// `outcome` must outlive the routine and is written only once the request is done. The routine's
// frame holds the only strong reference to the request, so destroying the frame lets it go.
Routine Get(std::string url, HttpRequest* outcome, HttpLimits limits)
{
    const auto request = CurrentHost().Http().Get(url, limits);
    co_await Until([&] { return request->done; });
    *outcome = *request;
}

std::string Address(std::string_view hostSetting, std::string_view pathAndQuery)
{
    std::string_view host = Settings::Text(hostSetting);
    if (host.empty())
        return {};
    // The setting "host/" and the path "/a" join as "host/a".
    if (host.ends_with('/'))
        host.remove_suffix(1);
    const bool hasScheme = host.find("://") != std::string_view::npos;
    return fmt::format("{}{}{}", hasScheme ? "" : "https://", host, pathAndQuery);
}

std::string Escape(std::string_view text)
{
    constexpr std::string_view kUnreserved = "-._~";
    std::string escaped;
    for (const char letter : text) {
        // A plain char above 127 may be negative, which isalnum does not accept. In UTF-8, "é"
        // comes out as %C3%A9.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || kUnreserved.find(letter) != std::string_view::npos)
            escaped += letter;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

bool IsSafeLink(std::string_view link)
{
    const std::string lower = ToLower(link);
    return (lower.starts_with("https://") || lower.starts_with("http://") ||
            lower.starts_with("market://")) &&
           std::ranges::none_of(link, [](unsigned char byte) { return std::iscntrl(byte); });
}

} // namespace dewdrop::Http
