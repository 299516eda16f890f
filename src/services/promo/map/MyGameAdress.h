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
/// In the store that this build is made for. An unknown name opens nothing.
void OpenStorePage(const std::string& itemName);

} // namespace MyGameAdress

} // namespace dewdrop
