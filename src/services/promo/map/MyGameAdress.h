#pragma once

#include "platform/scene/Fields.h"

namespace dewdrop {

/// Where one of the maker's apps is found in each store.
struct MySystem {
    std::string ios;     ///< A link.
    std::string android; ///< A link.
    std::string huawei;  ///< A package identifier.

    DEW_RECORD(ios, android, huawei)
};

/// The table of the maker's other apps, by short name.
namespace MyGameAdress {

const OrderedMap<std::string, MySystem>& MyAdress();
/// How the big map tells a build for the Huawei store by its own package identifier.
inline constexpr std::string_view kHuaweiBuild = ".huawei";
/// The other store buttons' looser test, which also takes a name without the dot.
inline constexpr std::string_view kHuaweiBuildLoosely = "huawei";

/// In the Huawei store when this app's own package identifier ends with `huaweiBuild`, else in the
/// other one. An unknown name opens nothing.
void OpenStorePage(const std::string& itemName, std::string_view huaweiBuild = kHuaweiBuildLoosely);

} // namespace MyGameAdress

} // namespace dewdrop
