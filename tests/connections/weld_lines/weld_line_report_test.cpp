// The report of the weld line check: the moved moments, the weld list of the symmetric case and the point rows.

#include "connections/weld_lines/weld_line_check.h"
#include "connections/weld_lines/weld_line_section.h"
#include "host/print/list_reader.h"
#include "host/print/page_layout.h"
#include "host/print/picture_painter.h"
#include "host/print/styled_text.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

WELD_LINE_CHECK Make_Record(int type, double h, double t_w, double b, double t_f)
{
    WELD_LINE_CHECK rec;
    Init_Weld_Line_Check(&rec);
    rec.gamma_M2 = 1.25;
    Reset_and_Check_Steel_Material(&rec.plate.Material);
    rec.plate.T = 20.0;
    STEEL_PROFILE& p = rec.profile;
    p.kind = PROFILE_PARAMETRIC;
    p.type = type;
    p.h = h, p.t_w = t_w;
    p.b_o = p.b_u = b;
    p.t_fo = p.t_fu = t_f;
    p.rolled = 1;
    Reset_and_Check_Steel_Material(&p.steel);
    Check_Profile(&p, nullptr, 0, "");
    Setup_Profile_Weld_Lines(&p, rec.length, rec.number);
    for (double& l : rec.length)
        l = 0.0;
    rec.check_mode = Weld_Check_Full;
    return rec;
}

std::string Report(WELD_LINE_CHECK& rec, int detail, int extra = 0, int sketches = 0)
{
    std::FILE* list = std::tmpfile();
    Check_Weld_Line_Section(&rec, list, detail, extra, sketches, 0);
    std::string text;
    std::rewind(list);
    for (int c = std::fgetc(list); c != EOF; c = std::fgetc(list))
        text += static_cast<char>(c);
    std::fclose(list);
    return text;
}

TEST(WeldLineReport, MovedMomentsFollowTheSignOfTheBendingStress)
{
    // An angle welded on its outer faces: the weld centroid lies off the profile's, so N moves both moments.
    WELD_LINE_CHECK rec = Make_Record(PROFILE_ANGLE, 100.0, 10.0, 100.0, 10.0);
    rec.throat[0] = rec.throat[1] = 5.0;
    rec.N = 20e3;
    rec.M_z = 1e6;
    LINE_SECTION s;
    WELD_LINE_CHECK probe = rec;
    ASSERT_EQ(Build_Line_Section_Stresses(probe, WELD_LINE_REPORT{}, s), 0);
    ASSERT_GT(std::abs(s.y_w), 1.0);
    // With σ = −M_z·y/I_z, N acting at the profile's centroid adds N·y_w about the weld centroid.
    const double M_wz = 1.0 + 20.0 * s.y_w * 0.001;
    EXPECT_NEAR(s.forces.M_wz, M_wz, 1e-9);
    char expected[96];
    std::snprintf(expected, sizeof expected, "M╬\\w,z╬r = M╬\\z,Ed╬r + N╬\\Ed╬r%sy╬\\w╬r = %.2lf kNm", OLI_Times_Sign,
                  M_wz);
    const std::string text = Report(rec, 2);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find("╬HNachweis für Naht"), std::string::npos) << text;
}

TEST(WeldLineReport, SymmetricISectionListsTheMirrorWeldsOnce)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_I, 300.0, 8.0, 150.0, 12.0);
    for (int slot : {0, 1, 5, 2, 6, 3, 4, 7})
        rec.throat[slot] = 4.0;
    rec.N = 100e3;
    rec.M_y = 20e6;
    const std::string text = Report(rec, 1, 1);
    char mirror[32];
    std::snprintf(mirror, sizeof mirror, "╬tsiehe Naht %d", rec.number[2]);
    EXPECT_NE(text.find(mirror), std::string::npos) << text;
    EXPECT_NE(text.find("Extremale Spannungen"), std::string::npos) << text;
    EXPECT_NE(text.find("U╬\\w╬r = "), std::string::npos) << text;
    EXPECT_EQ(text.find("y╬\\w╬r ="), std::string::npos) << text; // no y_w in the symmetric case
    EXPECT_NE(text.find("Max:  "), std::string::npos) << text;
}

