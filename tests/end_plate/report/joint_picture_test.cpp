// The picture of the joint as its records stand in the list, and the plot file written beside it.

#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/analysis/fe_model.h"
#include "end_plate/analysis/line_loads.h"
#include "end_plate/model/end_plate_fixture.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/report/joint_picture.h"
#include "end_plate/report/joint_picture_steps.h"
#include "report/pictures/palette.h"
#include "report/pictures/picture_frame.h"
#include "report/text/position_header.h"
#include "sections/profiles/steel_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

class JOINT_PICTURE : public END_PLATE_TEST
{
  protected:
    void SetUp() override
    {
        END_PLATE_TEST::SetUp();
        Init_Plot_Palette();
        Plot_File_Name.clear();
    }
    void TearDown() override
    {
        Plot_File_Name.clear();
        END_PLATE_TEST::TearDown();
    }
    std::string Picture_of(const END_PLATE& joint)
    {
        const std::string path = scratch.File("picture.oli");
        std::FILE* file = std::fopen(path.c_str(), "w");
        Write_Joint_Picture(joint, file);
        std::fclose(file);
        return test_support::Read_File(path);
    }
};

TEST_F(JOINT_PICTURE, Default_Joint_with_Designations_and_Plot_File)
{
    auto joint = Default_Joint();
    Plot_File_Name = scratch.File("POS10001.SPF");
    const std::string text = Picture_of(*joint);
    ASSERT_NE(text.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(text.find("#SHOWGRAFIC"), text.rfind("#SHOWGRAFIC"));
    EXPECT_NE(text.find("«Bl120x120x10"), std::string::npos);
    EXPECT_NE(text.find("«QR 60 x 60 x 4.0(w)"), std::string::npos);
    EXPECT_NE(text.find("«Schrauben M10,8.8»"), std::string::npos);
    // An automatic scale writes no scale text, and no rotation is drawn.
    EXPECT_EQ(text.find("Maßstab"), std::string::npos);
    EXPECT_EQ(text.rfind(" -1\n"), text.size() - 4);
    const std::string plot = test_support::Read_File(scratch.File("POS10001.SPF"));
    EXPECT_EQ(plot.rfind("velk-Blattbox (1.0)A", 0), 0u);
    EXPECT_NE(plot.find("*EOI"), std::string::npos);
}

/// The point (x, y) of the first text record «text» of a picture, picture units; y grows downward.
std::pair<double, double> Text_Point(const std::string& picture, const std::string& text)
{
    const std::size_t at = picture.find("«" + text + "»");
    if (at == std::string::npos)
        return {NAN, NAN};
    const std::size_t line = picture.rfind('\n', at) + 1;
    double code = 0.0, x = 0.0, y = 0.0;
    std::sscanf(picture.c_str() + line, "%lf %lf %lf", &code, &x, &y);
    return {x, y};
}

// The opening's margin inside a hollow rectangle is dimensioned from the bottom inner face, below the centroid: the
// centroid's own dimension runs from the plate's top edge down to it beside the middle, and a margin dimension at
// the top inner face stood beside it with their texts running into each other (a "10" over a "180").
TEST_F(JOINT_PICTURE, The_Cut_Out_Margin_Stands_Clear_of_the_Centroid_Dimension)
{
    auto joint = Default_Joint(); // QR 60 x 60 x 4 centred on a 120 x 120 plate
    joint->Cut_Out = 1;
    joint->Cut_Out_Inner_Distance = 10.0;
    Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
    const std::string picture = Picture_of(*joint);
    const auto [margin_x, margin_y] = Text_Point(picture, "10");
    const auto [centroid_x, centroid_y] = Text_Point(picture, "S");
    ASSERT_FALSE(std::isnan(margin_y)) << picture;
    ASSERT_FALSE(std::isnan(centroid_y)) << picture;
    EXPECT_GT(margin_y, centroid_y) << "the margin's text stands below the centroid";
    EXPECT_NEAR(margin_x, centroid_x, 0.5);
}

// An opening in the plate of an editor section is what the analysis takes out of the plate; its white disc is drawn
// before the section, whose fill may cover it, so its edge is drawn again after the section: a round opening once
// vanished from the picture while the data check named a bolt inside it. Its edge is a closed run of chords.
TEST_F(JOINT_PICTURE, The_Edge_of_an_Editor_Sections_Opening_Is_Drawn_over_the_Section)
{
    auto joint = Default_Joint();
    joint->Cut_Out = 1;
    joint->Cut_Out_Shape = CUT_OUT_ROUND;
    joint->Cut_Out_X = 60.0, joint->Cut_Out_Y = 60.0, joint->Cut_Out_Radius = 20.0;
    const auto edge_lines = [&](int kind) {
        joint->Profile.kind = kind;
        const std::string path = scratch.File("edge.oli");
        std::FILE* file = std::fopen(path.c_str(), "w");
        Begin_OLI_Picture_Uniform(file, 0.0, 120.0, 120.0, 0.0, 1.0, 0.0, nullptr);
        Draw_Joint_Cut_Out_Edge(*joint, JOINT_PICTURE_FRAME{});
        std::fclose(file);
        const std::string text = test_support::Read_File(path);
        int lines = 0;
        for (std::size_t at = text.find("\n 1 "); at != std::string::npos; at = text.find("\n 1 ", at + 1))
            ++lines;
        return lines;
    };
    EXPECT_GT(edge_lines(PROFILE_EDITOR), 8);
    EXPECT_EQ(edge_lines(PROFILE_LIBRARY), 0); // the library sections' openings lie inside the hollow
}

// The plate's axes at its corner are drawn over the profile: on a flush plate the flange covers the corner, and
// the axes drawn before the profile were hidden under its fill. The section's axes, drawn right after the profile,
// name "z"; the plate's name "x".
TEST_F(JOINT_PICTURE, The_Plates_Axes_Are_Drawn_over_the_Profile)
{
    auto joint = Default_Joint();
    ASSERT_EQ(Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0), 0);
    const std::string path = scratch.File("axes.oli");
    std::FILE* file = std::fopen(path.c_str(), "w");
    Write_Joint_Picture(*joint, file);
    std::fclose(file);
    const std::string text = test_support::Read_File(path);
    const std::size_t plate_axis = text.find("«x»");
    const std::size_t section_axis = text.find("«z»");
    ASSERT_NE(plate_axis, std::string::npos) << text;
    ASSERT_NE(section_axis, std::string::npos) << text;
    EXPECT_GT(plate_axis, section_axis);
}

