// Recommended and German values of the EN 1993 block, its comparison and copy.

#include "standards/annex/nad_compare.h"
#include "standards/annex/nad_ec3.h"

#include <algorithm>
#include <iterator>

namespace {

/// EN 1993-1-1 Table 5.1 and the German annex (NA to 5.3.2(3)): L/e0 per buckling curve.
constexpr double Recommended_Elastic[BUCKLING_CURVE_COUNT] = {350, 300, 250, 200, 150};
// The position in these tables is the buckling curve's index in the block, because the curves are
// copied element by element; reordering one table alone would assign values to the wrong curves.
constexpr double Recommended_Plastic[BUCKLING_CURVE_COUNT] = {300, 250, 200, 150, 100};
// One table serves both the elastic and the plastic array of the German block. The values are
// divisors of the member length: at 6000 mm the first entry gives e0 = 6000 / 600 = 10 mm, against
// 6000 / 350 = about 17 mm for the recommended elastic value.
constexpr double German_Imperfection[BUCKLING_CURVE_COUNT] = {600, 550, 350, 250, 150};

// Resets the whole part and fills in what both annexes share. It has to run before a caller's own
// values, which the reset would wipe, and it leaves the two imperfection arrays for the caller to
// fill.
void Set_EC3_1_Common(NAD_EC3_1& part)
{
    part = NAD_EC3_1{};
    // Compare_EC3_1_Parameters looks at this number before the values and answers 0 for a version
    // below 2.
    part.Version = NAD_EC3_Version;
    part.Gamma_M0 = 1.0;
    part.Gamma_M1 = 1.0;
    part.Gamma_M2 = 1.25;
    part.Gamma_M0_Accidental = 1.0;
    part.Gamma_M1_Accidental = 1.0;
    part.Gamma_M2_Accidental = 1.25;
    part.Apply_F_to_Chi_LT = 0;
    part.Gamma_M_fi = 1.0;
    part.Lambda_LT_0 = 0.4;
    part.Beta_LT = 0.75;
    part.F_Given = 0;
    part.F = 1.0;
    part.Kc_from_Table = 1;
    part.Kc = 1.0;
}

// Taking references to arrays of fixed length lets the compiler reject a table with another number
// of curves, so the copy needs no length check.
void Copy_Curves(double (&target)[BUCKLING_CURVE_COUNT], const double (&source)[BUCKLING_CURVE_COUNT])
{
    std::copy(std::begin(source), std::end(source), std::begin(target));
}

} // namespace

void Set_EC3_1_Recommended(NAD_EC3_1* part)
{
    if (part == nullptr) {
        return;
    }
    Set_EC3_1_Common(*part);
    Copy_Curves(part->Imperfection_Elastic, Recommended_Elastic);
    Copy_Curves(part->Imperfection_Plastic, Recommended_Plastic);
}

// Overrides the common values where the German set differs; the others, such as Gamma_M0 = 1.0 and
// Gamma_M2 = 1.25, stay equal to the recommended ones. Null is ignored.
void Set_EC3_1_German(NAD_EC3_1* part)
{
    if (part == nullptr) {
        return;
    }
    Set_EC3_1_Common(*part);
    part->Gamma_M1 = 1.1; // DIN EN 1993-1-1/NA, NDP 6.1(1)
    part->Gamma_M2_Accidental = 1.15;
    part->Apply_F_to_Chi_LT = 1; // NDP 6.3.2.2(2)
    Copy_Curves(part->Imperfection_Elastic, German_Imperfection);
    Copy_Curves(part->Imperfection_Plastic, German_Imperfection);
}

// Serves the German set too, so a value changed here changes both.
void Set_EC3_8_Recommended(NAD_EC3_8* part)
{
    if (part == nullptr) {
        return;
    }
    *part = NAD_EC3_8{};
    part->Version = NAD_EC3_Version;
    part->Gamma_M3 = 1.25;
    part->Gamma_M4 = 1.0;
    part->Gamma_M5 = 1.0;
    part->Gamma_M6_ser = 1.0;
    part->Gamma_M7 = 1.1;
    part->Gamma_M3_ser = 1.1;
    part->Shear_Lag_Note = 3;
    part->Eta = 1.2;
    part->Gamma_Mf_Tolerant_Low = 1.0;
    part->Gamma_Mf_Safe_Life_Low = 1.15;
    part->Gamma_Mf_Tolerant_High = 1.15;
    part->Gamma_Mf_Safe_Life_High = 1.35;
    part->Gamma_M_ser = 1.0;
    part->Gamma_Mu = 1.1;
}

// A German deviation would have to be assigned after this call, behind a null check of its own,
// since the one in the callee does not protect later lines.
void Set_EC3_8_German(NAD_EC3_8* part)
{
    // The German annex keeps the recommended values of these parts.
    Set_EC3_8_Recommended(part);
}

void Set_NAD_EC3_Recommended(NAD_EC3* block)
{
    if (block == nullptr) {
        return;
    }
    // The setters of the parts receive no access to the block, so the flag is set here.
    block->Rules_Flag = 0;
    Set_EC3_1_Recommended(&block->Part_1);
    Set_EC3_8_Recommended(&block->Part_8);
}

void Set_NAD_EC3_German(NAD_EC3* block)
{
    if (block == nullptr) {
        return;
    }
    block->Rules_Flag = 1;
    Set_EC3_1_German(&block->Part_1);
    Set_EC3_8_German(&block->Part_8);
}

// Changes the flag alone and leaves the values of both parts as they are. Two blocks that differ
// in nothing else then compare as different.
void Set_NAD_EC3_Rules_Flag(NAD_EC3* block, int flag)
{
    if (block != nullptr) {
        block->Rules_Flag = flag;
    }
}

