/*
 * Checks that a food's colour text is read with or without its leading #.
 */
#include "play/food/FoodInfo.h"

#include <gtest/gtest.h>

namespace dewdrop {
namespace {

TEST(FoodInfoTest, ColoursAreReadInEveryHexFormAndAreOtherwiseBlack)
{
    // Short forms double each digit, so f804 becomes ff880044. Empty text and colour names fall
    // back to opaque black.
    const std::pair<const char*, const char*> cases[] = {
        {"ff8800", "#ff8800"}, {"#f80", "#ff8800"},   {"f804", "#ff880044"},
        {"", "#000000"},       {"tomato", "#000000"}, {"#ff880044", "#ff880044"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FoodInfo{.color = text}.GetColor(), Color::Parse(expected)) << text;
}

} // namespace
} // namespace dewdrop
