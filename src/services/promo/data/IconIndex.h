#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The icon cache's index file: pairs of texts, each after its length in groups of seven bits.
namespace dewdrop::IconIndex {

struct Record {
    std::string local;  ///< The icon's file name.
    std::string remote; ///< Its address.

    bool operator==(const Record&) const = default;
};

/// Skips a record whose name is not 40 hex digits, since that could be any file. One that runs past
/// the end of the bytes ends the reading.
std::vector<Record> Read(std::string_view bytes);
std::string Write(const std::vector<Record>& records);

} // namespace dewdrop::IconIndex
