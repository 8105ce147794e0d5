// Text form of the EN 1992 block: thirty lines of values, read by version.

#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_scan.h"
#include "standards/annex/nad_text_writer.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

/// One value of the text form.
struct EC2_SLOT
{
    double* Real = nullptr;
    int* Integer = nullptr;
};

/// One line of the text form and the version from which it is read.
struct EC2_LINE
{
    // Compared only in Read_Tail. The head lines carry 0 because they are read before the version
    // is known.
    int From_Version = 0;
    std::vector<EC2_SLOT> Slots;
};

/// Versions with a form of their own.
enum EC2_VERSION : int
{
    EC2_TORSION_SEPARATE = 7, ///< from here ν and ν_l of torsion are stored; v_min no longer × 1.5
    EC2_WORD_RESERVES = 12,   ///< reserves written as words
    EC2_SERVICE_FACTORS = 14, ///< γc,ser and γs,ser valid above this
    EC2_BRIDGE_FIELDS = 15,
    EC2_STRESS_LIMITS = 16,
    EC2_BRIDGE_FACTORS = 17,
    EC2_THETA_0 = 18,
    EC2_FIRE_IN_LINE_11 = 19,
    EC2_FIRE_IN_LINE_30 = 20,
};

/// The longest word read at a reserve position.
constexpr int Reserve_Word_Limit = 511;

EC2_SLOT R(double& value)
{
    return {&value, nullptr};
}
EC2_SLOT I(int& value)
{
    return {nullptr, &value};
}
template <std::size_t N>
void Append_Reals(std::vector<EC2_SLOT>& slots, double (&values)[N])
{
    for (double& value : values) {
        slots.push_back(R(value));
    }
}
template <std::size_t N>
std::vector<EC2_SLOT> Pairs(double (&a)[N], double (&b)[N])
{
    // Interleaves the arrays as a0 b0 a1 b1. The recommended joint values therefore start as 0.5
    // 0.9 0.4 0.7, and reading has to use the same order.
    std::vector<EC2_SLOT> slots;
    for (std::size_t i = 0; i < N; ++i) {
        slots.push_back(R(a[i]));
        slots.push_back(R(b[i]));
    }
    return slots;
}

/// Lines 1 to 7, before the version.
std::vector<EC2_LINE> Head_Lines(NAD_EC2& b)
{
    // The slots point into b, so the block must outlive the table. Reading and writing share this
    // table: the order of the slots is the file format, and swapping two of them would misread
    // blocks already stored.
    std::vector<EC2_LINE> lines;
    lines.push_back({0,
                     {I(b.K2_Form), I(b.K4_Form), I(b.As_min_Beams_Form), I(b.V_min_Form), I(b.Nu_Form),
                      I(b.V_l_min_Form), I(b.Nu_l_Form), I(b.Nu_1_Form), I(b.Rho_w_min_Form), R(b.Delta_c_dev),
                      R(b.Delta_c_dur_st), R(b.Delta_c_dur_add), R(b.Gamma_F_fat), R(b.Alpha_ct)}});
    lines.push_back({0,
                     {R(b.As_min_Beams), R(b.Rho_w_min), R(b.Cot_Theta_f_Tension), R(b.Cot_Theta_f_Compression),
                      R(b.K1_Redistribution), R(b.K2_Redistribution), R(b.K3_Redistribution), R(b.K4_Redistribution)}});
    lines.push_back({0,
                     {R(b.K5_Redistribution), R(b.K6_Redistribution), R(b.Nu_Torsion), R(b.C_Rd_c), R(b.V_min),
                      R(b.K1_Shear), R(b.Nu_Shear), R(b.C_lRd_c), R(b.V_l_min), R(b.K_l1)}});
    // The fourth value (reserve value 2) is read as a word; see Read_Line_4.
    lines.push_back({0,
                     {R(b.Nu_l_Shear), R(b.Cot_Theta_Min), R(b.Cot_Theta_Max), R(b.Reserve_2), R(b.Nu_1), R(b.Alpha_cw),
                      R(b.K_Flanges), R(b.K1_Fatigue), R(b.K3_Cracks), R(b.K4_Cracks)}});
    lines.push_back({0, Pairs(b.Joint_c, b.Joint_mu)});
    EC2_LINE cover{0, {}};
    Append_Reals(cover.Slots, b.C_min_dur);
    lines.push_back(cover);
    EC2_LINE safety{0, {}};
    Append_Reals(safety.Slots, b.Delta_c_dur_gamma);
    lines.push_back(safety);
    return lines;
}

