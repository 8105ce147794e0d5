// Text form of the EN 1993 block inside annex files, old annex lists and old position data.

#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_scan.h"
#include "standards/annex/nad_text_writer.h"

namespace {

/// Heading lines of the block and its older forms.
constexpr const char* EC3_1_Heading = " EC3-1 Parameter";
// Has two roles: in the headed forms it opens only the EN 1993-1-8 part, in the oldest form the
// whole block. Read_NAD_EC3_Block therefore has to tell the forms apart before searching for it.
constexpr const char* EC3_8_Heading = " EC3-8 Parameter";
constexpr const char* EC3_Old_Heading = " EC3 Parameter";
/// The search for a heading ends at the next entry of an old annex list.
constexpr const char* Entry_Stop = "#NAD";

/// The reals of version 0 and of version 1 of the EN 1993-1-1 part.
constexpr int Factors_per_Situation = 3;
/// The reals EN 1993-1-8 version 1 holds, and those of EN 1993-1-9 (version 3).
constexpr int EC3_8_Factor_Count = 6;
constexpr int Fatigue_Factor_Count = 4;

/// Version 4 of the EN 1993-1-1 part: λLT,0, β, f given, f, kc from table, kc.
bool Read_LTB_Group(std::FILE* stream, NAD_EC3_1& part)
{
    // The operands run left to right in text order and stop at the first missing value, so the
    // fields after it keep their recommended values.
    return Scan_NAD_Double(stream, &part.Lambda_LT_0) && Scan_NAD_Double(stream, &part.Beta_LT) &&
           Scan_NAD_Int(stream, &part.F_Given) && Scan_NAD_Double(stream, &part.F) &&
           Scan_NAD_Int(stream, &part.Kc_from_Table) && Scan_NAD_Double(stream, &part.Kc);
}

/// Reads the EN 1993-1-1 groups that `version` has; false at the first missing value.
bool Read_EC3_1_Groups(std::FILE* stream, NAD_EC3_1& part, int version)
{
    double* const persistent[Factors_per_Situation] = {&part.Gamma_M0, &part.Gamma_M1, &part.Gamma_M2};
    if (Scan_NAD_Doubles(stream, persistent, Factors_per_Situation) != Factors_per_Situation) {
        return false;
    }
    // The versions are cumulative. A version 3 text gives 3 + 3 factors, the switch for f and
    // γM,fi, eight values in all; the later groups stay recommended. A version above 5 is read
    // like 5.
    if (version >= 1) {
        double* const accidental[Factors_per_Situation] = {&part.Gamma_M0_Accidental, &part.Gamma_M1_Accidental,
                                                           &part.Gamma_M2_Accidental};
        if (Scan_NAD_Doubles(stream, accidental, Factors_per_Situation) != Factors_per_Situation) {
            return false;
        }
    }
    if (version >= 2 && !Scan_NAD_Int(stream, &part.Apply_F_to_Chi_LT)) {
        return false;
    }
    if (version >= 3 && !Scan_NAD_Double(stream, &part.Gamma_M_fi)) {
        return false;
    }
    if (version >= 4 && !Read_LTB_Group(stream, part)) {
        return false;
    }
    if (version >= 5) {
        // The imperfections are taken as far as they can be read; the rest stays recommended.
        for (double& value : part.Imperfection_Elastic) {
            Scan_NAD_Double(stream, &value);
        }
        for (double& value : part.Imperfection_Plastic) {
            Scan_NAD_Double(stream, &value);
        }
    }
    // Also reached when some or all of the ten curve values could not be read, so a short
    // imperfection table does not count as a failure.
    return true;
}

/// Reads the EN 1993-1-8 groups that `version` has into a copy; false at the first missing value.
bool Read_EC3_8_Groups(std::FILE* stream, NAD_EC3_8& part, int version)
{
    // Fixes the text order, in which γM3,ser comes last. The pointers lead straight into the
    // caller's part, so values stored before a failure stay there.
    double* const factors[EC3_8_Factor_Count] = {&part.Gamma_M3,     &part.Gamma_M4, &part.Gamma_M5,
                                                 &part.Gamma_M6_ser, &part.Gamma_M7, &part.Gamma_M3_ser};
    // Version 0 has no values at all: every test below is skipped and the part counts as read with
    // its recommended values.
    if (version >= 1 && Scan_NAD_Doubles(stream, factors, EC3_8_Factor_Count) != EC3_8_Factor_Count) {
        return false;
    }
    if (version >= 2 && !(Scan_NAD_Int(stream, &part.Shear_Lag_Note) && Scan_NAD_Double(stream, &part.Eta))) {
        return false;
    }
    double* const fatigue[Fatigue_Factor_Count] = {&part.Gamma_Mf_Tolerant_Low, &part.Gamma_Mf_Safe_Life_Low,
                                                   &part.Gamma_Mf_Tolerant_High, &part.Gamma_Mf_Safe_Life_High};
    if (version >= 3 && Scan_NAD_Doubles(stream, fatigue, Fatigue_Factor_Count) != Fatigue_Factor_Count) {
        return false;
    }
    if (version >= 4 && !Scan_NAD_Double(stream, &part.Gamma_M_ser)) {
        return false;
    }
    if (version >= 5 && !Scan_NAD_Double(stream, &part.Gamma_Mu)) {
        return false;
    }
    return true;
}

/// The headings " EC3-1 Parameter" and " EC3-8 Parameter" with their parts.
int Read_Headed_Parts(std::FILE* stream, NAD_EC3& block)
{
    // The parts are searched in the order in which they are written. If this heading is missing,
    // the EN 1993-1-8 part is not tried and keeps the values the caller has set.
    if (Find_Line_in_NAD_Block(stream, EC3_1_Heading, Entry_Stop, nullptr) != 1) {
        return 1;
    }
    if (Read_EC3_1_Parameters(stream, &block.Part_1) != 0) {
        return 1;
    }
    if (Find_Line_in_NAD_Block(stream, EC3_8_Heading, Entry_Stop, nullptr) != 1) {
        return 1;
    }
    return Read_EC3_8_Parameters(stream, &block.Part_8);
}

/// The oldest form: " EC3-8 Parameter", the rules flag, the EN 1993-1-1 part and six
/// EN 1993-1-8 factors without a version.
int Read_Oldest_Form(std::FILE* stream, NAD_EC3& block)
{
    if (Find_Line_in_NAD_Block(stream, EC3_8_Heading, Entry_Stop, nullptr) != 1) {
        return 1;
    }
    if (!Scan_NAD_Int(stream, &block.Rules_Flag)) {
        return 1;
    }
    if (Read_EC3_1_Parameters(stream, &block.Part_1) != 0) {
        return 1;
    }
    // These factors have no version in front, so Version stays 0 even after a complete read; a 0
    // here does not prove that the factors are the recommended ones.
    NAD_EC3_8& part = block.Part_8;
    double* const factors[EC3_8_Factor_Count] = {&part.Gamma_M3,     &part.Gamma_M4, &part.Gamma_M5,
                                                 &part.Gamma_M6_ser, &part.Gamma_M7, &part.Gamma_M3_ser};
    return Scan_NAD_Doubles(stream, factors, EC3_8_Factor_Count) == EC3_8_Factor_Count ? 0 : 1;
}

} // namespace