// Returns 0 for equal or not comparable and 1 for different. A null argument counts as different,
// even when both are null.
int Compare_EC3_1_Parameters(const NAD_EC3_1* a, const NAD_EC3_1* b)
{
    if (a == nullptr || b == nullptr) {
        return 1;
    }
    // Versions before 2 carried too few values to tell annexes apart.
    if (a->Version < 2 || b->Version < 2) {
        return 0;
    }
    // Real values go through the shared comparison helpers, while the integer switches must match
    // exactly. A field added to the part has to be added here as well, or a difference in it goes
    // unnoticed.
    const bool same = Same_NAD_Value(a->Gamma_M0, b->Gamma_M0) && Same_NAD_Value(a->Gamma_M1, b->Gamma_M1) &&
                      Same_NAD_Value(a->Gamma_M2, b->Gamma_M2) &&
                      Same_NAD_Value(a->Gamma_M0_Accidental, b->Gamma_M0_Accidental) &&
                      Same_NAD_Value(a->Gamma_M1_Accidental, b->Gamma_M1_Accidental) &&
                      Same_NAD_Value(a->Gamma_M2_Accidental, b->Gamma_M2_Accidental) &&
                      a->Apply_F_to_Chi_LT == b->Apply_F_to_Chi_LT && Same_NAD_Value(a->Gamma_M_fi, b->Gamma_M_fi) &&
                      Same_NAD_Value(a->Lambda_LT_0, b->Lambda_LT_0) && Same_NAD_Value(a->Beta_LT, b->Beta_LT) &&
                      a->F_Given == b->F_Given && Same_NAD_Value(a->F, b->F) && a->Kc_from_Table == b->Kc_from_Table &&
                      Same_NAD_Value(a->Kc, b->Kc) &&
                      Same_NAD_Values(a->Imperfection_Elastic, b->Imperfection_Elastic, BUCKLING_CURVE_COUNT) &&
                      Same_NAD_Values(a->Imperfection_Plastic, b->Imperfection_Plastic, BUCKLING_CURVE_COUNT);
    return same ? 0 : 1;
}

int Compare_EC3_8_Parameters(const NAD_EC3_8* a, const NAD_EC3_8* b)
{
    if (a == nullptr || b == nullptr) {
        return 1;
    }
    // The limit is 1 here and 2 for the other part, so parts at version 1 are compared here but
    // pass as equal there.
    if (a->Version < 1 || b->Version < 1) {
        return 0;
    }
    const bool same = Same_NAD_Value(a->Gamma_M3, b->Gamma_M3) && Same_NAD_Value(a->Gamma_M4, b->Gamma_M4) &&
                      Same_NAD_Value(a->Gamma_M5, b->Gamma_M5) && Same_NAD_Value(a->Gamma_M6_ser, b->Gamma_M6_ser) &&
                      Same_NAD_Value(a->Gamma_M7, b->Gamma_M7) && Same_NAD_Value(a->Gamma_M3_ser, b->Gamma_M3_ser) &&
                      a->Shear_Lag_Note == b->Shear_Lag_Note && Same_NAD_Value(a->Eta, b->Eta) &&
                      Same_NAD_Value(a->Gamma_Mf_Tolerant_Low, b->Gamma_Mf_Tolerant_Low) &&
                      Same_NAD_Value(a->Gamma_Mf_Safe_Life_Low, b->Gamma_Mf_Safe_Life_Low) &&
                      Same_NAD_Value(a->Gamma_Mf_Tolerant_High, b->Gamma_Mf_Tolerant_High) &&
                      Same_NAD_Value(a->Gamma_Mf_Safe_Life_High, b->Gamma_Mf_Safe_Life_High) &&
                      Same_NAD_Value(a->Gamma_M_ser, b->Gamma_M_ser) && Same_NAD_Value(a->Gamma_Mu, b->Gamma_Mu);
    return same ? 0 : 1;
}

int Compare_NAD_EC3(const NAD_EC3* a, const NAD_EC3* b)
{
    if (a == nullptr || b == nullptr) {
        return 1;
    }
    // Checked before the parts, so differing flags are reported even when the parts are too old to
    // be compared.
    if (a->Rules_Flag != b->Rules_Flag) {
        return 1;
    }
    return Compare_EC3_1_Parameters(&a->Part_1, &b->Part_1) != 0 ||
                   Compare_EC3_8_Parameters(&a->Part_8, &b->Part_8) != 0
               ? 1
               : 0;
}

void Copy_EC3_1_Parameters(NAD_EC3_1* destination, const NAD_EC3_1* source)
{
    if (destination == nullptr || source == nullptr) {
        return;
    }
    // The assignment below overwrites every field, so the destination's version is saved first and
    // put back afterwards. A destination at version 1 that receives a part at version 2 stays at
    // 1.
    const int version = destination->Version;
    *destination = *source;
    destination->Version = version;
}

void Copy_EC3_8_Parameters(NAD_EC3_8* destination, const NAD_EC3_8* source)
{
    if (destination == nullptr || source == nullptr) {
        return;
    }
    const int version = destination->Version;
    *destination = *source;
    destination->Version = version;
}

// Goes through the copies of the parts because assigning them directly would replace their version
// numbers.
void Copy_NAD_EC3(NAD_EC3* destination, const NAD_EC3* source)
{
    if (destination == nullptr || source == nullptr) {
        return;
    }
    Copy_EC3_1_Parameters(&destination->Part_1, &source->Part_1);
    Copy_EC3_8_Parameters(&destination->Part_8, &source->Part_8);
}
