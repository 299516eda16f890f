/*
 * Converts the icon index between bytes and records. `Read` takes texts in pairs off the front of
 * a shrinking view, and `Write` puts them down in the same order, file name before address.
 */
#include "services/promo/data/IconIndex.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

namespace dewdrop::IconIndex {
namespace {

constexpr std::size_t kNameLength = 40;
constexpr int kGroupBits = 7;
constexpr unsigned kMoreGroups = 0x80;
// Five groups hold 35 bits, which is why the length is summed in 64.
constexpr int kMostGroups = 5;

// Gives nothing when the bytes are used up, the length has too many groups, or it exceeds what is
// left. Some bytes may be gone by then, so the caller has to stop reading.
std::optional<std::string_view> TakeText(std::string_view& bytes)
{
    std::uint64_t length = 0;
    for (int group = 0; group < kMostGroups && !bytes.empty(); ++group) {
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        // The lowest group comes first: the bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
        length |= std::uint64_t{byte & ~kMoreGroups} << (group * kGroupBits);
        if (byte & kMoreGroups)
            continue;
        if (length > bytes.size())
            break;
        const std::string_view text = bytes.substr(0, length);
        bytes.remove_prefix(length);
        return text;
    }
    return std::nullopt;
}

void PutText(std::string& bytes, std::string_view text)
{
    std::size_t length = text.size();
    // For a length of 300 the cast keeps the low eight bits, 0xAC, and the last byte is 0x02.
    for (; length >= kMoreGroups; length >>= kGroupBits)
        bytes += static_cast<char>(length | kMoreGroups);
    bytes += static_cast<char>(length);
    bytes += text;
}

bool IsIconName(std::string_view name)
{
    // `isxdigit` is undefined for a negative char, hence the unsigned parameter.
    return name.size() == kNameLength &&
           std::ranges::all_of(name, [](unsigned char digit) { return std::isxdigit(digit); });
}

} // namespace

std::vector<Record> Read(std::string_view bytes)
{
    std::vector<Record> records;
    while (const auto local = TakeText(bytes)) {
        const auto remote = TakeText(bytes);
        if (!remote)
            break;
        // Checked after both texts are taken, so a skipped record leaves the next pair aligned.
        if (IsIconName(*local))
            records.push_back({std::string(*local), std::string(*remote)});
    }
    return records;
}

std::string Write(const std::vector<Record>& records)
{
    std::string bytes;
    for (const Record& record : records) {
        PutText(bytes, record.local);
        PutText(bytes, record.remote);
    }
    return bytes;
}

} // namespace dewdrop::IconIndex
