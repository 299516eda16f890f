#pragma once

#include <string>
#include <string_view>

/// The addresses of apps in the stores.
namespace dewdrop::StoreLinks {

const std::string& OwnPackageId();
std::string PageOf(std::string_view packageId);
std::string OwnPage();
std::string OwnReviews();
std::string OwnIosPage();

} // namespace dewdrop::StoreLinks
