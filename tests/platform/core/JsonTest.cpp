/*
 * Parses short texts and compares the dumped result or the error text, word for word where the
 * wording is fixed.
 */
#include "platform/core/Json.h"

#include <gmock/gmock.h>

namespace dewdrop {

namespace {

TEST(JsonTest, KeepsOrderAndTheLastValueOfARepeatedKey)
{
    const auto json = Json::Parse(
        R"({"b": [1, {"x": null}, []], /* note */ "a": 2.5, "b": [true, "t"], "c": {}})");
    // "b" keeps its first place but takes its second value; the note and the spaces are gone.
    EXPECT_EQ(json.value_or(Json()).Dump(), R"({"b":[true,"t"],"a":2.5,"c":{}})");
}

TEST(JsonTest, SaysWhyATextIsRefused)
{
    std::string error;
    EXPECT_FALSE(Json::Parse("{\n\"a\": }", &error));
    EXPECT_THAT(error, testing::StartsWith("parse error at line 2"));
    EXPECT_FALSE(Json::Parse(std::string(100'000, '['), &error));
    EXPECT_EQ(error, "nested too deeply");
}

} // namespace

} // namespace dewdrop