TEST(WeldLineReport, CalculationSectionPictureCarriesTheWeldList)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_RHS, 200.0, 8.0, 120.0, 8.0);
    for (int slot = 0; slot < 4; ++slot)
        rec.throat[slot] = 4.0;
    rec.N = 50e3;
    const std::string text = Report(rec, 1, 0, 1);
    const size_t heading = text.find("╬HBerechnungsquerschnitt:");
    ASSERT_NE(heading, std::string::npos) << text;
    const size_t picture_end = text.find(" -1\n", heading);
    ASSERT_NE(picture_end, std::string::npos) << text;
    // Beside the picture every weld line starts with a tab.
    char first[32];
    std::snprintf(first, sizeof first, "╬tNaht %d: ╬ta╬\\w╬r = 4.0 mm", rec.number[0]);
    EXPECT_NE(text.find(first, picture_end), std::string::npos) << text;
}

/// The printed lines of a list text, UTF-8, each without its blanks.
std::vector<std::string> Printed_Lines(const std::string& list_text)
{
    static const auto context = print::Make_Print_Context();
    const print::LAID_OUT_LIST laid_out = print::Lay_Out_List(print::Read_List(list_text).Document, context.get());
    std::vector<std::string> lines;
    for (const print::PAGE& page : laid_out.Pages) {
        for (const print::PAGE_ITEM& item : page.Items) {
            if (item.Kind != print::ITEM_KIND::Text_Line) {
                continue;
            }
            PangoLayoutLine* line = pango_layout_get_line_readonly(item.Layout.get(), item.Line_Index);
            std::string text(pango_layout_get_text(item.Layout.get()) + line->start_index, size_t(line->length));
            std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
            lines.push_back(text);
        }
    }
    return lines;
}

/// The printed rows of a list text as they stand on the page: the texts on one baseline joined from left to right,
/// UTF-8, without blanks (a padded line sets each of its fields as a text of its own).
std::vector<std::string> Printed_Rows(const std::string& list_text)
{
    static const auto context = print::Make_Print_Context();
    const print::LAID_OUT_LIST laid_out = print::Lay_Out_List(print::Read_List(list_text).Document, context.get());
    std::vector<std::string> rows;
    for (const print::PAGE& page : laid_out.Pages) {
        std::map<long, std::vector<std::pair<double, std::string>>> by_baseline;
        for (const print::PAGE_ITEM& item : page.Items) {
            if (item.Kind != print::ITEM_KIND::Text_Line) {
                continue;
            }
            PangoLayoutLine* line = pango_layout_get_line_readonly(item.Layout.get(), item.Line_Index);
            std::string text(pango_layout_get_text(item.Layout.get()) + line->start_index, size_t(line->length));
            std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
            by_baseline[std::lround(item.Y * 10.0)].emplace_back(item.X, text);
        }
        for (auto& [baseline, texts] : by_baseline) {
            std::sort(texts.begin(), texts.end());
            std::string row;
            for (const auto& [x, text] : texts) {
                row += text;
            }
            rows.push_back(row);
        }
    }
    return rows;
}

// An HEB 200 welded all round (a = 6 mm) under N, both moments, both shear forces and torsion: every column of the
// compact check rows is filled. Each row keeps its "⇒ U_w = ... < 1 ok" on its line; before, the verdict's "1 ok"
// or "ok" wrapped onto a line of its own.
TEST(WeldLineReport, TheCheckRowsKeepTheirVerdictOnTheLine)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_H, 200.0, 9.0, 200.0, 15.0);
    for (double& a : rec.throat) {
        a = 6.0;
    }
    rec.N = -40e3, rec.M_y = 14e6, rec.M_z = 5e6, rec.V_y = 10e3, rec.V_z = 30e3, rec.M_x = 0.5e6;
    // Five times the forces: the rows end in the longer "> 1 nicht ok !!".
    for (const double factor : {1.0, 5.0}) {
        WELD_LINE_CHECK loaded = rec;
        for (double* force : {&loaded.N, &loaded.M_y, &loaded.M_z, &loaded.V_y, &loaded.V_z, &loaded.M_x}) {
            *force *= factor;
        }
        const std::vector<std::string> lines = Printed_Lines(Report(loaded, 1));
        int rows = 0;
        for (const std::string& line : lines) {
            EXPECT_NE(line, "ok") << factor;
            EXPECT_NE(line, "1ok") << factor;
            EXPECT_FALSE(line.starts_with("U") || line.starts_with("ok!!") || line.starts_with("nichtok")) << line;
            if (line.find("Pkt.") != std::string::npos && line.find("ok") != std::string::npos) {
                ++rows;
            }
        }
        EXPECT_GT(rows, 0) << factor;
    }
}

