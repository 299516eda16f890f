/*
 * Reads arbitrary text as an icon index, checks the local names, and requires the records to
 * survive being written and read again.
 */
#include "services/promo/data/IconIndex.h"

#include "fuzz/Fuzz.h"

namespace dewdrop {

void Fuzz(std::string_view input)
{
    const std::vector<IconIndex::Record> records = IconIndex::Read(input);
    for (const IconIndex::Record& record : records) {
        // Without dots and slashes a name can form neither a parent folder nor a deeper path.
        Require(!record.local.empty() && record.local.find_first_of("./") == std::string::npos,
                "no name leads out of the icons' folder");
    }
    Require(IconIndex::Read(IconIndex::Write(records)) == records, "what is written reads back");
}

} // namespace dewdrop
