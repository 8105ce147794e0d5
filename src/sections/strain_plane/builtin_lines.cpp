/*
 * Holds a fixed table of concrete and reinforcing steel laws, expands it once into stress-strain
 * line objects and finds them by name. Callers get read-only pointers into that shared list and
 * clone a line when they need one of their own. The group functions read or replace the law of the
 * line a group points to, and fall back on a predefined law when there is no group.
 */
#include "sections/strain_plane/builtin_lines.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

// One table row. Concretes have law_type 1 and no tensile strength, steels law_type 2 with equal
// strengths both ways. The ids are negative and differ from row to row.
struct BUILTIN_LAW
{
    const char* name;
    int id;
    int law_type;
    // Compression strains are negative, so epsu is -3.5 for B35 but +5 for BSt 500 S. The steel
    // strains are strength over modulus: 500 / 210000 gives 2.381 mm/m, while the 2.5 of BSt 500
    // SA corresponds to 200000 N/mm².
    double betaD, betaZ, epsD, epsZ, epsu, exponent; // kN/m², mm/m
};

// Strengths in kN/m², strains in mm/m: the calculation strengths of the DIN 1045 B-grades, f_ck of the
// C-grades with the parabola-rectangle strains and exponents of EN 1992-1-1 Table 3.1, and the yield
// strengths of the reinforcing steels.
constexpr BUILTIN_LAW Builtin_Laws[] = {
    {"B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, 0, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, 0, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, 0, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 12000, 0, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 16000, 0, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 20000, 0, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 25000, 0, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 30000, 0, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 35000, 0, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 40000, 0, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 45000, 0, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 50000, 0, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
    {"C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6},
    {"C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45},
    {"C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4},
    {"C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
    {"C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4},
    {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
};

const std::vector<XMASQUE_STRESS_STRAIN_LINE>& Builtin_Lines()
{
    // Built on the first call and not changed afterwards, so pointers to its elements stay valid
    // until the program ends.
    static const std::vector<XMASQUE_STRESS_STRAIN_LINE> lines = [] {
        std::vector<XMASQUE_STRESS_STRAIN_LINE> v;
        for (const BUILTIN_LAW& b : Builtin_Laws) {
            XMASQUE_STRESS_STRAIN_LINE line;
            Init_XMASQUE_Header(&line, Get_XMASQUE_Kind_Descriptor(Kind_Stress_Strain_Line), b.id, 1);
            line.type_word = Law_Builtin_Flag | b.law_type;
            line.name = b.name;
            line.law.betaD = b.betaD;
            line.law.betaZ = b.betaZ;
            line.law.epsD = b.epsD;
            line.law.epsZ = b.epsZ;
            line.law.epsu = b.epsu;
            line.law.exponent = b.exponent;
            line.reference_value = 0.0;
            v.push_back(line);
        }
        return v;
    }();
    return lines;
}

// Must name a row of the table: the group functions dereference the search result without a null
// test.
constexpr const char* Default_Group_Line = "B35";

} // namespace

const XMASQUE_STRESS_STRAIN_LINE* Find_Predefined_Stress_Strain_Line(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    for (const XMASQUE_STRESS_STRAIN_LINE& line : Builtin_Lines()) {
        // The whole name must match, with case and blanks: "BSt 500 S" finds neither "BSt500S" nor
        // "BSt 500 SA".
        if (std::strcmp(line.name->c_str(), name) == 0) {
            return &line;
        }
    }
    return nullptr;
}

XMASQUE_STRESS_STRAIN_LINE* Clone_XMASQUE_Stress_Strain_Line(const XMASQUE_STRESS_STRAIN_LINE* line)
{
    if (line == nullptr) {
        return nullptr;
    }
    auto* clone = new (std::nothrow) XMASQUE_STRESS_STRAIN_LINE(*line);
    // The copy carries the same reference as its source, so one more use is recorded for it. The
    // caller owns the clone; null means there was no source or no memory.
    if (clone != nullptr) {
        Use_XMASQUE_Object(clone->reference);
    }
    return clone;
}

MATERIAL_LAW* Get_XMASQUE_Group_Law(MATERIAL_LAW* out, const XMASQUE_GROUP* group)
{
    if (out == nullptr) {
        return nullptr;
    }
    // No group gives the B35 law (betaD 23000), but a group without a line gives a cleared law.
    if (group == nullptr) {
        *out = Find_Predefined_Stress_Strain_Line(Default_Group_Line)->law;
    } else {
        *out = group->line != nullptr ? group->line->law : MATERIAL_LAW{};
    }
    return out;
}

MATERIAL_LAW* Exchange_XMASQUE_Group_Law(MATERIAL_LAW* out, XMASQUE_GROUP* group, const MATERIAL_LAW* new_law)
{
    if (group == nullptr) {
        if (out != nullptr) {
            *out = Find_Predefined_Stress_Strain_Line(Default_Group_Line)->law;
        }
        return out;
    }
    // Without a line nothing is stored and out keeps its former content, whereas
    // Get_XMASQUE_Group_Law clears it.
    if (group->line != nullptr) {
        if (out != nullptr) {
            *out = group->line->law;
        }
        // The old law has already gone to out, so out and new_law must be different records. The
        // change is made in the line itself and shows in every group pointing to it; a null
        // new_law only reads.
        if (new_law != nullptr) {
            group->line->law = *new_law;
        }
    }
    return out;
}