/// The polygons a picture fills white, in picture units, and the box of the first polygon it fills (the plate).
struct PICTURE_SHAPES
{
    std::vector<std::vector<std::pair<double, double>>> White;
    double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0;
};

PICTURE_SHAPES Filled_Shapes(const std::string& picture)
{
    PICTURE_SHAPES shapes;
    std::istringstream lines(picture);
    bool white = false, plate = true;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("50 ", 0) == 0) {
            white = line == "50 255 255 255";
            continue;
        }
        if (line.rfind(" 18 ", 0) != 0)
            continue;
        std::istringstream record(line.substr(4));
        int n = 0;
        record >> n;
        std::vector<std::pair<double, double>> points(static_cast<std::size_t>(std::max(n, 0)));
        for (auto& [x, y] : points)
            record >> x >> y;
        if (plate && !points.empty()) {
            shapes.X0 = shapes.X1 = points[0].first, shapes.Y0 = shapes.Y1 = points[0].second;
            for (const auto& [x, y] : points) {
                shapes.X0 = std::min(shapes.X0, x), shapes.X1 = std::max(shapes.X1, x);
                shapes.Y0 = std::min(shapes.Y0, y), shapes.Y1 = std::max(shapes.Y1, y);
            }
            plate = false;
        } else if (white) {
            shapes.White.push_back(points);
        }
    }
    return shapes;
}

/// Whether the point lies inside the polygon or within `tolerance` of its edges.
bool Within(const std::vector<std::pair<double, double>>& polygon, double x, double y, double tolerance)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto [xi, yi] = polygon[i];
        const auto [xj, yj] = polygon[j];
        if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi))
            inside = !inside;
        const double dx = xj - xi, dy = yj - yi, length2 = dx * dx + dy * dy;
        const double f = length2 > 0.0 ? std::clamp(((x - xi) * dx + (y - yi) * dy) / length2, 0.0, 1.0) : 0.0;
        if (std::hypot(x - xi - f * dx, y - yi - f * dy) <= tolerance)
            return true;
    }
    return inside;
}