// Writes the newest version whatever part->Version says. A part read from a version 3 text is thus
// written as version 5, with the recommended values in the groups that text lacked. The order of
// the values must match Read_EC3_1_Groups, and %lf keeps six decimals.
int Write_EC3_1_Parameters(std::FILE* stream, const NAD_EC3_1* part)
{
    if (part == nullptr) {
        return 1;
    }
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    Put_NAD_Text(out, " %d", NAD_EC3_Version);
    Put_NAD_Text(out, " %lf %lf %lf", part->Gamma_M0, part->Gamma_M1, part->Gamma_M2);
    Put_NAD_Text(out, " %lf %lf %lf", part->Gamma_M0_Accidental, part->Gamma_M1_Accidental, part->Gamma_M2_Accidental);
    Put_NAD_Text(out, " %d %lf\n", part->Apply_F_to_Chi_LT, part->Gamma_M_fi);
    Put_NAD_Text(out, " %lf %lf %d %lf %d %lf\n", part->Lambda_LT_0, part->Beta_LT, part->F_Given, part->F,
                 part->Kc_from_Table, part->Kc);
    Put_NAD_Doubles(out, part->Imperfection_Elastic, BUCKLING_CURVE_COUNT);
    Put_NAD_Doubles(out, part->Imperfection_Plastic, BUCKLING_CURVE_COUNT);
    // Ends the line so that the next heading of Write_NAD_EC3_Block starts on a line of its own,
    // as the search by line needs.
    Put_NAD_Text(out, "\n");
    return End_NAD_Text(out);
}

