// Widths and placement of the widget area's texts.

#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "ui/widgets/widget_text.h"
#include "ui/widgets/wrapped_view_text.h"
#include "widget_fixture.h"

namespace {

// Checks the widths that the text functions return and the places where their items land. Expected
// values are mostly built from bare font widths plus fixed additions, so they do not hang on the
// font's pixel sizes. Further tests cover inactive texts, an area that is not selected or not
// registered, and wrapping.
int Base_Width(const char* text)
{
    return Text_Width_in_Font(text, FONT_BASE);
}

} // namespace

TEST_F(WIDGET_TEST, MarkedTextsCountOnlyTheirMarkedWords)
{
    // Measure_Marked_Text_Width is given no font and measures in the current one, so its calls
    // stand between Pop_RFont and Push_RFont.
    Pop_RFont(FONT_BASE);
    // A colour mark: the number is not measured, the five letters after the blank are.
    EXPECT_EQ(Measure_Marked_Text_Width("ab\xCE"
                                        "C4 Stahl\xCE"
                                        "c"),
              Base_Width("ab") + Base_Width("Stahl"));
    // The literals are split after \xCE because a hex escape takes in every hex digit that
    // follows; B, b, c and f would otherwise become part of it.
    EXPECT_EQ(Measure_Marked_Text_Width("x\xCE"
                                        "Bfy\xCE"
                                        "bz"),
              Base_Width("x") + Base_Width("fy") + Base_Width("z"));
    // A bold mark around a single letter measures nothing; text after it counts when more
    // than one character follows the closing mark.
    EXPECT_EQ(Measure_Marked_Text_Width("\xCE"
                                        "Bf\xCE"
                                        "b ist"),
              Base_Width(" ist"));
    EXPECT_EQ(Measure_Marked_Text_Width("Keine Marke"), Base_Width("Keine Marke"));
    Push_RFont();

    // A text with letters gets 3 pixels more than its font width and bold adds 2, which is all
    // that an empty bold text measures.
    EXPECT_EQ(Styled_Text_Width("Stahl", FONT_BASE), Base_Width("Stahl") + 3);
    EXPECT_EQ(Styled_Text_Width("Stahl", FONT_BASE | FONT_BOLD), Base_Width("Stahl") + 5);
    EXPECT_EQ(Styled_Text_Width("", FONT_BASE | FONT_BOLD), 2);
}

TEST_F(WIDGET_TEST, EmptyTextsAddAnItemWithTheirLeastWidth)
{
    EXPECT_EQ(Add_Widget_Text(10, 20, "", nullptr), 0);
    EXPECT_EQ(Count(VIEW_TEXT), 1);
    EXPECT_EQ(Add_Widget_Shadow_Text(10, 20, "", nullptr), 2);
    Set_Widget_Font(FONT_BASE | FONT_BOLD);
    EXPECT_EQ(Add_Widget_Text(10, 20, "", nullptr), 2);
}

TEST_F(WIDGET_TEST, LabelsAlignOnTheirWidth)
{
    const int width = Styled_Text_Width("Schraube", Get_Widget_Font());
    EXPECT_EQ(Add_Widget_Label(100, 50, "Schraube", LABEL_TOP, LABEL_RIGHT, nullptr), width);
    EXPECT_EQ(Last().X1, 100 - width);
    EXPECT_EQ(Last().Y1, 59);
    Add_Widget_Label(100, 50, "Schraube", LABEL_MIDDLE, LABEL_CENTRE, nullptr);
    // An odd width is rounded up before it is halved: 45 gives 23, so the text would start at 77.
    EXPECT_EQ(Last().X1, 100 - (width + 1) / 2);
    EXPECT_EQ(Last().Y1, 55);
}