// The list of the twelve welds beside the picture of a low, wide I section is longer than the picture: what follows
// starts below its last line and no two printed lines share a place on the page.
TEST(WeldLineReport, TheWeldListBesideThePictureIsNotOverprinted)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_H, 120.0, 9.0, 300.0, 15.0);
    for (double& a : rec.throat) {
        a = 6.0;
    }
    rec.M_y = 14e6, rec.V_z = 30e3;
    static const auto context = print::Make_Print_Context();
    const print::LAID_OUT_LIST laid_out =
        print::Lay_Out_List(print::Read_List(Report(rec, 2, 0, 1)).Document, context.get());
    struct BOX
    {
        double Left, Right, Top, Bottom;
    };
    int compared = 0;
    for (const print::PAGE& page : laid_out.Pages) {
        std::vector<BOX> boxes;
        for (const print::PAGE_ITEM& item : page.Items) {
            if (item.Kind != print::ITEM_KIND::Text_Line) {
                continue;
            }
            PangoLayoutLine* line = pango_layout_get_line_readonly(item.Layout.get(), item.Line_Index);
            PangoRectangle ink, logical;
            pango_layout_line_get_extents(line, &ink, &logical);
            if (ink.width <= 0) {
                continue;
            }
            const auto pt = [](int units) { return double(units) / PANGO_SCALE; };
            boxes.push_back({item.X + pt(ink.x), item.X + pt(ink.x + ink.width), item.Y + pt(logical.y) + 1.0,
                             item.Y + pt(logical.y + logical.height) - 1.0});
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const BOX& a = boxes[i];
                const BOX& b = boxes[j];
                ++compared;
                const bool apart = a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
                EXPECT_TRUE(apart) << i << " and " << j << " overlap";
            }
        }
    }
    EXPECT_GT(compared, 0);
}

} // namespace

namespace {

bool Is_Number(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

/// The texts (or only the numbers) of every picture of the list that come closer to another than 1.2 pt, as laid out on
/// the page in their font: closer, "0" beside "10" reads as "010" (the digits within a number stand about 0.6 pt
/// apart).
std::vector<std::string> Overlapping_Picture_Texts(const std::string& list_text, bool numbers_only, int& texts)
{
    constexpr double Least_Gap_pt = 1.2;
    static const auto context = print::Make_Print_Context();
    const print::LAID_OUT_LIST laid_out = print::Lay_Out_List(print::Read_List(list_text).Document, context.get());
    std::vector<std::string> overlaps;
    texts = 0;
    for (const print::PAGE& page : laid_out.Pages) {
        for (const print::PAGE_ITEM& item : page.Items) {
            if (item.Kind != print::ITEM_KIND::Picture || !item.Picture) {
                continue;
            }
            const std::vector<print::PICTURE_TEXT_BOX> boxes = print::Picture_Text_Boxes(*item.Picture, item.Scale);
            texts += int(boxes.size());
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    const print::PICTURE_TEXT_BOX &a = boxes[i], &b = boxes[j];
                    if (numbers_only && !(Is_Number(a.Text) && Is_Number(b.Text))) {
                        continue;
                    }
                    if (a.Right + Least_Gap_pt > b.Left && b.Right + Least_Gap_pt > a.Left &&
                        a.Bottom + Least_Gap_pt > b.Top && b.Bottom + Least_Gap_pt > a.Top) {
                        overlaps.push_back("\"" + a.Text + "\" on \"" + b.Text + "\"");
                    }
                }
            }
        }
    }
    return overlaps;
}

// The numbers of the weld picture keep apart as printed: at a flange tip the ends of three welds and the number of
// the tip's weld meet within the flange's thickness, at an angle's toes and heel the ends of two or three, and their
// numbers once printed over each other ("0 1 0 6", "5 0 1", "010", "111"). The ink boxes of the texts of the
// picture, laid out on the page in their font, are pairwise apart: all texts (numbers, "y", "z", "S") of an IPE-like
// I section welded all round with its flange tips (twelve welds) and of an RHS, the numbers of an angle and a CHS
// (there the profile sketch's own names "M" at the heel and "S" at the ring's middle are not yet kept clear).
TEST(WeldLineReport, TheTextsOfTheWeldPictureStandApart)
{
    struct CASE
    {
        int type;
        double h, t_w, b, t_f;
        bool numbers_only;
    };
    for (const CASE& c :
         {CASE{PROFILE_H, 300.0, 7.1, 150.0, 10.7, false}, CASE{PROFILE_ANGLE, 150.0, 12.0, 100.0, 12.0, false},
          CASE{PROFILE_RHS, 200.0, 8.0, 120.0, 8.0, false}, CASE{PROFILE_CHS, 168.3, 8.0, 168.3, 8.0, false}}) {
        WELD_LINE_CHECK rec = Make_Record(c.type, c.h, c.t_w, c.b, c.t_f);
        for (double& a : rec.throat)
            a = 7.0;
        rec.all_round = 1;
        rec.N = 50e3;
        rec.M_y = 10e6;
        int texts = 0;
        const std::vector<std::string> overlaps =
            Overlapping_Picture_Texts(Report(rec, 1, 0, 1), c.numbers_only, texts);
        EXPECT_GE(texts, 3) << c.type;
        for (const std::string& o : overlaps)
            ADD_FAILURE() << "profile type " << c.type << ": " << o;
    }
}

} // namespace

