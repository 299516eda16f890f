/*
 * Reads the outfit table from JSON on the first request, and answers later requests from the copy
 * it keeps.
 */
#include "play/clothes/ClothesSavePos.h"

#include "platform/app/Content.h"

namespace dewdrop {

namespace {
constexpr std::string_view kTable = "tables/ClothesData";
}

const SerClothesData& ClothesSavePos::DataInfo()
{
    if (!table) {
        // Filled before the read, so a failed read leaves an empty table and is not repeated.
        table.emplace();
        if (const std::optional<Json> json = Content::ReadJson(kTable)) {
            Reader reader{std::string(kTable)};
            ReadValue(*json, *table, reader);
            reader.ReportProblems();
        }
    }
    return *table;
}

} // namespace dewdrop
