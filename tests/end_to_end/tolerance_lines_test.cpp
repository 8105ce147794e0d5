// The accepted excess of the print options ("Toleranz im Endergebnis") read back from the list of a whole batch run:
// every check line of the section, the bolts and the welds whose utilisation lies above 1 and within the tolerance
// says so, a line beyond it reads "nicht ok", and the verdict follows the same one rule.

#include "program_runs.h"
#include "report_runs.h"
#include "support/test_paths.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/load_combinations.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// What the batch road returns when it has run to its end.
constexpr int Batch_Finished = 1;

/// One utilisation of the list compared with 1: "= 1.030  ≤  1 + 5% Toleranz  ok".
struct MARKED_UTILISATION
{
    double U = 0.0;         ///< as printed, three decimals
    std::string Sign;       ///< "<", "≤" (code page 850 0xF3) or ">"
    bool Tolerated = false; ///< the limit reads "1 + t% Toleranz"
    bool Ok = false;        ///< the ok mark follows; otherwise the not-ok mark
    std::string Line;
};

/// Every utilisation of the list that is compared with 1 and marked, line by line. The weld point rows put single
/// blanks between figure, sign, limit and mark; the other lines two.
std::vector<MARKED_UTILISATION> Marked_Utilisations(const std::string& list)
{
    static const std::regex comparison("= ([0-9]+\\.[0-9]{3}) +(<|>|\xF3) +1( \\+ [0-9.]+% Toleranz)? +");
    const std::string ok = Get_Ok_Mark(), not_ok = Get_Not_Ok_Mark();
    std::vector<MARKED_UTILISATION> found;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        for (std::sregex_iterator m(line.begin(), line.end(), comparison), end; m != end; ++m) {
            const std::string rest = line.substr(static_cast<std::size_t>(m->position() + m->length()));
            const bool is_ok = rest.starts_with(ok);
            if (!is_ok && !rest.starts_with(not_ok)) {
                continue; // a comparison without a verdict mark (an intermediate value)
            }
            found.push_back({std::stod((*m)[1]), (*m)[2], (*m)[3].matched, is_ok, line});
        }
    }
    return found;
}

/// The one rule of the verdict, applied to a printed line: below 1 "<" or "≤" and ok; above 1 and up to 1 + t
/// "≤  1 + t% Toleranz  ok"; beyond "> 1  nicht ok".
void Expect_One_Rule(const std::vector<MARKED_UTILISATION>& marked, double tolerance_percent)
{
    const std::string at_most = "\xF3";
    const double limit = 1.0 + tolerance_percent / 100.0;
    for (const MARKED_UTILISATION& m : marked) {
        if (m.U <= 1.0) {
            EXPECT_TRUE(m.Ok && !m.Tolerated && m.Sign != ">") << m.Line;
        } else if (m.U <= limit + 1e-9) {
            EXPECT_TRUE(m.Ok && m.Tolerated && m.Sign == at_most) << m.Line;
        } else {
            EXPECT_TRUE(!m.Ok && !m.Tolerated && m.Sign == ">") << m.Line;
        }
    }
}