/// Points of the edge of the opening that the analysis cuts out of the plate, mm in plate coordinates: the FE
/// model's hole of a hollow section (a circle, or a rectangle turned about its centre), the cut-out polygon that
/// becomes the hole of an editor section.
std::vector<std::pair<double, double>> Analysed_Opening(const END_PLATE& joint)
{
    constexpr double mm = 10.0; // per cm
    const LINE_LOAD_SOURCE source = Make_Line_Load_Source(joint, 0);
    std::vector<std::pair<double, double>> points;
    if (joint.Profile.kind == PROFILE_EDITOR) {
        for (const FE_POINT& p : source.Cut_Out_Polygon)
            points.emplace_back(p.X, p.Y);
        return points;
    }
    FE_MODEL model;
    FE_LINE_LOADS loads;
    if (Build_FE_Line_Loads(source, model, loads, nullptr, 0, 0) != LINE_LOADS_BUILT)
        return points;
    if (model.Hole_Kind == FE_HOLE_CIRCLE) {
        for (int k = 0; k < 16; ++k) {
            const double a = k * std::numbers::pi / 8.0;
            points.emplace_back(mm * (model.Hole_X1 + model.Hole_X2 * std::cos(a)),
                                mm * (model.Hole_Y1 + model.Hole_X2 * std::sin(a)));
        }
    } else if (model.Hole_Kind == FE_HOLE_RECTANGLE) {
        const double cx = (model.Hole_X1 + model.Hole_X2) / 2.0, cy = (model.Hole_Y1 + model.Hole_Y2) / 2.0;
        const double hx = (model.Hole_X2 - model.Hole_X1) / 2.0, hy = (model.Hole_Y2 - model.Hole_Y1) / 2.0;
        const double c = std::cos(model.Hole_Angle), s = std::sin(model.Hole_Angle);
        for (const auto& [x, y] : {std::pair{-hx, hy}, {-hx, -hy}, {hx, -hy}, {hx, hy}})
            points.emplace_back(mm * (cx + x * c + y * s), mm * (cy - x * s + y * c));
    }
    return points;
}

// Every opening the analysis takes out of the plate is drawn: each point of its edge lies within a white area of
// the picture (0.03 cm on paper, half a line). Round and polygonal openings of an editor section, on a flush plate
// too, and the insides of hollow sections, turned or not; a round opening of radius 40 at (130, 180) once went
// unseen while the data check named a bolt inside it.
TEST_F(JOINT_PICTURE, Every_Opening_the_Analysis_Takes_Is_Drawn)
{
    const auto round = [](END_PLATE& j) {
        j.Plate.B = 400.0, j.Plate.L = 560.0;
        j.Profile.kind = PROFILE_EDITOR;
        j.Cut_Out = 1;
        j.Cut_Out_Shape = CUT_OUT_ROUND;
        j.Cut_Out_X = 130.0, j.Cut_Out_Y = 180.0, j.Cut_Out_Radius = 40.0;
    };
    const std::pair<const char*, std::function<void(END_PLATE&)>> cases[] = {
        {"editor, round", round},
        {"editor, polygonal",
         [&](END_PLATE& j) {
             round(j);
             j.Cut_Out_Shape = CUT_OUT_POLYGONAL;
             j.Cut_Out_Outline.Count = 5;
             const OUTLINE_POINT corners[] = {{90, 140}, {170, 140}, {190, 200}, {130, 230}, {80, 200}};
             std::copy(std::begin(corners), std::end(corners), j.Cut_Out_Outline.Points);
         }},
        {"editor, round, flush plate",
         [&](END_PLATE& j) {
             round(j);
             j.Plate_Flush = 1;
             j.Cut_Out_X = 30.0, j.Cut_Out_Y = 30.0, j.Cut_Out_Radius = 10.0;
         }},
        {"rectangular hollow section", [](END_PLATE& j) { j.Cut_Out = 1; }},
        {"rectangular hollow section, 10 mm in, turned",
         [](END_PLATE& j) {
             j.Cut_Out = 1, j.Cut_Out_Inner_Distance = 10.0;
             j.Plate.B = j.Plate.L = 160.0, j.Rotation = 30.0;
         }},
        {"tube, turned",
         [](END_PLATE& j) {
             ASSERT_EQ(Set_Library_Profile(&j.Profile, "CHS 88.9x4"), 0);
             j.Plate.B = 400.0, j.Plate.L = 560.0;
             j.Profile_Position = POSITION_CENTROID, j.Centroid_X = 130.0, j.Centroid_Y = 180.0;
             j.Cut_Out = 1, j.Cut_Out_Inner_Distance = 0.45, j.Rotation = 20.0;
         }},
    };
    for (const auto& [name, apply] : cases) {
        SCOPED_TRACE(name);
        auto joint = Default_Joint();
        apply(*joint);
        Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
        ASSERT_TRUE(joint->Cut_Out);
        const std::vector<std::pair<double, double>> opening = Analysed_Opening(*joint);
        ASSERT_GE(opening.size(), 4u);
        const PICTURE_SHAPES shapes = Filled_Shapes(Picture_of(*joint));
        ASSERT_FALSE(shapes.White.empty());
        const double k = (shapes.X1 - shapes.X0) / joint->Plate.B; // picture units per mm
        ASSERT_NEAR((shapes.Y1 - shapes.Y0) / joint->Plate.L, k, 1e-6);
        for (const auto& [x, y] : opening) {
            const double px = shapes.X0 + k * x, py = shapes.Y0 + k * y;
            const bool drawn = std::any_of(shapes.White.begin(), shapes.White.end(),
                                           [&](const auto& polygon) { return Within(polygon, px, py, 0.03); });
            EXPECT_TRUE(drawn) << "(" << x << ", " << y << ") mm";
        }
    }
}

