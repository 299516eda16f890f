/*
 * Holds a JSON value in a variant and leaves only the text format to nlohmann's library: its SAX
 * parser feeds Builder, which assembles a Json from the events, and Dump copies the tree into a
 * library document to print it. The accessors fall back on shared empty constants rather than
 * throw, so lookups can be chained through missing members. Members sit in a plain list, so
 * finding one by key walks that list.
 */
#include "platform/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <unordered_map>

namespace dewdrop {

namespace {

using Document = nlohmann::ordered_json;

/// Deeper than any real text, and shallow enough for the stack.
constexpr std::size_t kMaxDepth = 100;

/// Builds a value from the parser's events. The library's own tree takes quadratic time over a long
/// list or a large object, with which a text from the network could hold up a frame.
class Builder final : public nlohmann::json_sax<Document> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override
    {
        // The library reports non-negative integers here. One above 9223372036854775807 does not
        // fit the signed type, so it becomes a double and may lose its last digits.
        const bool huge = number > std::numeric_limits<std::int64_t>::max();
        return huge ? Add(static_cast<double>(number)) : Add(static_cast<std::int64_t>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Add(Close().items); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Add(Close().members); }
    /// A key that comes twice keeps its first place and its last value.
    bool key(std::string& name) override
    {
        // A new key gets a null member at once, which Add fills when the value arrives. For
        // {"a":1,"b":2,"a":3} the third key finds place 0 again, so 3 overwrites 1 and the order
        // stays a, b. The map spares a walk through the members for each key.
        Level& level = levels.back();
        const auto [place, isNew] = level.places.try_emplace(name, level.members.size());
        if (isNew)
            level.members.push_back({std::move(name), {}});
        level.awaitedMember = place->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Document::exception& failure) override
    {
        // The library opens its messages with a code in brackets.
        const std::string_view message = failure.what();
        error = message.substr(message.find("] ") + 2);
        return false;
    }

    Json result;
    // Stands unless parse_error replaces it: when Open returns false, the parser stops without
    // reporting an error of its own.
    std::string error = "nested too deeply";

private:
    // An array or object that is still being read. The first key sets awaitedMember, and from then
    // on Add fills members instead of appending items.
    struct Level {
        Json::Array items;
        Json::Members members;
        std::unordered_map<std::string, std::size_t> places;
        std::optional<std::size_t> awaitedMember;
    };

    bool Open()
    {
        levels.emplace_back();
        return levels.size() <= kMaxDepth;
    }
    Level Close()
    {
        // The level leaves the stack before its contents go to Add, so they land in the enclosing
        // level, or in result if this was the outermost one.
        Level level = std::move(levels.back());
        levels.pop_back();
        return level;
    }
    bool Add(Json value)
    {
        if (levels.empty())
            result = std::move(value);
        else if (Level& level = levels.back(); level.awaitedMember)
            level.members[*level.awaitedMember].value = std::move(value);
        else
            level.items.push_back(std::move(value));
        return true;
    }

    std::vector<Level> levels;
};

// Integers are tested before numbers because IsNumber holds for both: 5 is written as 5, not as
// 5.0. A null matches no branch and leaves the document null.
Document ToDocument(const Json& json)
{
    Document document;
    if (json.IsObject()) {
        document = Document::object();
        for (const auto& [key, member] : json.Entries())
            document[key] = ToDocument(member);
    } else if (json.IsArray()) {
        document = Document::array();
        for (const Json& item : json.Items())
            document.push_back(ToDocument(item));
    } else if (json.IsText()) {
        document = json.AsText();
    } else if (json.IsBool()) {
        document = json.AsBool();
    } else if (json.IsInteger()) {
        document = json.AsInteger();
    } else if (json.IsNumber()) {
        document = json.AsNumber();
    }
    return document;
}

/// The double nearest to the float's shortest decimal form: 0.1, not 0.10000000149.
double Widen(float number)
{
    const std::string text = fmt::format("{}", number);
    double wide = number;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

// The empty value is static, so a reference to it stays good. A reference to a held value is good
// only while the Json it came from keeps that value.
template <class T, class Variant>
const T& OrEmpty(const Variant& value)
{
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

// Has recognises a missing member by this object's address, so there must be just one.
const Json& Null()
{
    static const Json null;
    return null;
}

} // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(std::int64_t{number}) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(float number) : value(Widen(number)) {}
Json::Json(double number) : value(number) {}
// Without this overload a string literal would become a bool, a conversion the language prefers to
// one that builds a class.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text, std::string* error)
{
    Builder builder;
    if (Document::sax_parse(text, &builder, Document::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true))
        return std::move(builder.result);
    if (error)
        *error = builder.error;
    return std::nullopt;
}

std::string Json::Dump() const
{
    // An indent of -1 keeps the output on one line. With replace, broken UTF-8 is written as a
    // substitute character, where the default handler would throw.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

// clang-format off
bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value); }
bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
bool Json::IsText() const { return std::holds_alternative<std::string>(value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(value); }

bool Json::AsBool() const { return OrEmpty<bool>(value); }
// A held double gives 0 here, even 2.0; AsNumber takes both kinds.
std::int64_t Json::AsInteger() const { return OrEmpty<std::int64_t>(value); }
double Json::AsNumber() const { return IsInteger() ? double(AsInteger()) : OrEmpty<double>(value); }
const std::string& Json::AsText() const { return OrEmpty<std::string>(value); }
const Json::Array& Json::Items() const { return OrEmpty<Array>(value); }
const Json::Members& Json::Entries() const { return OrEmpty<Members>(value); }
// clang-format on

float Json::AsFloat() const
{
    constexpr double kLimit = std::numeric_limits<float>::max();
    // Converting a double beyond the float's range is undefined, so 1e300 is first brought down to
    // the largest float.
    return static_cast<float>(std::clamp(AsNumber(), -kLimit, kLimit));
}

bool Json::Has(std::string_view key) const
{
    // Compares addresses, not values, so a member that is there but holds null still counts.
    return &(*this)[key] != &Null();
}

const Json& Json::operator[](std::string_view key) const
{
    for (const Member& member : Entries()) {
        if (member.key == key)
            return member.value;
    }
    return Null();
}

const Json& Json::operator[](std::size_t index) const
{
    return index < Items().size() ? Items()[index] : Null();
}

Json& Json::Set(std::string_view key, Json member)
{
    auto& members = IsObject() ? std::get<Members>(value) : value.emplace<Members>();
    for (Member& existing : members) {
        if (existing.key == key) {
            existing.value = std::move(member);
            return *this;
        }
    }
    members.push_back({std::string(key), std::move(member)});
    return *this;
}

Json& Json::Push(Json item)
{
    (IsArray() ? std::get<Array>(value) : value.emplace<Array>()).push_back(std::move(item));
    return *this;
}

} // namespace dewdrop