/// Lines 9 to 30, behind the version.
std::vector<EC2_LINE> Tail_Lines(NAD_EC2& b)
{
    // As with the head lines, the slots point into b. The Tail_Line constants and Read_Tail
    // address these lines by index, so a line inserted in the middle would shift the special
    // layouts onto the wrong lines.
    std::vector<EC2_LINE> lines;
    lines.push_back({1, {I(b.Nu_1l_Form), R(b.Nu_1l), R(b.Reserve_1)}});
    lines.push_back({2, {I(b.As_min_Columns_Form), R(b.As_min_Columns), I(b.As_vmin_Walls_Form), R(b.As_vmin_Walls)}});
    lines.push_back({3, {I(b.Lambda_c_Choice), R(b.Lambda_c_Interpolation), I(b.Steel_Class)}});
    EC2_LINE systems{4, {}};
    Append_Reals(systems.Slots, b.K_System);
    lines.push_back(systems);
    lines.push_back({5, {R(b.Alpha_cc), R(b.Alpha_cc_pl), R(b.Alpha_ct_pl)}});
    lines.push_back({6, {R(b.K_p)}});
    lines.push_back({7,
                     {R(b.Beta_1), R(b.Nu_l_Torsion), R(b.K1_Bar_Spacing), R(b.Beta_2), R(b.Gamma_c_ser),
                      R(b.Gamma_s_ser), R(b.As_min_Columns_Lower), R(b.As_min_Beams_Lower)}});
    lines.push_back({7, Pairs(b.Gamma_c, b.Gamma_s)});
    lines.push_back({7, {I(b.Reserve_Selector), I(b.Rules_Flag)}});
    EC2_LINE joints{7, {}};
    Append_Reals(joints.Slots, b.Joint_nu);
    lines.push_back(joints);
    lines.push_back({7, {R(b.Alpha_lcc), R(b.Alpha_lct)}});
    lines.push_back({8, {I(b.High_Strength_Class), R(b.K_High_Strength_Columns)}});
    lines.push_back({9, {R(b.Gamma_cE)}});
    lines.push_back({10, {R(b.K_m)}});
    lines.push_back({11, {I(b.Lambda_lim_Form), R(b.Lambda_lim)}});
    lines.push_back({12, {R(b.Redistribution_Reserve)}});
    lines.push_back(
        {15,
         {R(b.Alpha_cc_Bridges), R(b.Alpha_ct_Bridges), R(b.C_Rd_c_Bridges), R(b.V_min_Bridges), R(b.K1_Bridges),
          R(b.Cot_Theta_Min_Bridges), R(b.Cot_Theta_Max_Bridges), R(b.Alpha_cw_Bridges), R(b.Nu_1_Bridges),
          R(b.K1_Fatigue_Bridges), R(b.As_min_Columns_Bridges), R(b.As_min_Columns_Lower_Bridges)}});
    lines.push_back({15, {I(b.As_min_Columns_Form_Bridges), I(b.V_min_Form_Bridges), I(b.Nu_1_Form_Bridges)}});
    EC2_LINE limits{16, {}};
    Append_Reals(limits.Slots, b.Stress_Limit_K);
    lines.push_back(limits);
    lines.push_back({17, Pairs(b.Gamma_c_Bridges, b.Gamma_s_Bridges)});
    lines.push_back({17, Pairs(b.R_sup, b.R_inf)});
    lines.push_back({18, {R(b.Theta_0_Denominator), R(b.Gamma_M_fi)}});
    return lines;
}

/// The line indices of the tail whose layout depends on the version.
constexpr int Tail_Line_9 = 0;
constexpr int Tail_Line_11 = 2;
constexpr int Tail_Line_15 = 6;
constexpr int Tail_Line_27 = 18;
constexpr int Tail_Line_30 = 21;

void Write_Line(NAD_TEXT_WRITER& out, const EC2_LINE& line)
{
    for (const EC2_SLOT& slot : line.Slots) {
        if (slot.Real != nullptr) {
            Put_NAD_Text(out, " %lf", *slot.Real);
        } else {
            Put_NAD_Text(out, " %d", *slot.Integer);
        }
    }
    Put_NAD_Text(out, "\n");
}

bool Read_Slot(std::FILE* stream, const EC2_SLOT& slot)
{
    return slot.Real != nullptr ? Scan_NAD_Double(stream, slot.Real) == 1 : Scan_NAD_Int(stream, slot.Integer) == 1;
}

/// Reads a whole word and drops it.
bool Skip_Word(std::FILE* stream)
{
    char word[Reserve_Word_Limit + 1];
    return Scan_NAD_Word(stream, word, sizeof(word)) == 1;
}