namespace {

// The numbers of the web welds keep clear of the axis cross at the centroid: beside the middle of an I section's web
// they once stood on "S" (0.16 cm from it) and beside "y". IPE-like I 300 × 150 × 7.1 × 10.7, welds all round: every
// number stands at least 0.3 cm on paper from the names "y", "z" and "S".
TEST(WeldLineReport, TheWeldNumbersKeepClearOfTheAxisNames)
{
    constexpr double Least_Distance = 0.3; // cm on paper
    WELD_LINE_CHECK rec = Make_Record(PROFILE_H, 300.0, 7.1, 150.0, 10.7);
    for (double& a : rec.throat)
        a = 5.0;
    rec.M_y = 100e6;
    const print::LIST_READ_RESULT read = print::Read_List(Report(rec, 1, 0, 1));
    ASSERT_EQ(read.Status, print::LIST_READ_STATUS::Ok);
    ASSERT_FALSE(read.Document.Pictures.empty());
    std::vector<std::pair<double, double>> names, numbers;
    for (const print::PICTURE_RECORD& r : read.Document.Pictures.back().Records) {
        if (r.Code != 9 || !r.Has_Text || r.Numbers.size() < 2)
            continue;
        if (r.Text == "y" || r.Text == "z" || r.Text == "S")
            names.emplace_back(r.Numbers[0], r.Numbers[1]);
        else if (!r.Text.empty() && std::all_of(r.Text.begin(), r.Text.end(), [](char c) {
                     return std::isdigit(static_cast<unsigned char>(c)) != 0;
                 }))
            numbers.emplace_back(r.Numbers[0], r.Numbers[1]);
    }
    ASSERT_EQ(names.size(), 3u);
    ASSERT_GE(numbers.size(), 8u); // eight welds, and the numbers of their ends
    for (const auto& name : names) {
        for (const auto& number : numbers) {
            EXPECT_GE(std::hypot(name.first - number.first, name.second - number.second), Least_Distance)
                << name.first << " " << name.second << " / " << number.first << " " << number.second;
        }
    }
}

} // namespace