/// True when a line holding `part` carries a utilisation above 1 that the tolerance holds.
bool Has_Tolerated_Line(const std::vector<MARKED_UTILISATION>& marked, const std::string& part)
{
    for (const MARKED_UTILISATION& m : marked) {
        if (m.U > 1.0 && m.Ok && m.Tolerated && m.Line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// The first example's IPE 300 (S355) under pure bending M_y = 140 kNm times `factor`, on a 28 mm plate with eight
/// M22 10.9 bolts in elastic analysis and 6.6 mm fillet welds: sized so that the section, the bolts and the welds
/// all reach about 1.03 at the factor 1.455. Its list with the tolerance given.
std::string List_of_Bent_Joint(const test_support::SCRATCH_DIR& scratch, const char* name, double factor,
                               double tolerance_percent)
{
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = scratch.File(name);
    Write_Changed_First_Example(key, environment, [&](END_PLATE& r) {
        LOAD_COMBINATION bending = r.Combinations[0];
        bending.N = bending.V_z = bending.V_y = bending.M_z = bending.M_x = 0.0;
        bending.M_y = 140.0e6; // N·mm
        Alloc_Load_Combinations(&r, 1);
        Copy_Load_Combination(&bending, &r.Combinations[0]);
        r.Force_Factor = factor;
        r.Print_Options.tolerance_percent = tolerance_percent;
        r.Plastic_Bolts = 0;
        r.Plate.T = 28.0;
        r.Bolt_Template.Size_Index = BOLT_M22;
        r.Weld.Throat = 6.6;
    });
    EXPECT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    return test_support::Read_File(key + "_01.OLI");
}

// The section's stress line by hand: the IPE 300 has I_y = 8356 cm^4 (section tables), so W_el,y = I_y / (h/2) =
// 83 560 000 / 150 = 557 067 mm^3; under pure bending sigma_v = sigma_x = M_y / W_el,y at the outer fibre, and
// U = sigma_v / (f_y / gamma_M0) with f_y = 355 N/mm^2, gamma_M0 = 1.0 (EN 1993-1-1, 6.2.1(5)):
//   factor 1.455: sigma_v = 1.455 * 140e6 / 557 067 = 365.68 N/mm^2, U = 365.68 / 355 = 1.030
//   factor 1.485: sigma_v = 1.485 * 140e6 / 557 067 = 373.20 N/mm^2, U = 373.20 / 355 = 1.051
TEST(TOLERANCE_LINES, Lines_within_the_Tolerance_Say_So_and_Lines_beyond_It_Fail)
{
    const test_support::SCRATCH_DIR scratch;

    // At 1.455 with 5 %: section, bolts and welds between 1 and 1.05, each line says that the tolerance holds it,
    // no line reads "nicht ok", and the joint passes with the tolerance named.
    const std::string held = List_of_Bent_Joint(scratch, "Toleranz", 1.455, 5.0);
    const std::vector<MARKED_UTILISATION> held_lines = Marked_Utilisations(held);
    Expect_One_Rule(held_lines, 5.0);
    EXPECT_EQ(held.find("nicht ok"), std::string::npos);
    EXPECT_NE(held.find("U╬\\╠╬r = 1.030  \xF3  1 + 5% Toleranz  " + std::string(Get_Ok_Mark())), std::string::npos);
    for (const char* part :
         {"╠╬\\v,Rd╬r", "Ausnutzung des Querschnitts", "Gesamt: ", "Ausnutzung der Schrauben", "f╬\\2w,d╬r",
          "Ausnutzung der Schweißnähte", "Ausnutzung Lk 1", "max U╬\\s╬r", "max U╬\\w╬r"}) {
        EXPECT_TRUE(Has_Tolerated_Line(held_lines, part)) << part;
    }
    EXPECT_EQ(List_Verdict(held), "passes");
    EXPECT_NE(held.find("Nachweis erbracht╬{C 768}╬r  (5% Toleranz)"), std::string::npos);

    // At 1.485 the section reads 1.051, the bolts 1.055 and the welds 1.052: beyond 1.05 they fail, line and verdict
    // alike. (The mesh of half the plate's thickness read the bolts 1.049, within the tolerance; elements of a fifth
    // of it whose grid lines missed the flanges 1.051; 1.15 mm across the flanges 1.056.)
    const std::string beyond = List_of_Bent_Joint(scratch, "Zuviel", 1.485, 5.0);
    const std::vector<MARKED_UTILISATION> beyond_lines = Marked_Utilisations(beyond);
    Expect_One_Rule(beyond_lines, 5.0);
    EXPECT_NE(beyond.find("U╬\\╠╬r = 1.051  >  1  " + std::string(Get_Not_Ok_Mark())), std::string::npos);
    EXPECT_NE(beyond.find("U╬\\s╬r = 1.055  >  1  " + std::string(Get_Not_Ok_Mark())), std::string::npos);
    EXPECT_FALSE(Has_Tolerated_Line(beyond_lines, "Ausnutzung der Schrauben"));
    EXPECT_EQ(List_Verdict(beyond), "fails");

    // Without a tolerance the joint of 1.455 fails, and every line above 1 says "> 1  nicht ok".
    const std::string plain = List_of_Bent_Joint(scratch, "Ohne", 1.455, 0.0);
    Expect_One_Rule(Marked_Utilisations(plain), 0.0);
    EXPECT_NE(plain.find("U╬\\╠╬r = 1.030  >  1  " + std::string(Get_Not_Ok_Mark())), std::string::npos);
    EXPECT_EQ(plain.find("Toleranz  "), std::string::npos);
    EXPECT_EQ(List_Verdict(plain), "fails");
}

} // namespace
