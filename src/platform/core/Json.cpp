#include "platform/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace dewdrop {

namespace {

using Document = nlohmann::ordered_json;

/// Deeper than any real text, and shallow enough for the stack.
constexpr int kMaxDepth = 100;

Json FromDocument(const Document& document)
{
    if (document.is_object()) {
        Json::Members members;
        for (const auto& [key, member] : document.items())
            members.push_back({key, FromDocument(member)});
        return members;
    }
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document)
            items.push_back(FromDocument(item));
        return items;
    }
    if (document.is_string())
        return document.get<std::string>();
    if (document.is_boolean())
        return document.get<bool>();
    const bool huge = document.is_number_unsigned() &&
                      document.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max();
    if (document.is_number_float() || huge)
        return document.get<double>();
    return document.is_number() ? Json(document.get<std::int64_t>()) : Json();
}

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

template <class T, class Variant>
const T& OrEmpty(const Variant& value)
{
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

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
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > kMaxDepth)
            throw std::runtime_error("nested too deeply");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth, true, /*ignore_comments=*/true));
    } catch (const std::exception& failure) {
        if (error) {
            // The library opens its messages with a code in brackets.
            const std::string_view message = failure.what();
            *error = message.starts_with('[') ? message.substr(message.find("] ") + 2) : message;
        }
        return std::nullopt;
    }
}

std::string Json::Dump() const
{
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
std::int64_t Json::AsInteger() const { return OrEmpty<std::int64_t>(value); }
double Json::AsNumber() const { return IsInteger() ? double(AsInteger()) : OrEmpty<double>(value); }
const std::string& Json::AsText() const { return OrEmpty<std::string>(value); }
const Json::Array& Json::Items() const { return OrEmpty<Array>(value); }
const Json::Members& Json::Entries() const { return OrEmpty<Members>(value); }
// clang-format on

float Json::AsFloat() const
{
    constexpr double kLimit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsNumber(), -kLimit, kLimit));
}

bool Json::Has(std::string_view key) const
{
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