int Write_EC3_8_Parameters(std::FILE* stream, const NAD_EC3_8* part)
{
    if (part == nullptr) {
        return 1;
    }
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    Put_NAD_Text(out, " %d", NAD_EC3_Version);
    Put_NAD_Text(out, " %lf %lf %lf %lf %lf %lf\n", part->Gamma_M3, part->Gamma_M4, part->Gamma_M5, part->Gamma_M6_ser,
                 part->Gamma_M7, part->Gamma_M3_ser);
    Put_NAD_Text(out, " %d %lf\n", part->Shear_Lag_Note, part->Eta);
    Put_NAD_Text(out, " %lf %lf %lf %lf\n", part->Gamma_Mf_Tolerant_Low, part->Gamma_Mf_Safe_Life_Low,
                 part->Gamma_Mf_Tolerant_High, part->Gamma_Mf_Safe_Life_High);
    Put_NAD_Text(out, " %lf %lf\n", part->Gamma_M_ser, part->Gamma_Mu);
    return End_NAD_Text(out);
}

int Write_NAD_EC3_Block(std::FILE* stream, const NAD_EC3* block)
{
    if (stream == nullptr || block == nullptr) {
        return 1;
    }
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    Put_NAD_Text(out, "%s\n", EC3_1_Heading);
    // The heading is finished and checked before the part starts its own writer on the same
    // stream. A later failure returns 1 but does not take back what has been written.
    if (End_NAD_Text(out) != 0 || Write_EC3_1_Parameters(stream, &block->Part_1) != 0) {
        return 1;
    }
    Put_NAD_Text(out, "%s\n", EC3_8_Heading);
    if (End_NAD_Text(out) != 0) {
        return 1;
    }
    return Write_EC3_8_Parameters(stream, &block->Part_8);
}

int Read_EC3_1_Parameters(std::FILE* stream, NAD_EC3_1* part)
{
    if (part == nullptr) {
        return 1;
    }
    Set_EC3_1_Recommended(part);
    // Has to follow the call above, which sets the version along with the recommended values.
    part->Version = 0;
    int version = 0;
    if (!Scan_NAD_Int(stream, &version)) {
        return 1;
    }
    // Stored before the groups are read, so a text that breaks off still leaves its version here,
    // together with the result 1.
    part->Version = version;
    return Read_EC3_1_Groups(stream, *part, version) ? 0 : 1;
}

int Read_EC3_8_Parameters(std::FILE* stream, NAD_EC3_8* part)
{
    if (part == nullptr) {
        return 1;
    }
    Set_EC3_8_Recommended(part);
    part->Version = 0;
    int version = 0;
    if (!Scan_NAD_Int(stream, &version)) {
        return 1;
    }
    if (!Read_EC3_8_Groups(stream, *part, version)) {
        return 1;
    }
    // Stored only after all groups were read, the reverse of the EN 1993-1-1 part: a nonzero
    // version here means a complete read.
    part->Version = version;
    return 0;
}

int Read_NAD_EC3_Block(std::FILE* stream, NAD_EC3* block, int form)
{
    if (stream == nullptr || block == nullptr) {
        return 1;
    }
    // Sets both parts at once, so a part whose heading is never reached still holds defined
    // values.
    Set_NAD_EC3_Recommended(block);
    block->Part_1.Version = 0;
    block->Part_8.Version = 0;
    // This form holds no rules flag, and the reset above has cleared it, so a caller must store
    // the annex's flag after this call.
    if (form == EC3_ANNEX_FILE) {
        return Read_Headed_Parts(stream, *block);
    }
    // The old heading must be tried first. Read_Oldest_Form looks for " EC3-8 Parameter", which a
    // block with the old heading also contains, and would take the version behind it, such as 5,
    // for the rules flag.
    if (Find_Line_in_NAD_Block(stream, EC3_Old_Heading, Entry_Stop, nullptr) == 1) {
        if (!Scan_NAD_Int(stream, &block->Rules_Flag)) {
            return 1;
        }
        return Read_Headed_Parts(stream, *block);
    }
    return Read_Oldest_Form(stream, *block);
}