TEST_F(WIDGET_TEST, InactiveTextsAreGreyAndOfferNoHotSpot)
{
    const int inactive = 0;
    VALUE_WORD target = 0;
    Add_Widget_Text_Hot_Spot(10, 30, "Mehr", &target, 7, &inactive);
    EXPECT_EQ(Last().Colour, Nearest_Color_Index(198, 195, 198));
    // The grey text is still added; what is missing is the area to click.
    EXPECT_EQ(Count(VIEW_HOT_SPOT), 0);

    const int active = 1;
    const int width = Add_Widget_Text_Hot_Spot(10, 30, "Mehr", &target, 7, &active);
    ASSERT_EQ(Last().Kind, VIEW_HOT_SPOT);
    EXPECT_EQ(Last().X2 - Last().X1, width);
    EXPECT_EQ(Last().Word, 7);
}

TEST_F(WIDGET_TEST, IndexedTextsPlaceTheIndexBehindTheMainText)
{
    const int main = Base_Width("f");
    const int index = Text_Width_in_Font("y,k", FONT_SMALL);
    // The main text adds 3 pixels and the index 4. With widths of 5 and 12 the result is 24, and
    // the index starts at 10 + 5 + 3 + 1 = 19. An empty index drops its 4 pixels too.
    EXPECT_EQ(Add_Widget_Indexed_Text(10, 40, "f", "y,k", nullptr), main + 3 + index + 4);
    EXPECT_EQ(Last().X1, 10 + main + 3 + 1);
    EXPECT_EQ(Last().Y1, 41);
    EXPECT_EQ(Add_Widget_Indexed_Text(10, 40, "f", "", nullptr), main + 3);
}

TEST_F(WIDGET_TEST, NothingIsAddedWithoutAWidgetArea)
{
    Select_Widget_Area(-1);
    EXPECT_EQ(Add_Widget_Text(10, 20, "Text", nullptr), 0);
    EXPECT_EQ(Add_Widget_Boxed_Text(10, 20, "Text", nullptr), 0);
    EXPECT_EQ(Add_Widget_Centred_Text(20, "Text", nullptr), 0);
    // Add_Widget_Text also returns 0 for an empty text, so the empty list is the proof that
    // nothing was added.
    EXPECT_TRUE(Items().empty());
}

TEST_F(WIDGET_TEST, AnAreaWithoutRegistryEntryHasNoOrigin)
{
    // -1000 stands for no origin, until the area is registered and selected again.
    EXPECT_EQ(Widget_Area_Origin().X, -1000);
    EXPECT_EQ(Widget_Area_Origin().Y, -1000);
    int dx = 0, dy = 0;
    Register_Widget_Area(5, Area, 30, 40, 330, 240, &dx, &dy);
    Select_Widget_Area(Area);
    EXPECT_EQ(Widget_Area_Origin().X, 30);
    EXPECT_EQ(Widget_Area_Origin().Escape_Code, 5);
    EXPECT_EQ(Unregister_Widget_Area(), 0);
}

TEST_F(WIDGET_TEST, WrappedTextsBreakAtTheirLastFittingBlank)
{
    int y = 20;
    Pop_RFont(FONT_BASE);
    // Leaves 2 pixels to spare after the second word, too little for "Schrauben".
    const int limit = Text_Width_in_Font("Stirnplatte mit", FONT_BASE) + 2;
    Push_RFont();
    Add_Wrapped_Text_to_View_Area(Area, 10, limit, &y, "Stirnplatte mit Schrauben\n\nEnde", FONT_BASE, 0, 15);
    ASSERT_EQ(Count(VIEW_TEXT), 3); // the empty line adds no item but a step
    // Two wrapped lines, the empty one and "Ende" make four steps, so y ends at 80 and the last
    // line stands at 65.
    EXPECT_EQ(y, 20 + 4 * 15);
    // The blank at the break stays with the line before it.
    EXPECT_EQ(Items().front().Text, "Stirnplatte mit ");
    EXPECT_EQ(Last().Text, "Ende");
    EXPECT_EQ(Last().Y1, 20 + 3 * 15);
}