namespace {

// The weld sketch names its axes as the weld list counts them and as every other sketch draws them: y to the left of
// the centroid "S", z below it (the picture's z grows downwards). An angle L 150 × 100 × 12 was drawn turned, leg h
// across, with z to the left and y down. Upright its leg h stands along z: the outer face of leg h (weld 1, 150 mm)
// runs down the picture, so the sketch is taller than wide.
TEST(WeldLineReport, TheWeldSketchNamesYToTheLeftAndZDownForEveryProfile)
{
    struct CASE
    {
        int type;
        double h, t_w, b, t_f;
    };
    for (const CASE& c : {CASE{PROFILE_ANGLE, 150.0, 12.0, 100.0, 12.0}, CASE{PROFILE_H, 300.0, 7.1, 150.0, 10.7},
                          CASE{PROFILE_C, 200.0, 8.5, 75.0, 11.5}}) {
        SCOPED_TRACE(c.type);
        WELD_LINE_CHECK rec = Make_Record(c.type, c.h, c.t_w, c.b, c.t_f);
        for (double& a : rec.throat)
            a = 5.0;
        rec.all_round = 1;
        rec.M_y = 10e6;
        const print::LIST_READ_RESULT read = print::Read_List(Report(rec, 1, 0, 1));
        ASSERT_EQ(read.Status, print::LIST_READ_STATUS::Ok);
        ASSERT_FALSE(read.Document.Pictures.empty());
        const print::PICTURE& picture = read.Document.Pictures.back();
        std::map<std::string, std::pair<double, double>> names;
        for (const print::PICTURE_RECORD& r : picture.Records) {
            if (r.Code == 9 && r.Has_Text && r.Numbers.size() >= 2 && (r.Text == "y" || r.Text == "z" || r.Text == "S"))
                names[r.Text] = {r.Numbers[0], r.Numbers[1]};
        }
        ASSERT_EQ(names.size(), 3u);
        const auto [sx, sz] = names["S"];
        const auto [yx, yz] = names["y"];
        const auto [zx, zz] = names["z"];
        EXPECT_LT(yx, sx);
        EXPECT_GT(std::fabs(yx - sx), std::fabs(yz - sz)) << "y lies across";
        EXPECT_GT(zz, sz);
        EXPECT_GT(std::fabs(zz - sz), std::fabs(zx - sx)) << "z lies down";
    }
    // The angle stands upright: its picture (leg h of 150 mm along z) is taller than wide (leg b of 100 mm).
    WELD_LINE_CHECK rec = Make_Record(PROFILE_ANGLE, 150.0, 12.0, 100.0, 12.0);
    rec.throat[0] = 5.0;
    rec.all_round = 1;
    const print::LIST_READ_RESULT read = print::Read_List(Report(rec, 1, 0, 1));
    ASSERT_FALSE(read.Document.Pictures.empty());
    const print::PICTURE& picture = read.Document.Pictures.back();
    EXPECT_GT(std::fabs(picture.Y2 - picture.Y1), 1.3 * std::fabs(picture.X2 - picture.X1));
}

} // namespace

namespace {

// A value never stands alone at the left margin below a line that ends in "=": the ring weld (a = 6 mm) of a
// CHS 168.3 × 8 under N = 250 kN, M_y = 25 kNm, V_z = 40 kN and M_x = 4 kNm fills every column of its stress rows
// with values up to "σ_w,x = -108.49 N/mm²", and its "⇒ τ_w,t+T = 14.98 N/mm²" once wrapped after the "=". Every
// detail level, with extra information.
TEST(WeldLineReport, NoValueOfTheStressRowsWrapsAwayFromItsName)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_CHS, 168.3, 8.0, 168.3, 8.0);
    rec.throat[0] = 6.0;
    rec.N = 250e3, rec.M_y = 25e6, rec.V_z = 40e3, rec.M_x = 4e6;
    for (int detail = 0; detail <= 2; ++detail) {
        const std::vector<std::string> lines = Printed_Lines(Report(rec, detail, 1, 1));
        ASSERT_FALSE(lines.empty());
        int rows = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i - 1].ends_with("=")) << detail << ": " << lines[i - 1] << " / " << lines[i];
            rows += lines[i].find("t+T=") != std::string::npos ? 1 : 0;
        }
        EXPECT_GT(rows, 0) << detail;
    }
    // The same for the other sections' lists under every force: an RHS, an angle and an I section welded all round.
    struct CASE
    {
        int type;
        double h, t_w, b, t_f;
    };
    for (const CASE& c : {CASE{PROFILE_RHS, 300.0, 10.0, 200.0, 10.0}, CASE{PROFILE_ANGLE, 150.0, 12.0, 100.0, 12.0},
                          CASE{PROFILE_H, 300.0, 8.5, 300.0, 14.0}}) {
        WELD_LINE_CHECK other = Make_Record(c.type, c.h, c.t_w, c.b, c.t_f);
        for (double& a : other.throat)
            a = 6.0;
        other.all_round = 1;
        other.N = -250e3, other.M_y = 60e6, other.M_z = 20e6, other.V_y = 30e3, other.V_z = 80e3, other.M_x = 4e6;
        for (int detail = 0; detail <= 2; ++detail) {
            const std::vector<std::string> lines = Printed_Lines(Report(other, detail, 1, 1));
            for (std::size_t i = 1; i < lines.size(); ++i)
                EXPECT_FALSE(lines[i - 1].ends_with("="))
                    << c.type << " " << detail << ": " << lines[i - 1] << " / " << lines[i];
        }
    }
}