TEST_F(JOINT_PICTURE, Given_Scale_Rotation_and_Plate_Shapes)
{
    auto joint = Default_Joint();
    joint->Print_Options.scale_denominator = 10.0;
    joint->Rotation = 30.0;
    Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
    std::string text = Picture_of(*joint);
    EXPECT_NE(text.find("Maßstab 1:10.0"), std::string::npos);
    EXPECT_NE(text.find("«30.0»"), std::string::npos);

    joint->Rotation = 0.05;
    text = Picture_of(*joint);
    EXPECT_EQ(text.find("«0.1»"), std::string::npos);

    // A polygonal plate carries no plate designation.
    joint->Rotation = 0.0;
    joint->Plate_Shape = PLATE_POLYGONAL;
    joint->Plate_Outline.Count = 4;
    joint->Plate_Outline.Points[1] = {120.0, 0.0};
    joint->Plate_Outline.Points[2] = {120.0, 120.0};
    joint->Plate_Outline.Points[3] = {0.0, 120.0};
    EXPECT_EQ(Picture_of(*joint).find("Bl120"), std::string::npos);
}

TEST_F(JOINT_PICTURE, A_Plate_without_Bolts_Has_an_Empty_Bolt_Group)
{
    auto joint = Default_Joint();
    joint->Bolt_Count = 0;
    EXPECT_NE(Picture_of(*joint).find(" 7 10\n 7 9\n"), std::string::npos);
}

/// The anchor (x, y) in cm of the picture text record that shows the text, the n-th (from 0) of its kind.
bool Text_Anchor(const std::string& records, const std::string& text, int n, double& x, double& y)
{
    const std::string quoted = "«" + text + "»";
    size_t at = 0;
    for (int k = 0; k <= n; ++k, ++at) {
        at = records.find(quoted, at);
        if (at == std::string::npos) {
            return false;
        }
    }
    const size_t line = records.rfind('\n', at - 1) + 1;
    int code = 0;
    return std::sscanf(records.c_str() + line, " %d %lf %lf", &code, &x, &y) == 3 && code == 9;
}

