// Inline mark-up as the list's typesetter sets it.

#include "host/print/styled_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The logical width of a styled text in body style, points.
double Width_of(const std::string& text)
{
    const auto context = print::Make_Print_Context();
    print::CHAR_STATE state;
    const print::STYLED_LINE line = print::Style_Line(text, state);
    const print::LAYOUT_PTR layout =
        print::Make_Layout(context.get(), line, 0, line.Chars.size(), print::Style_of_Number(4));
    PangoRectangle logical{};
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return double(logical.width) / PANGO_SCALE;
}

TEST(Styled_Text, The_Title_Style_Is_Bold_At_The_Size_Of_Its_Line)
{
    // Legends and notes of the joint's list are written in the title style ("\xCES"); set larger than their line
    // they stood out above the headings. Bold at the line's size: wider than the plain text, narrower than the same
    // text set 1.25 times as large.
    const std::string text = "Ausnutzung aus Abscheren mit Zug";
    const double plain = Width_of(text);
    const double title = Width_of("\xCES" + text);
    EXPECT_GT(title, plain);
    EXPECT_LT(title, 1.15 * plain);
}

} // namespace
