// The text records of partial factors, steel material, plate and fastener: round trips, older versions, and refusal
// of truncated and damaged input.

#include "material_streams.h"

#include "standards/materials/fastener.h"
#include "standards/materials/partial_factors.h"
#include "standards/materials/steel_grades.h"
#include "standards/materials/steel_plate.h"

#include <cstring>

using namespace materials_test;

namespace {

// The tests write a record to text, read it back and compare, or feed the readers older and
// damaged text. Readers return 0 when the text is taken and 1 when it is refused. The target
// record is prepared before reading, since a reader may leave fields alone that an older version
// does not hold. Damage is made from a good text by cutting it short or by exchanging single
// words, so that the change itself is what causes the refusal.
class RECORDS : public MATERIALS_TEST
{};

// The twelve factors run from 1.00 to 1.55 in steps of 0.05. All differ by more than the 0.01 that
// the comparison tolerates, so two exchanged fields would be noticed, and all lie in the range 1
// to 10 that the reader demands while the switch is 0.
PARTIAL_FACTORS Sample_Factors()
{
    PARTIAL_FACTORS r;
    r.Use_Eurocode_Values = 0;
    double value = 1.0;
    for (double* f : {&r.Gamma_M0, &r.Gamma_M1, &r.Gamma_M2, &r.Gamma_M3, &r.Gamma_M4, &r.Gamma_M5, &r.Gamma_M6_ser,
                      &r.Gamma_M7, &r.Gamma_M3_ser, &r.Gamma_M_ser, &r.Gamma_M_fi, &r.Gamma_Mu}) {
        *f = value;
        value += 0.05;
    }
    return r;
}

// The values differ from the table and from each other, and the name contains a blank and an
// umlaut, the cases in which a text record could lose something.
STEEL_MATERIAL Sample_Material()
{
    STEEL_MATERIAL m;
    Reset_Steel_Material(&m);
    m.Grade_Index = 2;
    m.User_Values = 1;
    m.Fy_Range1 = 360, m.Fu_Range1 = 500, m.Fy_Range2 = 340, m.Fu_Range2 = 480, m.Fy_Range3 = 320, m.Fu_Range3 = 470;
    m.Buckling_Class_B = 1;
    std::snprintf(m.Name, sizeof m.Name, "%s", "Träger oben");
    // A name fills its whole field with trailing blanks; the record read back has the same
    // padding, so both compare equal as strings.
    Pad_String(m.Name, sizeof m.Name);
    return m;
}

/// Every prefix that lacks a whole field is refused, and reading it never crashes.
template <typename RECORD, typename RESET>
void Expect_Truncations_Refused(const std::string& full, int (*reader)(std::FILE*, RECORD*), RESET reset)
{
    // Longer prefixes are not tried because a cut number can still be a valid one: "1.55" without
    // its last digit reads as 1.5.
    const std::size_t last = Start_of_Last_Word(full);
    // Runs from the empty text up to and including the prefix that ends right before the last
    // word.
    for (std::size_t length = 0; length <= last; ++length) {
        RECORD record;
        // A new and reset record for each prefix, so that nothing read from a shorter one remains.
        reset(&record);
        STREAM stream = Stream_of(full.substr(0, length));
        EXPECT_EQ(reader(stream.get(), &record), 1) << "prefix of " << length << " bytes: " << full.substr(0, length);
    }
}

TEST_F(RECORDS, Partial_factors_round_trip_and_older_versions)
{
    const PARTIAL_FACTORS written = Sample_Factors();
    PARTIAL_FACTORS read;
    STREAM stream = Stream_of(Written(Write_Partial_Factors, written));
    ASSERT_EQ(Read_Partial_Factors(stream.get(), &read), 0);
    EXPECT_EQ(Compare_Partial_Factors(&written, &read), 1);

    // Version 0 holds nine factors, version 2 eleven: the later ones keep what the record held.
    PARTIAL_FACTORS old = Sample_Factors();
    // Read into a filled record on purpose. The nine factors end with Gamma_M3_ser, so Gamma_M_ser
    // keeps its 1.45 and Gamma_Mu its 1.55, while Gamma_M2 goes from 1.10 to 1.25.
    STREAM v0 = Stream_of(" 0\n 1\n 1.1 1.1 1.25 1.25 1.25 1 1 1.1 1.1\n");
    ASSERT_EQ(Read_Partial_Factors(v0.get(), &old), 0);
    EXPECT_EQ(old.Use_Eurocode_Values, 1);
    EXPECT_DOUBLE_EQ(old.Gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(old.Gamma_M_ser, written.Gamma_M_ser);
    EXPECT_DOUBLE_EQ(old.Gamma_Mu, written.Gamma_Mu);
    // Goes into the same record: the two added factors now replace 1.45 and 1.50, and Gamma_Mu is
    // still the original 1.55.
    STREAM v2 = Stream_of(" 2\n 0\n 1 1 1.25 1.25 1.25 1 1 1.1 1.1 1.05 1.0\n");
    ASSERT_EQ(Read_Partial_Factors(v2.get(), &old), 0);
    EXPECT_DOUBLE_EQ(old.Gamma_M_ser, 1.05);
    EXPECT_DOUBLE_EQ(old.Gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(old.Gamma_Mu, written.Gamma_Mu);
}

TEST_F(RECORDS, Partial_factors_refuse_bad_input)
{
    PARTIAL_FACTORS r;
    // The first five texts have an unknown version, 4 and -1, a nan, a word that is no number, and
    // a switch too large for an int.
    for (const char* text :
         {" 4\n 1\n 1 1 1 1 1 1 1 1 1 1 1 1\n", " -1\n 1\n 1 1 1 1 1 1 1 1 1\n", " 3\n 1\n 1 1 1 nan 1 1 1 1 1 1 1 1\n",
          " 3\n 1\n 1 1 1 x 1 1 1 1 1 1 1 1\n", " 3\n 99999999999\n 1 1 1 1 1 1 1 1 1 1 1 1\n",
          // A user's own factor keeps the annex file's range 1 .. 10 (EN 1990 6.3.3), and the switch is 0 or 1.
          " 3\n 0\n 0.1 1 1 1 1 1 1 1 1 1 1 1\n", " 3\n 0\n 1 1 1 1 1 1 1 1 1 1 1 10.5\n",
          " 0\n 0\n 1 1 0.99 1 1 1 1 1 1\n", " 3\n 2\n 1 1 1 1 1 1 1 1 1 1 1 1\n"}) {
        STREAM stream = Stream_of(text);
        EXPECT_EQ(Read_Partial_Factors(stream.get(), &r), 1) << text;
    }
    // Both ends of the range are taken; factors that follow the annex are replaced from it and pass as stored.
    for (const char* text : {" 3\n 0\n 1 10 1 1 1 1 1 1 1 1 1 1\n", " 3\n 1\n 0 0 0 0 0 0 0 0 0 0 0 0\n"}) {
        STREAM stream = Stream_of(text);
        EXPECT_EQ(Read_Partial_Factors(stream.get(), &r), 0) << text;
    }
    // A missing stream is reported like bad input, by the reader and the writer alike.
    EXPECT_EQ(Read_Partial_Factors(nullptr, &r), 1);
    EXPECT_EQ(Write_Partial_Factors(nullptr, &r), 1);
    Expect_Truncations_Refused(Written(Write_Partial_Factors, Sample_Factors()), Read_Partial_Factors,
                               Reset_Partial_Factors);
}

TEST_F(RECORDS, Partial_factor_tolerance_is_inclusive)
{
    PARTIAL_FACTORS a;
    PARTIAL_FACTORS b;
    // The comparison returns 1 for equal. A difference of 0.01 still counts as equal, 0.011 does
    // not.
    b.Gamma_M0 = 0.01;
    EXPECT_EQ(Compare_Partial_Factors(&a, &b), 1);
    b.Gamma_M0 = 0.011;
    EXPECT_EQ(Compare_Partial_Factors(&a, &b), 0);
    a.Gamma_M0 = 1.34, b.Gamma_M0 = 1.35; // the difference of the doubles lies just above 0.01
    EXPECT_EQ(Compare_Partial_Factors(&a, &b), 0);
    EXPECT_EQ(Compare_Partial_Factors(&a, nullptr), 0);
}

TEST_F(RECORDS, Steel_material_round_trip_keeps_name_with_blanks)
{
    const STEEL_MATERIAL written = Sample_Material();
    STEEL_MATERIAL read;
    Reset_Steel_Material(&read);
    STREAM stream = Stream_of(Written(Write_Steel_Material, written));
    ASSERT_EQ(Read_Steel_Material(stream.get(), &read), 0);
    EXPECT_EQ(Compare_Steel_Materials(&written, &read), 1);
    EXPECT_STREQ(read.Name, written.Name);
    // The name is neither cut at its inner blank nor trimmed at its end.
    EXPECT_EQ(std::strlen(read.Name), std::size_t(Steel_Material_Name_Length));
    EXPECT_EQ(read.Buckling_Class_B, 1);
    EXPECT_DOUBLE_EQ(read.Fu_Range3, 470);
}

// A grade valued from the list writes its β_w, up to 1.1 for S690 Q/QL/QL1 (1.05 for S620 Q and, under the later
// edition, for S450): a position with such a plate is read again, not refused as "Korrelationsbeiwert beta_w: 0 bis 1".
TEST_F(RECORDS, Steel_material_of_every_listed_grade_is_read_again)
{
    for (const int edition : {0, 1}) {
        EC3_NAD_Version = edition;
        for (int grade = 0; grade < Steel_Grade_Count; ++grade) {
            // Under the earlier edition the check refuses these grades, so it gives no valued
            // record to write.
            if (edition == 0 && grade >= 26) {
                continue; // the later edition's grades
            }
            STEEL_MATERIAL written;
            Reset_Steel_Material(&written);
            written.Grade_Index = grade;
            // Puts the β_w of the grade into the record; without it the loop would write the value
            // left by the reset for every grade.
            Check_Steel_Material(&written, 10.0, nullptr, 0, "");
            STEEL_MATERIAL read;
            Reset_Steel_Material(&read);
            STREAM stream = Stream_of(Written(Write_Steel_Material, written));
            ASSERT_EQ(Read_Steel_Material(stream.get(), &read), 0) << grade << " " << edition;
            EXPECT_DOUBLE_EQ(read.Beta_w, written.Beta_w) << grade;
        }
    }
    // Confirms that the list really holds a factor above 1, the case in which a limit of 1 in the
    // reader would refuse the record.
    EXPECT_DOUBLE_EQ(Get_Steel_List_Beta_w(34, 0.0), 1.1); // S690 Q/QL/QL1
}

TEST_F(RECORDS, Steel_material_version_0_fills_all_ranges)
{
    STEEL_MATERIAL m;
    Reset_Steel_Material(&m);
    // This version has a single pair of strengths, 240 / 360, which the reader copies to all three
    // ranges. The lines end with \r\n, which must be accepted too.
    STREAM stream = Stream_of(" 0\r\n 0 1 240 360 0.8 210000 0.3 80769 1.2\r\n");
    ASSERT_EQ(Read_Steel_Material(stream.get(), &m), 0);
    for (double fy : {m.Fy_Range1, m.Fy_Range2, m.Fy_Range3}) {
        EXPECT_DOUBLE_EQ(fy, 240);
    }
    for (double fu : {m.Fu_Range1, m.Fu_Range2, m.Fu_Range3}) {
        EXPECT_DOUBLE_EQ(fu, 360);
    }
}

TEST_F(RECORDS, Steel_material_refuses_bad_input)
{
    const std::string head = " 3\n 0 0 0 0 0.8 210000 0.3 80769 1.2 235 360 215 360 215 360\n ";
    STEEL_MATERIAL m;
    for (const std::string& text :
         {head + std::string(26, 'x') + "\n 0\n", std::string(" 4\n") + head.substr(3),
          std::string(" 3\n 97 0") + head.substr(8), std::string(" 3\n -1 0") + head.substr(8), head + "~\n B\n"}) {
        // Reset for every text, so that no value from a refused one carries over.
        Reset_Steel_Material(&m);
        STREAM stream = Stream_of(text);
        EXPECT_EQ(Read_Steel_Material(stream.get(), &m), 1) << text;
    }
    Reset_Steel_Material(&m);
    // 25 characters fill the name completely and are taken; the 26 in the first refused text are
    // one too many.
    STREAM ok = Stream_of(head + std::string(25, 'x') + "\n 0\n");
    EXPECT_EQ(Read_Steel_Material(ok.get(), &m), 0);
    Expect_Truncations_Refused(Written(Write_Steel_Material, Sample_Material()), Read_Steel_Material,
                               Reset_Steel_Material);
}

TEST_F(RECORDS, Plate_round_trip_and_refused_version)
{
    STEEL_PLATE plate;
    Reset_Plate(&plate);
    // The plate's text contains the text of its material, so the truncations below also cut inside
    // the nested record.
    plate.Material = Sample_Material();
    plate.T = 25, plate.B = 300, plate.L = 520;
    STEEL_PLATE read;
    Reset_Plate(&read);
    const std::string text = Written(Write_Plate, plate);
    STREAM stream = Stream_of(text);
    ASSERT_EQ(Read_Plate(stream.get(), &read), 0);
    EXPECT_EQ(Compare_Plates(&plate, &read), 1);
    // Only the version changes: the first two characters, a blank and the digit, are exchanged and
    // the rest is the good text.
    STREAM newer = Stream_of(" 1" + text.substr(2));
    EXPECT_EQ(Read_Plate(newer.get(), &read), 1);
    Expect_Truncations_Refused(text, Read_Plate, Reset_Plate);
}

TEST_F(RECORDS, Fastener_round_trip)
{
    FASTENER written;
    Reset_Fastener_to_Defaults(&written);
    // These fields are moved away from their defaults, so that a field the writer or reader left
    // out would show in the comparison.
    written.Countersunk = 1, written.T_ks = 4.5, written.F_pC = 150000, written.Thread_Length = 27;
    written.Anchor_Head_Plate = 1, written.Anchor_Tested = 1;
    FASTENER read;
    Reset_Fastener(&read);
    STREAM stream = Stream_of(Written(Write_Fastener, written));
    ASSERT_EQ(Read_Fastener(stream.get(), &read), 0);
    EXPECT_EQ(Compare_Fasteners(&written, &read), 1);
    EXPECT_EQ(read.Washer_Sides, written.Washer_Sides);
    // 4.52 against 4.5 must count as different: a deviation of 0.02 in a single field is enough.
    read.T_ks = 4.52;
    EXPECT_EQ(Compare_Fasteners(&written, &read), 0);
}

/// A version-0 fastener record: sizes counted from M12, no fields of later versions.
std::string Version0_Fastener(int size)
{
    char line[512];
    std::snprintf(line, sizeof line,
                  " 0\n 0 6 0 0 0.0 1 0 %d 0 0 900 1000 20 2 0 314.16 244.8 32 35.03 4 37 12.5 18 150 0 0 0 0\n", size);
    // The material follows as a record with its own version, so the current writer can supply it
    // even behind an old fastener line.
    STEEL_MATERIAL m;
    Reset_and_Check_Steel_Material(&m);
    return line + Written(Write_Steel_Material, m);
}

TEST_F(RECORDS, Fastener_version_0_counts_sizes_from_M12)
{
    FASTENER f;
    Reset_Fastener(&f);
    // Set to 1 beforehand to show that the reader clears it. Unlike the partial factors, a
    // fastener does not keep what it held in fields the old version lacks.
    f.Anchor_Tested = 1;
    STREAM stream = Stream_of(Version0_Fastener(2));
    ASSERT_EQ(Read_Fastener(stream.get(), &f), 0);
    // The old count starts at M12, which is index 4 today: 2 + 4 = 6.
    EXPECT_EQ(f.Size_Index, 6); // M20
    EXPECT_DOUBLE_EQ(f.Anchor_Plate_Diameter, 100);
    EXPECT_DOUBLE_EQ(f.Anchor_Plate_Thickness, 20);
    EXPECT_EQ(f.Anchor_Tested, 0);
    // 10 + 4 = 14 lies past the last size, so the range has to be checked on the shifted index and
    // not on the number read.
    STREAM beyond = Stream_of(Version0_Fastener(10));
    EXPECT_EQ(Read_Fastener(beyond.get(), &f), 1);
}

TEST_F(RECORDS, Fastener_refuses_indices_outside_the_tables)
{
    FASTENER f;
    Reset_Fastener_to_Defaults(&f);
    const std::string good = Written(Write_Fastener, f);
    // The first words after the version: kind, class, slip switch, hole type; the size is the eighth.
    struct CASE
    {
        int Word;
        const char* Value;
    };
    for (const CASE& bad : {CASE{1, "5"}, CASE{1, "-1"}, CASE{2, "10"}, CASE{4, "6"}, CASE{8, "14"}, CASE{28, "-2"}}) {
        std::string text = good;
        // Every word follows a blank, and the position always rests on that blank. It starts on
        // the one before the first word after the version line, so word 1 needs no step and word 4
        // needs three.
        std::size_t position = text.find('\n') + 1;
        for (int word = 1; word < bad.Word; ++word) {
            position = text.find(' ', position + 1);
        }
        const std::size_t end = text.find(' ', position + 1);
        // Replaces what lies between the two blanks. The new value may be longer than the old one,
        // as "14" is for a one-digit size.
        text.replace(position + 1, end - position - 1, bad.Value);
        FASTENER read;
        Reset_Fastener(&read);
        STREAM stream = Stream_of(text);
        EXPECT_EQ(Read_Fastener(stream.get(), &read), 1) << text;
    }
    Expect_Truncations_Refused(good, Read_Fastener, Reset_Fastener);
}

TEST_F(RECORDS, Every_damaged_word_of_a_fastener_is_refused)
{
    FASTENER f;
    Reset_Fastener_to_Defaults(&f);
    const std::string good = Written(Write_Fastener, f);
    // Each word in turn becomes a non-number or an infinite number.
    for (const char* bad : {"x", "1e999"}) {
        std::size_t start = good.find_first_not_of(" \n");
        while (start != std::string::npos) {
            const std::size_t end = good.find_first_of(" \n", start);
            // Each turn damages a new copy, so exactly one word is wrong. The search runs on the
            // good text, whose positions do not shift.
            std::string text = good;
            text.replace(start, end - start, bad);
            FASTENER read;
            Reset_Fastener(&read);
            STREAM stream = Stream_of(text);
            // The blank name is written as 25 tildes. It is the one word that may be any text, so
            // "x" there is a valid name and no damage.
            const bool is_name = good.compare(start, end - start, std::string(25, '~')) == 0;
            if (!is_name) {
                EXPECT_EQ(Read_Fastener(stream.get(), &read), 1) << "word at " << start << ": " << bad;
            }
            // After the last word nothing but separators can follow; the search then gives npos
            // and ends the loop.
            start = good.find_first_not_of(" \n", end);
        }
    }
}

} // namespace
