#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dewdrop {

/// A JSON value whose objects keep their order. Asking for the wrong kind gives an empty value
/// of the kind asked for, so a reader of untrusted text needs no check before each step.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    Json();
    Json(bool flag);
    Json(int number);
    Json(std::int64_t number);
    Json(float number); ///< Is written with the fewest digits that read back the same.
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. On failure `error` says what is wrong, with line and column.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// One line without blanks.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const Array& Items() const;
    const Members& Entries() const;

    bool Has(std::string_view key) const;
    /// Null when there is no such member or item.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Replaces or appends a member; anything but an object becomes one first.
    Json& Set(std::string_view key, Json member);
    /// Appends an item; anything but an array becomes one first.
    Json& Push(Json item);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace dewdrop