/// Reads the slots of a line; the slots at `word_positions` are words (dropped, or kept in *word).
bool Read_Line(std::FILE* stream, const EC2_LINE& line, std::initializer_list<std::size_t> word_positions = {})
{
    // Stops at the first value that can't be read. Slots before it have already been stored in the
    // block, so a failed read leaves the block partly filled.
    for (std::size_t i = 0; i < line.Slots.size(); ++i) {
        bool is_word = false;
        for (std::size_t position : word_positions) {
            is_word = is_word || position == i;
        }
        if (is_word ? !Skip_Word(stream) : !Read_Slot(stream, line.Slots[i])) {
            return false;
        }
    }
    return true;
}

/// Line 4 (index 3 of the head lines): its fourth value is a word, converted into reserve
/// value 2 unless version 12.
constexpr std::size_t Reserve_Line = 3;
constexpr std::size_t Reserve_2_Position = 3;
// The word is handed back as text because the version that decides on its conversion stands four
// lines further down.
bool Read_Line_4(std::FILE* stream, const EC2_LINE& line, char (&word)[Reserve_Word_Limit + 1])
{
    for (std::size_t i = 0; i < line.Slots.size(); ++i) {
        const bool ok =
            i == Reserve_2_Position ? Scan_NAD_Word(stream, word, sizeof(word)) == 1 : Read_Slot(stream, line.Slots[i]);
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool Convert_Reserve_Word(const char* word, double& value)
{
    // Accepts a word that begins with a number: "0.5x" yields 0.5. A word without a leading
    // number, an infinity, a NaN or an overflow is refused, and value then keeps its content.
    char* end = nullptr;
    const double parsed = std::strtod(word, &end);
    if (end == word || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

/// Reads the tail lines that `version` has.
bool Read_Tail(std::FILE* stream, NAD_EC2& b, int version)
{
    const std::vector<EC2_LINE> lines = Tail_Lines(b);
    // A version above the newest is read with the newest layout, as the tests below compare for
    // equality with single versions.
    const int effective = version > NAD_EC2_Version ? NAD_EC2_Version : version;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const EC2_LINE& line = lines[i];
        // A line the version doesn't have leaves its fields at the recommended values set before
        // reading. Version 10, for instance, ends with the line of K_m and skips Lambda_lim.
        if (effective < line.From_Version) {
            continue;
        }
        bool ok = true;
        if (effective == EC2_WORD_RESERVES && i == Tail_Line_9) {
            ok = Read_Line(stream, line, {2});
        } else if (effective == EC2_WORD_RESERVES && i == Tail_Line_15) {
            ok = Read_Line(stream, line, {4, 5});
        } else if (i == Tail_Line_11 && effective == EC2_FIRE_IN_LINE_11) {
            ok = Read_Line(stream, line) && Scan_NAD_Double(stream, &b.Gamma_M_fi) == 1;
        } else if (i == Tail_Line_30 && effective < EC2_FIRE_IN_LINE_30) {
            ok = Scan_NAD_Double(stream, &b.Theta_0_Denominator) == 1;
        } else {
            ok = Read_Line(stream, line);
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Of the eight factors only the accidental one for concrete varies: 1.2 without the rules flag,
// 1.3 with it.
void Set_Bridge_Factors(NAD_EC2& b, double gamma_c_accidental)
{
    const double gamma_c[EC2_Situations] = {1.5, 1.5, 1.5, gamma_c_accidental};
    const double gamma_s[EC2_Situations] = {1.15, 1.15, 1.15, 1.0};
    for (int i = 0; i < EC2_Situations; ++i) {
        b.Gamma_c_Bridges[i] = gamma_c[i];
        b.Gamma_s_Bridges[i] = gamma_s[i];
    }
}

/// Brings values of older versions to the meaning of the newest.
void Convert_Older_Version(NAD_EC2& b, int version)
{
    // Works on values already read: a stored V_min of 0.035 becomes 0.0525. The torsion values
    // come from a line that starts with version 7, so older blocks take those of shear.
    if (version < EC2_TORSION_SEPARATE) {
        b.V_min *= 1.5;
        b.Nu_Torsion = b.Nu_Shear;
        b.Nu_l_Torsion = b.Nu_l_Shear;
    }
    if (version <= 13) {
        b.Gamma_c_ser = 1.0;
        b.Gamma_s_ser = 1.0;
    }
    // The flag is read from version 7 on. In older blocks it is still the 0 of the reset, so they
    // take the branch without rules.
    const bool rules = b.Rules_Flag != 0;
    if (version <= EC2_STRESS_LIMITS && !rules) {
        b.R_sup[0] = b.R_sup[1] = b.R_inf[0] = b.R_inf[1] = 1.0;
        Set_Bridge_Factors(b, 1.2);
    }
    // The three limits with rules build on each other: a version 14 block passes all of them, a
    // version 15 block the last two, a version 16 block only the last. Each step fills the fields
    // whose lines the version didn't have yet.
    if (version <= EC2_SERVICE_FACTORS && rules) {
        b.Alpha_cc_Bridges = 0.85, b.Alpha_ct_Bridges = 1.0, b.C_Rd_c_Bridges = 0.15, b.V_min_Bridges = 0.0525;
        b.K1_Bridges = 0.12, b.Cot_Theta_Min_Bridges = 1.0, b.Cot_Theta_Max_Bridges = 1.75;
        b.Alpha_cw_Bridges = 1.0, b.Nu_1_Bridges = 0.75, b.K1_Fatigue_Bridges = 1.0;
        b.As_min_Columns_Bridges = 0.15, b.As_min_Columns_Lower_Bridges = 0.003;
        b.As_min_Columns_Form_Bridges = EC2_FORM_FORMULA;
        b.V_min_Form_Bridges = EC2_FORM_FORMULA;
        b.Nu_1_Form_Bridges = EC2_FORM_VALUE;
    }
    if (version <= EC2_BRIDGE_FIELDS && rules) {
        const double limits[EC2_Stress_Limits] = {0.6, 0.45, 0.8, 1.0, 0.65};
        for (int i = 0; i < EC2_Stress_Limits; ++i) {
            b.Stress_Limit_K[i] = limits[i];
        }
    }
    if (version <= EC2_STRESS_LIMITS && rules) {
        Set_Bridge_Factors(b, 1.3);
        b.R_sup[0] = 1.05, b.R_sup[1] = 1.10;
        b.R_inf[0] = 0.95, b.R_inf[1] = 0.90;
    }
}

} // namespace

int Write_NAD_EC2_Block(std::FILE* stream, const NAD_EC2* block)
{
    if (stream == nullptr || block == nullptr) {
        return 1;
    }
    NAD_EC2 copy = *block; // the line tables point into a block they may change
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    for (const EC2_LINE& line : Head_Lines(copy)) {
        Write_Line(out, line);
    }
    // Writes the newest version whatever block->Version says, because the lines have the newest
    // layout and their values the newest meaning. With an old number here, the next read would
    // convert them again.
    Put_NAD_Text(out, " %d\n", NAD_EC2_Version);
    const std::vector<EC2_LINE> tail = Tail_Lines(copy);
    for (int i = 0; i < static_cast<int>(tail.size()); ++i) {
        // Same five values in the same order as the slots of this line, only with other spacing
        // between them.
        if (i == Tail_Line_27) {
            const double* k = copy.Stress_Limit_K;
            Put_NAD_Text(out, " %lf  %lf  %lf  %lf %lf\n", k[0], k[1], k[2], k[3], k[4]);
        } else {
            Write_Line(out, tail[i]);
        }
    }
    return End_NAD_Text(out);
}

int Read_NAD_EC2_Block(std::FILE* stream, NAD_EC2* block)
{
    if (stream == nullptr || block == nullptr) {
        return -1;
    }
    // Must come before the first read, as lines absent in an older version rely on it. The
    // previous content of the block is lost even when reading fails later.
    Set_NAD_EC2_Recommended(block);
    NAD_EC2& b = *block;
    const std::vector<EC2_LINE> head = Head_Lines(b);
    char word[Reserve_Word_Limit + 1] = {};
    for (std::size_t i = 0; i < head.size(); ++i) {
        const bool ok = i == Reserve_Line ? Read_Line_4(stream, head[i], word) : Read_Line(stream, head[i]);
        if (!ok) {
            return -1;
        }
    }
    int version = 0;
    if (Scan_NAD_Int(stream, &version) != 1) {
        return -1;
    }
    // Version 12 drops the word, and Reserve_2 keeps the 0 of the reset. In other versions a word
    // that is no number fails the whole read.
    if (version != EC2_WORD_RESERVES && !Convert_Reserve_Word(word, b.Reserve_2)) {
        return -1;
    }
    if (!Read_Tail(stream, b, version)) {
        return -1;
    }
    // Runs after the tail because it needs the rules flag and the shear values. The version as
    // read is kept in the block, also when it is above the newest.
    Convert_Older_Version(b, version);
    b.Version = version;
    // Without repair the result is the number of choices out of range, which stay as read. So 0
    // means a full read with valid choices, a positive number a full read with findings, and -1 a
    // failed read.
    return Check_NAD_EC2(&b, 0);
}
