/*
 * Moves values between JSON and the C++ variables that a Fields list points to. ReadOne finds a
 * field by name and calls the read function of its type, while Write and CopyFrom walk the whole
 * list. Codec serves the plain types through the overloads of ReadPlain and WritePlain. Each
 * ReadPlain that can refuse a value hands Accept a converted candidate and a shape test, and a
 * misfit is reported and leaves the variable as it was.
 */
#include "platform/scene/Fields.h"

#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

#include <limits>

namespace dewdrop {

namespace {

bool IsNumberList(const Json& json, std::size_t fewest, std::size_t most)
{
    const auto& items = json.Items();
    return items.size() >= fewest && items.size() <= most &&
           std::all_of(items.begin(), items.end(), std::mem_fn(&Json::IsNumber));
}

bool FitsAnInt(const Json& json)
{
    // 3000000000 is an integer in JSON but fails here, as an int ends at 2147483647.
    return json.IsInteger() && std::in_range<int>(json.AsInteger());
}

/// Takes `candidate` if the JSON had the right shape for it.
template <class T>
bool Accept(bool fits, T& value, T candidate, Reader& reader, std::string_view expected)
{
    // The candidate was converted before this test, so that of a misfit is dropped here unused.
    if (!fits)
        return reader.Fail(fmt::format("expected {}", expected));
    value = std::move(candidate);
    return true;
}

// clang-format off
bool ReadPlain(const Json& j, bool& value, Reader& reader)
{ return Accept(j.IsBool(), value, j.AsBool(), reader, "true or false"); }
// The cast may wrap for a big number, but Accept then refuses the result.
bool ReadPlain(const Json& j, int& value, Reader& reader)
{ return Accept(FitsAnInt(j), value, static_cast<int>(j.AsInteger()), reader, "a whole number"); }
bool ReadPlain(const Json& j, std::int64_t& value, Reader& reader)
{ return Accept(j.IsInteger(), value, j.AsInteger(), reader, "a whole number"); }
bool ReadPlain(const Json& j, float& value, Reader& reader)
{ return Accept(j.IsNumber(), value, j.AsFloat(), reader, "a number"); }
bool ReadPlain(const Json& j, double& value, Reader& reader)
{ return Accept(j.IsNumber(), value, j.AsNumber(), reader, "a number"); }
bool ReadPlain(const Json& j, std::string& value, Reader& reader)
{ return Accept(j.IsText() || j.IsNull(), value, j.AsText(), reader, "a text"); }
// clang-format on

bool ReadPlain(const Json& json, Vec2& value, Reader& reader)
{
    const Vec2 read =
        json.IsNumber() ? Vec2(json.AsFloat()) : Vec2(json[0].AsFloat(), json[1].AsFloat());
    return Accept(json.IsNumber() || IsNumberList(json, 2, 2), value, read, reader, "[x, y]");
}

bool ReadPlain(const Json& json, Vec3& value, Reader& reader)
{
    const Vec3 read(json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat());
    // Two numbers will do, so a flat position needs no z.
    return Accept(IsNumberList(json, 2, 3), value, read, reader, "[x, y] or [x, y, z]");
}

bool ReadPlain(const Json& json, Rect& value, Reader& reader)
{
    const Rect read{{json[0].AsFloat(), json[1].AsFloat()}, {json[2].AsFloat(), json[3].AsFloat()}};
    return Accept(IsNumberList(json, 4, 4), value, read, reader, "[left, bottom, right, top]");
}

bool ReadPlain(const Json& json, Color& value, Reader& reader)
{
    const auto read = Color::Parse(json.AsText());
    // White only fills the argument when parsing failed, and Accept refuses it then.
    return Accept(read.has_value(), value, read.value_or(kWhite), reader, "\"#rrggbb[aa]\"");
}

bool ReadPlain(const Json& json, Json& value, Reader&)
{
    value = json;
    return true;
}

Json WritePlain(Json value)
{
    return value;
}

Json WritePlain(Vec2 value)
{
    return Json::Array{value.x, value.y};
}

Json WritePlain(Vec3 value)
{
    return Json::Array{value.x, value.y, value.z};
}

Json WritePlain(const Rect& value)
{
    return Json::Array{value.min.x, value.min.y, value.max.x, value.max.y};
}

Json WritePlain(Color value)
{
    std::string text = "#";
    // Clamping keeps each channel at two digits: 1.2 would give 306, which is 132 in hex. A
    // channel of 0.5 gives 127.5, rounded to 128 and written as 80. Alpha is written even when it
    // is 1.
    for (const float channel : {value.r, value.g, value.b, value.a})
        text += fmt::format("{:02x}", std::lround(Clamp01(channel) * 255));
    return text;
}

} // namespace

template <PlainValue T>
bool Codec<T>::Read(const Json& json, T& value, Reader& reader)
{
    return ReadPlain(json, value, reader);
}

template <PlainValue T>
Json Codec<T>::Write(const T& value)
{
    if constexpr (std::is_arithmetic_v<T>)
        return value;
    else
        return WritePlain(value);
}

// The member functions are defined in this file, so other files can link only with the types
// instantiated here.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<std::int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Color>;
template struct Codec<Rect>;
template struct Codec<Json>;

std::optional<int> detail::ReadEnum(const Json& json, const EnumTable& table, Reader& reader)
{
    std::optional<int> value = table.ValueOf(json.AsText());
    // A number counts only if the table has a name for it.
    if (FitsAnInt(json) && !table.NameOf(static_cast<int>(json.AsInteger())).empty())
        value = static_cast<int>(json.AsInteger());
    if (!value)
        reader.Fail(fmt::format("{} is no member of this enum", json.Dump()));
    return value;
}

bool Fields::Read(const Json& object, Reader& reader) const
{
    if (!object.IsObject())
        return reader.Fail("expected an object");
    // Faults in single members go to the reader; the result is true all the same.
    for (const auto& [name, value] : object.Entries())
        ReadOne(name, value, reader);
    return true;
}

void Fields::ReadOne(std::string_view name, const Json& value, Reader& reader) const
{
    const Reader::Step step(reader, name);
    // Searched from the back, so the field added last wins. Describe adds the base class's fields
    // first, which lets a derived class hide a base field of the same name.
    const auto field = std::find_if(list.rbegin(), list.rend(),
                                    [name](const Field& each) { return each.name == name; });
    if (field != list.rend())
        field->type->read(value, field->value, reader);
    else if (!reader.ignoreUnknownMembers)
        reader.Fail("unknown field");
}

Json Fields::Write() const
{
    Json::Members members;
    for (const Field& field : list)
        members.push_back({std::string(field.name), field.type->write(field.value)});
    return members;
}

void Fields::CopyFrom(const Fields& source, const CopyMap& map) const
{
    // Pairs fields by position, so both lists must have been filled by the same Describe.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].type->copy(source.list[i].value, list[i].value, map);
}

std::string_view Fields::TakeName(std::string_view& names)
{
    const std::string_view name = names.substr(0, names.find(','));
    // With "name, layer" the first call returns "name" and leaves " layer", whose space Trim
    // removes next time. No comma follows the last name, and std::min stops the cut at the end of
    // the text.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

} // namespace dewdrop
