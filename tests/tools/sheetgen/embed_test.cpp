// String 1 goes into the generated source as a literal that reads back unchanged.
#include "tools/sheetgen/embed.h"

#include <gtest/gtest.h>

namespace zoop::sheetgen {
namespace {

TEST(Embed, StringLiteralsEscapeWhatCppWouldMisread) {
    EXPECT_EQ(cppStringLiteral("A \"B\"\\\n"), R"("A \"B\"\\\n")");
    // A hex escape would swallow the digit after it, so the literal is split there.
    EXPECT_EQ(cppStringLiteral("\x01"
                               "A\x7F"
                               "z"),
              R"("\x01" "A\x7Fz")");
    EXPECT_EQ(resourceFunctionName("quarble"), "quarbleResources");
}

}  // namespace
}  // namespace zoop::sheetgen