// A butt weld that is not fully penetrated resists as a fillet weld, but where its throats from both sides reach the
// middle of the plate (a = t/2) it resists as the plate: the heading over the point checks says
// which. a = 4 mm: an I 300 × 8 / 150 × 12 reaches through on its web (t/2 = 4) but not on its flanges (t/2 = 6);
// a = 3 mm reaches through nowhere; an I 300 × 12 / 150 × 12 with a = 6 mm everywhere. The walls of an RHS 200 × 120 ×
// 8 are welded from outside only: 4 mm reach half through them (EN 1993-1-8, 4.7.2).
TEST(WeldLineReport, APartialButtWeldSaysWhichWeldsAreCheckedAsThePlate)
{
    const std::string as_fillet = "Eine nicht durchgeschweißte Stumpfnaht wird wie eine Kehlnaht nachgewiesen";
    const auto partial_butt = [](int type, double h, double t_w, double b, double t_f, double a) {
        WELD_LINE_CHECK rec = Make_Record(type, h, t_w, b, t_f);
        rec.weld_kind = WELD_BUTT;
        rec.full_penetration = 0;
        rec.directional_method = 1;
        rec.gamma_M0 = 1.0;
        for (double& throat : rec.throat)
            throat = a;
        rec.N = 200e3, rec.M_y = 20e6, rec.V_z = 40e3;
        return rec;
    };
    WELD_LINE_CHECK rhs = partial_butt(PROFILE_RHS, 200.0, 8.0, 120.0, 8.0, 4.0);
    std::string text = Report(rhs, 2);
    const std::string as_plate = "F╬\\w,Rd╬r = f╬\\y╬r"; // and its points are checked so
    EXPECT_NE(text.find(as_fillet + ".\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(as_plate), std::string::npos) << text;
    WELD_LINE_CHECK filled = partial_butt(PROFILE_I, 300.0, 12.0, 150.0, 12.0, 6.0);
    text = Report(filled, 2);
    EXPECT_NE(text.find("╬SEine nicht durchgeschweißte Stumpfnaht, die beidseitig bis zur Blechmitte (a = t/2) reicht, "
                        "wird wie das Blech nachgewiesen.\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(as_plate), std::string::npos) << text;

    // The I's welds are numbered round it: 1 to 3 at the top flange, 4 and 5 along the web, 6 to 8 at the bottom.
    WELD_LINE_CHECK i_section = partial_butt(PROFILE_I, 300.0, 8.0, 150.0, 12.0, 4.0);
    text = Report(i_section, 2);
    EXPECT_NE(text.find(as_fillet + "; Naht 4, 5 reichen beidseitig bis zur Blechmitte (a = t/2) und werden wie das "
                                    "Blech nachgewiesen.\n"),
              std::string::npos)
        << text;

    WELD_LINE_CHECK thin = partial_butt(PROFILE_I, 300.0, 8.0, 150.0, 12.0, 3.0);
    text = Report(thin, 2);
    EXPECT_NE(text.find(as_fillet + ".\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(as_plate), std::string::npos) << text;
}

// The limit of a butt weld not fully penetrated on an I 300 × 7.1 / 150 × 10.7 with a = 7 mm, one line each for
// the plate and for the comparison: at the top flange t = 10.7, Δt = 0.2·t = 2.1 mm, a = 7.0 < t - Δt = 8.6 mm ok;
// at the web t = 7.1, Δt = 1.4, a = 7.0 > 5.7 not ok. The mark stays on the comparison's line; it once wrapped
// onto a line of its own behind the plate's figures.
TEST(WeldLineReport, TheLimitOfAPartialButtWeldKeepsItsMarkOnItsLine)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_I, 300.0, 7.1, 150.0, 10.7);
    rec.weld_kind = WELD_BUTT;
    rec.full_penetration = 0;
    rec.gamma_M0 = 1.0;
    for (double& a : rec.throat)
        a = 7.0;
    rec.M_y = 50e6;
    const std::string text = Report(rec, 2, 1);
    for (const char* figures : {"nicht durchgeschweißt: t = 10.7 mm, út = 2.1 mm\n",
                                "Nahtdicke a = 7.0 mm < t-út = 8.6 mm  ╬{C 1 165 75 165}ok",
                                "nicht durchgeschweißt: t = 7.1 mm, út = 1.4 mm\n",
                                "Nahtdicke a = 7.0 mm > t-út = 5.7 mm  ╬{C 1 230 0 0}╬Hnicht ok !!"}) {
        EXPECT_NE(text.find(figures), std::string::npos) << figures << "\n" << text;
    }
    int compared = 0;
    for (const std::string& line : Printed_Rows(text)) {
        EXPECT_NE(line, "ok");
        EXPECT_NE(line, "nichtok!!");
        if (line.starts_with("Nahtdicke") && line.ends_with("ok")) {
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

} // namespace
