#include "host/print/styled_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

/// What a fresh process does first: a print context, then variables set (as the annex edition of a position and the
/// test's folders are), then a line laid out.
[[noreturn]] void Set_Variables_beside_the_Fonts()
{
    const auto context = print::Make_Print_Context();
    for (int i = 0; i < 3000; ++i) {
        const std::string name = "SP_FONT_TEST_" + std::to_string(i);
        setenv(name.c_str(), "a value that makes the environment grow", 1);
    }
    const print::LAYOUT_PTR layout = print::Make_Text_Layout(context.get(), "Nachweis erbracht", 10.0, false);
    std::_Exit(layout != nullptr ? 0 : 1);
}

} // namespace

// Pango loads the font configuration on a thread of its own unless it is loaded already; that thread reads the
// environment, and a variable set meanwhile crashed it in about one process of fifteen. The program loads it on the
// calling thread before Pango's font map: forty fresh processes that set variables at once all end well.
TEST(FontConfiguration, IsLoadedBeforePangosThreadSoThatSettingVariablesBesideItIsSafe)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int run = 0; run < 40; ++run) {
        EXPECT_EXIT(Set_Variables_beside_the_Fonts(), ::testing::ExitedWithCode(0), "") << "run " << run;
    }
}