// A small rotation (8°) sets its text apart from the section's axis label "y" (the second "y" of the picture, the
// first being the plate's): the axes are 0.8 cm long, the angle's text stands outside its arc of 1.6 cm.
TEST_F(JOINT_PICTURE, TheTextOfASmallRotationStandsClearOfTheSectionAxisLabel)
{
    auto joint = Default_Joint();
    joint->Rotation = 8.0;
    Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
    const std::string text = Picture_of(*joint);
    double ax = 0, ay = 0, lx = 0, ly = 0;
    ASSERT_TRUE(Text_Anchor(text, "8.0", 0, ax, ay)) << text;
    ASSERT_TRUE(Text_Anchor(text, "y", 1, lx, ly)) << text;
    EXPECT_GT(std::hypot(ax - lx, ay - ly), 0.6)
        << "8.0 at (" << ax << ", " << ay << "), y at (" << lx << ", " << ly << ")";
}

// The radius of a bolt circle is dimensioned on the circle between two bolts, so that its end tick lies on no bolt
// (and on no bolt number): six bolts on r = 125 mm every 60° from the bottom; the gap nearest the lower right of the
// page is the one between the bolts at 0° and 60° from the bottom (towards +x), whose middle is 30° from the bottom.
TEST_F(JOINT_PICTURE, TheBoltCircleRadiusEndsBetweenTwoBolts)
{
    auto joint = Default_Joint();
    joint->Bolt_Arrangement = BOLTS_CIRCLE;
    joint->Circle_Bolt_Count = 6;
    joint->Circle_Radius = 125.0;
    joint->Plate_Shape = PLATE_ROUND;
    joint->Plate.B = joint->Plate.L = 320.0;
    Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
    ASSERT_EQ(joint->Bolt_Count, 6);
    const PLATE_POINT end = Bolt_Circle_Dimension_End(*joint);
    const double cx = joint->Centroid_On_Plate_X, cy = joint->Centroid_On_Plate_Y;
    EXPECT_NEAR(std::hypot(end.X - cx, end.Y - cy), 125.0, 1e-9);
    EXPECT_NEAR(end.X - cx, 125.0 * std::sin(std::numbers::pi / 6.0), 1e-9);
    EXPECT_NEAR(end.Y - cy, 125.0 * std::cos(std::numbers::pi / 6.0), 1e-9);
    for (int k = 0; k < joint->Bolt_Count; ++k) {
        // 2 r sin 15° = 64.7 mm from the nearest bolts, well beyond a head's 32.95 mm across corners.
        EXPECT_GT(std::hypot(end.X - joint->Bolts[k].X, end.Y - joint->Bolts[k].Y), 60.0) << k;
    }
}

// Each bolt seen along its axis: the shank of d/2 dashed under the hexagon of e/2, and with washers on both sides
// the washer of d_p/2 filled beneath the hexagon. Counted between the bolt group's records " 7 10" and " 7 9":
// " 18 16" opens a filled 16-gon (shank or washer), " 38 2 0.03 0.05 0" the dash of a hidden outline.
TEST_F(JOINT_PICTURE, EachBoltShowsItsShankDashedUnderTheHexagonAndItsWasherBeneath)
{
    auto joint = Default_Joint();
    ASSERT_GT(joint->Bolt_Count, 0);
    const auto Bolt_Group = [&] {
        const std::string text = Picture_of(*joint);
        const size_t begin = text.find(" 7 10\n"), end = text.find(" 7 9\n", begin);
        EXPECT_LT(begin, end);
        return text.substr(begin, end - begin);
    };
    const auto Count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    for (int k = 0; k < joint->Bolt_Count; ++k)
        joint->Bolts[k].Fastener.Washer_Sides = 1;
    std::string group = Bolt_Group();
    EXPECT_EQ(Count(group, " 38 2 0.03 0.05 0"), joint->Bolt_Count) << "every shank dashed";
    EXPECT_EQ(Count(group, " 18 16"), 0) << "no washer beneath the hexagon";

    for (int k = 0; k < joint->Bolt_Count; ++k)
        joint->Bolts[k].Fastener.Washer_Sides = Washers_on_Both_Sides;
    group = Bolt_Group();
    EXPECT_EQ(Count(group, " 38 2 0.03 0.05 0"), joint->Bolt_Count);
    EXPECT_EQ(Count(group, " 18 16"), joint->Bolt_Count) << "a filled washer beneath every hexagon";
}

} // namespace
