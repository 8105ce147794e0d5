// Every printed line stays inside the text width and the margins in force: padded lines that do not fit
// wrap at a blank, titles wrap, and what is set beside a block ends before it. Nothing is lost or overprinted.

#include "host/print/list_charset.h"
#include "host/print/list_reader.h"
#include "host/print/page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using print::ITEM_KIND;
using print::POINTS_PER_CM;

constexpr double INK_TOLERANCE_PT = 0.25;

// The title block of a position and the protection lines of the fire record, as their writers put them into
// the list: a position title longer than the text width, a program version line in the title table at 12 cm,
// and the padded λ_p / c_p / ρ_p line.
const std::string WRITERS_TITLE_AND_FIRE_LINES =
    "#RESERVE\n6\n#CONTENTS\n"
    " POS. 12: Stirnplattenstoß A des Hallenrahmens in Achse 7 zwischen Riegel und Stütze, mit Brandschutz\n"
    "#SETYPOS\n768 1\n#SETMARGINS\n257 12 0\n"
    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
    " ╬SK7-EC3NO Stirnplattenstoß mit Bördelschrauben und Brandschutznachweis 1.2 12.03.26\n#END_OF_TEXT\n"
    "#SETYPOS\n1024 1\n#SETMARGINS\n257 0 0\n#SETYPOS\n1 0.254\n#RESERVE\n3\n"
    "#BOOKMARK\n16\n ╬@1. Brandschutz\n\n"
    "#SHOWPARA\n0x0\n5\n-1\n ╬@1. Brandschutz\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
    "#SETYPOS\n1 0.1\n#SETYPOS\n1 -0.19\n\n"
    "#SHOWPARA\n0x0\n4\n-1\n"
    " thermische Beanspruchung mit der Einheitstemperaturkurve,  Feuerwiderstandsdauer t = 30.0 min\n"
    " Wärmedämmschutz durch Spritzputz:\n"
    " Wärmeleitfähigkeit ┼╬\\p╬r = 0.12 W/(m╬/.╬rK),  spezifische Wärmekapazität c╬\\p╬r = 1100 J/(kg╬/.╬rK),  "
    "Rohdichte ╦╬\\p╬r = 550 kg/m·\n"
    " Feuchtigkeitsgehalt p╬\\p╬r = 12.0 %,  Dicke des Dämmstoffs d╬\\p╬r = 25.0 mm\n"
    "#END_OF_TEXT\n0x0\n-1\n";

/// Expected texts are written as UTF-32 literals: narrow literals are compiled to code page 850.
std::string UTF8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) {
        print::Append_UTF8(out, c);
    }
    return out;
}

print::LAID_OUT_LIST Lay_Out(const std::string& bytes)
{
    static const auto context = print::Make_Print_Context();
    return print::Lay_Out_List(print::Read_List(bytes).Document, context.get());
}

/// One printed line: its text and the boxes of its ink and of its line, in points on the page.
struct PRINTED_LINE
{
    std::string Text; // UTF-8
    double Ink_Right = 0;
    double Left = 0, Right = 0, Top = 0, Bottom = 0;
};

std::vector<PRINTED_LINE> Printed_Lines(const print::PAGE& page)
{
    std::vector<PRINTED_LINE> lines;
    for (const print::PAGE_ITEM& item : page.Items) {
        if (item.Kind != ITEM_KIND::Text_Line) {
            continue;
        }
        PangoLayoutLine* line = pango_layout_get_line_readonly(item.Layout.get(), item.Line_Index);
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(line, &ink, &logical);
        const auto pt = [](int pango_units) { return double(pango_units) / PANGO_SCALE; };
        const char* text = pango_layout_get_text(item.Layout.get());
        lines.push_back({std::string(text + line->start_index, size_t(line->length)), item.X + pt(ink.x + ink.width),
                         item.X + pt(logical.x), item.X + pt(logical.x + logical.width), item.Y + pt(logical.y),
                         item.Y + pt(logical.y + logical.height)});
    }
    return lines;
}

std::string Without_Blanks(std::string text)
{
    std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    return text;
}

struct FIT_CASE
{
    const char* Name;
    std::string List;
    double Right_Margin_cm;        // of the lines checked
    std::vector<std::string> Kept; // texts that must come out whole, blanks ignored (UTF-8)
};

