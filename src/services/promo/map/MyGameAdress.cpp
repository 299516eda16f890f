/*
 * Loads the table of apps and picks the store in which to open one of them, by this build's own
 * package identifier.
 */
#include "services/promo/map/MyGameAdress.h"

#include "foundation/rooms/DontDestory.h"
#include "platform/app/Content.h"
#include "services/native/StoreLinks.h"

namespace dewdrop::MyGameAdress {
namespace {

constexpr const char* kTable = "tables/promo/otherApps";

struct Table {
    Table()
    {
        Reader reader(kTable);
        // A table that cannot be read counts as empty, so each later lookup ends in the error
        // below.
        ReadValue(Content::ReadJson(kTable).value_or(Json::Members{}), myAdress, reader);
        reader.ReportProblems();
    }

    OrderedMap<std::string, MySystem> myAdress;
};

} // namespace

const OrderedMap<std::string, MySystem>& MyAdress()
{
    return Service<Table>().myAdress;
}

void OpenStorePage(const std::string& itemName, std::string_view huaweiBuild)
{
    const MySystem* row = MyAdress().Find(itemName);
    if (!row)
        return ReportError("{} has no app \"{}\"", kTable, itemName);
    // "com.example.huawei" passes both suffix tests, "com.examplehuawei" only the looser one.
    if (StoreLinks::OwnPackageId().ends_with(huaweiBuild))
        DontDestory::OpenHuaweiMarket(row->huawei);
    else
        DontDestory::OpenMarket_Link(row->android);
}

} // namespace dewdrop::MyGameAdress