std::string Paragraph(const std::string& header, const std::string& text)
{
    return "#SHOWPARA\n" + header + "-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

const std::string LONG_PADDED = "Nachweis der Schrauben  Zugtragfähigkeit F╬\\t,Rd╬r = 141.2 kN,  "
                                "Abschertragfähigkeit F╬\\v,Rd╬r = 117.6 kN,  Lochleibung F╬\\b,Rd╬r = 230.4 kN";

const std::vector<FIT_CASE> FIT_CASES = {
    {"title block and fire lines of the writers",
     WRITERS_TITLE_AND_FIRE_LINES,
     0,
     {UTF8(U"POS.12:StirnplattenstoßAdesHallenrahmensinAchse7zwischenRiegelundStütze,mitBrandschutz"),
      UTF8(U"K7-EC3NOStirnplattenstoßmitBördelschraubenundBrandschutznachweis1.212.03.26"),
      UTF8(U"Wärmeleitfähigkeitλp=0.12W/(m.K),spezifischeWärmekapazitätcp=1100J/(kg.K),Rohdichteρp=550kg/m³")}},
    {"padded line within margins, continuation at the second indent",
     "#SETMARGINS\n257 3 2.5\n" + Paragraph("0x20\n4\n1 0.5 1 1.5\n", LONG_PADDED),
     2.5,
     {UTF8(U"NachweisderSchraubenZugtragfähigkeitFt,Rd=141.2kN,AbschertragfähigkeitFv,Rd=117.6kN,"
           U"LochleibungFb,Rd=230.4kN")}},
    {"table row too wide for the smallest style",
     "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n" + std::string(" Zeile ") + std::string(190, 'x') + "  Ende  " +
         std::string(20, 'y') + "\n#END_OF_TEXT\n",
     0,
     {"Zeile" + std::string(190, 'x') + "Ende" + std::string(20, 'y')}},
    {"gap box in a narrow column",
     "#SETMARGINS\n257 12 0\n#SHOWPARA\n0x1\n4\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n",
     0,
     {UTF8(U"LückeinderDruckliste(Zeile3):Absatzkopf")}},
};

TEST(Line_Fit, Every_Line_Ends_Inside_The_Margin_And_Nothing_Is_Lost_Or_Overprinted)
{
    for (const FIT_CASE& fit : FIT_CASES) {
        SCOPED_TRACE(fit.Name);
        const print::LAID_OUT_LIST list = Lay_Out(fit.List);
        const double margin = print::TEXT_LEFT_PT + (print::TEXT_WIDTH_CM - fit.Right_Margin_cm) * POINTS_PER_CM;
        std::string printed;
        for (const print::PAGE& page : list.Pages) {
            const std::vector<PRINTED_LINE> lines = Printed_Lines(page);
            for (size_t i = 0; i < lines.size(); ++i) {
                const PRINTED_LINE& a = lines[i];
                printed += a.Text;
                EXPECT_LE(a.Ink_Right, margin + INK_TOLERANCE_PT) << a.Text;
                for (size_t k = i + 1; k < lines.size(); ++k) {
                    const PRINTED_LINE& b = lines[k];
                    const bool overlap = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom - INK_TOLERANCE_PT &&
                                         b.Top < a.Bottom - INK_TOLERANCE_PT;
                    EXPECT_FALSE(overlap) << a.Text << " / " << b.Text;
                }
            }
        }
        for (const std::string& kept : fit.Kept) {
            EXPECT_NE(Without_Blanks(printed).find(kept), std::string::npos) << kept;
        }
    }
}

TEST(Line_Fit, Padded_Line_Wraps_At_A_Blank_Before_A_Field_That_Fits_A_Line_Whole)
{
    const print::LAID_OUT_LIST list = Lay_Out(WRITERS_TITLE_AND_FIRE_LINES);
    ASSERT_EQ(list.Pages.size(), 1u);
    const std::vector<PRINTED_LINE> lines = Printed_Lines(list.Pages[0]);
    const auto line_of = [&](const std::string& start) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const PRINTED_LINE& line) { return line.Text.starts_with(start); });
    };
    const auto conductivity = line_of(UTF8(U"Wärmeleitfähigkeit"));
    const auto density = line_of("Rohdichte");
    ASSERT_NE(conductivity, lines.end());
    ASSERT_NE(density, lines.end());
    // The field moves whole to the next line, at the paragraph's second indent (none here).
    const std::string density_field = UTF8(U"Rohdichteρp=550kg/m³");
    EXPECT_EQ(Without_Blanks(density->Text), density_field);
    EXPECT_NEAR(density->Top, conductivity->Bottom, 1.0);
    EXPECT_NEAR(density->Left, print::TEXT_LEFT_PT, 0.5);
    // The title at 12 cm keeps to its column and the text beside it ends before it.
    const auto version = line_of("K7-EC3NO");
    ASSERT_NE(version, lines.end());
    EXPECT_NEAR(version->Left, print::TEXT_LEFT_PT + 12 * POINTS_PER_CM, 0.5);
    const auto first_body = line_of("thermische");
    ASSERT_NE(first_body, lines.end());
    EXPECT_LT(first_body->Right, version->Left);
}

} // namespace
