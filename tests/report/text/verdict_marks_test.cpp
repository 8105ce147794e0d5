// Verdict words, comparison signs, verdict lines and the text-record functions.

#include "report/print_options/accepted_excess.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include "host/sheets/message_box_recorder.h"

#include "list_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace {

using report_test::LIST_CAPTURE;

TEST(Verdict_Marks, Words_And_Plain_Mode)
{
    // Fetching the failure mark sets this global as a side effect, while the ok mark leaves it
    // alone. Code that asks for a failure mark without printing it still raises the flag.
    OLI_Error_Printed = 0;
    EXPECT_STREQ(Get_Ok_Mark(), "╬{C 1 40 140 255}╬Hok╬{C 768}");
    EXPECT_EQ(OLI_Error_Printed, 0);
    EXPECT_STREQ(Get_Not_Ok_Mark(), "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}");
    EXPECT_EQ(OLI_Error_Printed, 1);
    EXPECT_STREQ(Get_EC3_Condition_Mark(), "╬{C 1 165 75 165}EC 3-Bedingung !!╬{C 768}");
    EXPECT_STREQ(Get_Red_Alarm_Mark(), "╬{C 1 230 0 0}╬H!!╬{C 768}");
    EXPECT_STREQ(Get_Purple_Ok_Mark(), "╬{C 1 165 75 165}ok╬{C 768}");
    EXPECT_STREQ(Get_Proof_Fulfilled_Text(), "╬{C 1 40 140 255}Nachweis erbracht╬{C 768}");
    EXPECT_STREQ(Format_Grey_Text("Lk 1"), "╬{C 1 110 110 110}Lk 1╬{C 768}");
    // Plain mode empties the marks but not the full sentence about the capacity. The switch is
    // global and must be reset, because later tests compare the coloured marks.
    Set_Plain_Result_Marks(1);
    EXPECT_STREQ(Get_Ok_Mark(), "");
    EXPECT_STREQ(Get_Purple_Alarm_Mark(), "");
    EXPECT_STREQ(Get_Capacity_Not_Ensured_Text(), "╬{C 1 230 0 0}Tragfähigkeit nicht gewährleistet !!╬{C 768}");
    EXPECT_STREQ(Format_Red_Alarm_Text(std::string(201, 'x').c_str()), "");
    Set_Plain_Result_Marks(0);
    // A text of 201 characters is not cut: the general "nicht ok !!" takes its place. In plain
    // mode the same call gives an empty string.
    EXPECT_STREQ(Format_Red_Alarm_Text(std::string(201, 'x').c_str()), "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}");
    EXPECT_STREQ(Format_Red_Alarm_Text("Abstand"), "╬{C 1 230 0 0}╬HAbstand !!╬{C 768}");
}

TEST(Verdict_Marks, Comparison_Signs)
{
    // These two functions treat nearly equal values as equal: a difference of 0.0005 gives "=",
    // one of 0.002 does not. The sign that breaks the relation is printed in red. The float pair
    // below gives a combined sign at equality and never colours.
    EXPECT_STREQ(Get_Greater_Equal_Sign(0.9995, 1.0), "=");
    EXPECT_STREQ(Get_Greater_Equal_Sign(1.002, 1.0), ">");
    EXPECT_STREQ(Get_Greater_Equal_Sign(0.998, 1.0), "╬{C 1 230 0 0}╬H<╬r╬{C 768}");
    EXPECT_STREQ(Get_Less_Equal_Sign(1.0005, 1.0), "=");
    EXPECT_STREQ(Get_Less_Equal_Sign(0.5, 1.0), "<");
    EXPECT_STREQ(Get_Less_Equal_Sign(1.5, 1.0), "╬{C 1 230 0 0}╬H>╬r╬{C 768}");
    EXPECT_STREQ(Get_Compare_Sign_LE(1.0f, 1.0f), "\xF3");
    EXPECT_STREQ(Get_Compare_Sign_LE(2.0f, 1.0f), ">");
    EXPECT_STREQ(Get_Compare_Sign_GE(1.0f, 1.0f), "\xF2");
    EXPECT_STREQ(Get_Compare_Sign_GE(0.0f, 1.0f), "<");
}

// A utilisation compared with 1 in a check line: sign, limit and mark follow one value by the verdict's rule, the
// accepted excess of the run included. 1 + t holds as 1 holds without one (5 %: 1.05 holds, 1.0501 does not); a
// failure code or NaN is never ok; outside a run the excess is 0 again.
TEST(Verdict_Marks, Utilisation_Comparison_by_the_Accepted_Excess)
{
    // One utilisation and accepted excess, with the sign, limit and verdict expected for them.
    struct CASE
    {
        double U;
        double Tolerance_Percent;
        const char* Sign;
        const char* Limit;
        bool Ok;
    };
    const char* at_most = "\xF3";
    // The tolerance is named in the limit only where it is needed: 1.049 at 5 % prints it, while
    // 0.9 and the failing 1.0501 show a plain 1. The sign alone is no verdict, as -1 prints "<"
    // and is still not ok.
    const CASE cases[] = {
        {0.734, 0.0, "<", "1", true},
        {1.0, 0.0, at_most, "1", true},
        {1.0 + 1e-12, 0.0, at_most, "1", true}, // floating-point noise of 1 is 1
        {1.0004, 0.0, ">", "1", false},
        {1.049, 0.0, ">", "1", false},
        {1.049, 5.0, at_most, "1 + 5% Toleranz", true},
        {1.05, 5.0, at_most, "1 + 5% Toleranz", true},
        {1.0501, 5.0, ">", "1", false},
        {1.001, 0.2, at_most, "1 + 0.2% Toleranz", true},
        {1.099, 10.0, at_most, "1 + 10% Toleranz", true},
        {0.9, 5.0, "<", "1", true},
        {-1.0, 5.0, "<", "1", false}, // a check that could not be made
        {std::numeric_limits<double>::quiet_NaN(), 5.0, ">", "1", false},
    };
    for (const CASE& c : cases) {
        // The excess holds as long as this object lives, so the calls below must stay inside the
        // loop body; leaving it restores the former value.
        const ACCEPTED_EXCESS_SCOPE excess(c.Tolerance_Percent);
        EXPECT_STREQ(Get_Utilisation_Sign(c.U), c.Sign) << c.U << " " << c.Tolerance_Percent;
        EXPECT_STREQ(Get_Utilisation_Limit(c.U), c.Limit) << c.U << " " << c.Tolerance_Percent;
        const std::string mark = c.Ok ? Get_Ok_Mark() : Get_Not_Ok_Mark();
        EXPECT_EQ(Utilisation_Comparison(c.U), std::string(c.Sign) + "  " + c.Limit + "  " + mark) << c.U;
    }
    const std::string ok = Get_Ok_Mark(), not_ok = Get_Not_Ok_Mark();
    EXPECT_EQ(Get_Accepted_Excess(), 0.0);
    {
        const ACCEPTED_EXCESS_SCOPE outer(5.0);
        {
            // The inner scope replaces the outer one instead of adding to it: 1.03 fails against
            // 1.02, holds against 1.05 once the inner scope has ended, and fails against 1 after
            // both.
            const ACCEPTED_EXCESS_SCOPE inner(2.0);
            EXPECT_EQ(Get_Utilisation_Mark(1.03), not_ok);
        }
        EXPECT_EQ(Get_Utilisation_Mark(1.03), ok);
    }
    EXPECT_EQ(Get_Utilisation_Mark(1.03), not_ok);
}

TEST(Verdict_Lines, Texts)
{
    LIST_CAPTURE list;
    Write_OLI_Proof_Impossible_Line(list.File(), "Abs. 3");
    // An empty detail leaves no extra blank behind the message.
    Write_OLI_Calculation_Error_Line(list.File(), "");
    Write_OLI_Data_Check_Error_Line(list.File(), "Blech");
    Write_OLI_Red_Message_Line(list.File(), "zu kurz");
    Write_OLI_Ok_Line(list.File(), "Abstand");
    Write_OLI_Not_Calculated_Line(list.File(), "Lk 2");
    Write_OLI_Purple_Warning_Line(list.File(), "Hinweis");
    // The first call writes the note and clears the flag, so the second writes nothing and the
    // note appears once.
    EC3_Condition_Pending = 1;
    Write_OLI_EC3_Condition_Note(list.File());
    Write_OLI_EC3_Condition_Note(list.File());
    EXPECT_EQ(EC3_Condition_Pending, 0);
    // The lines share one paragraph, and its closing record is written only here, so the text is
    // compared afterwards.
    End_OLI_Paragraph(list.File());
    const std::string red = "╬{C 1 230 0 0}", purple = "╬{C 1 165 75 165}", reset = "╬{C 768}";
    const std::string alarm = red + "╬H!!" + reset;
    EXPECT_EQ(list.Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n"
              " ╬HDer Nachweis konnte nicht erbracht werden, s. Abs. 3 " +
                  alarm + "\n ╬H" + red + "Fehler bei der Berechnung" + reset + " " + alarm + "\n ╬H" + red +
                  "Fehler beim Datencheck Blech" + reset + " " + alarm + "\n " + red + "zu kurz" + reset + " " + alarm +
                  "\n Abstand  ╬{C 1 40 140 255}╬Hok" + reset + "\n Lk 2: Berechnung nicht durchgeführt " + purple +
                  "╬H!!" + reset + "\n " + purple + "Hinweis !" + reset + "\n " + purple +
                  "Bedingung nach EC 3-1-8 sollte eingehalten werden" + reset + "\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST(Text_Records, Names_Trimming_And_Padding)
{
    char two_tildes[] = "~~";
    // The result does not tell whether something was replaced: it is 0 here because nothing but
    // blanks remains, and 1 for a name with other characters.
    EXPECT_EQ(Tilde_to_Blank(two_tildes), 0);
    EXPECT_STREQ(two_tildes, "  ");
    char name[] = "IPE~300";
    EXPECT_EQ(Tilde_to_Blank(name), 1);
    EXPECT_STREQ(name, "IPE 300");
    EXPECT_EQ(Blank_to_Tilde(name), 1);
    EXPECT_STREQ(name, "IPE~300");
    char blanks[] = "   ";
    // The return values differ between the two functions: trimming gives 0 for an empty input but
    // 1 for a string of blanks, while Remove_Blanks gives 0 when nothing is left. Neither removes
    // the tab.
    EXPECT_EQ(Trim_Blanks(blanks), 1);
    EXPECT_STREQ(blanks, "");
    char empty[] = "";
    EXPECT_EQ(Trim_Blanks(empty), 0);
    char padded[] = "  HE 200 A\t ";
    EXPECT_EQ(Trim_Blanks(padded), 1);
    EXPECT_STREQ(padded, "HE 200 A\t");
    EXPECT_EQ(Remove_Blanks(padded), 1);
    EXPECT_STREQ(padded, "HE200A\t");
    char only_blanks[] = "  ";
    EXPECT_EQ(Remove_Blanks(only_blanks), 0);
    char pad[8] = "ab";
    // The size includes the terminating zero: 8 pads to 7 characters, and 4 cuts the longer text
    // to 3.
    Pad_String(pad, sizeof pad);
    EXPECT_STREQ(pad, "ab     ");
    char cut[8] = "abcdefg";
    Pad_String(cut, 4);
    EXPECT_STREQ(cut, "abc");
    char upper[] = "s235jr ä";
    // Only the ASCII letters are raised; the bytes of the umlaut must pass unchanged.
    Convert_to_Upper(upper);
    EXPECT_STREQ(upper, "S235JR ä");
    char target[8] = "x";
    Copy_String_Bounded(target, "abcdefghij", sizeof target);
    EXPECT_STREQ(target, "abcdefg");
    // The exponent is expected with three digits, where glibc's printf would write 1e-05. A text
    // of 100 characters gives an empty string, not a shortened one.
    EXPECT_STREQ(Format_Message_Buffer("%g", 0.00001), "1e-005");
    EXPECT_STREQ(Format_Message_Buffer("%s", std::string(100, 'x').c_str()), "");
}

TEST(Text_Records, Strip_Markup_And_Convert)
{
    char text[] = "M╬\\y╬r = 5 ╬{C 1 230 0 0}kNm╬{C 768}\n╬{open\nx╬";
    // With 1, 0 the markup goes and the characters stay. An unclosed brace code is removed up to
    // the line end, keeping the line break, and a lone mark at the end goes as well.
    Strip_OLI_Markup(text, 1, 0);
    EXPECT_STREQ(text, "My = 5 kNm\n\nx");
    char converted[] = "Stoß ä \xC4\xB3\xDA\x15\xFF";
    // With 0, 1 the UTF-8 letters become single bytes. 0xC4 0xB3 would also form a UTF-8 pair, but
    // here they must be taken as two separate characters, giving "-" and 0xA6.
    Strip_OLI_Markup(converted, 0, 1);
    EXPECT_STREQ(converted, "Sto\xDF \xE4 -\xA6+\xA7 ");
}

TEST(Text_Records, Data_Version_Check)
{
    Batch_Mode = 1;
    // The first number is the version of the data, the second that of the program: newer data are
    // refused with 0, and equal versions pass. 9999 is let through although it is larger.
    EXPECT_EQ(Check_Data_Version(12, 11, 0), 0);
    EXPECT_EQ(Check_Data_Version(11, 11, 1), 1);
    EXPECT_EQ(Check_Data_Version(9999, 3, 0), 1);
    // The message box is expected from here on, so batch mode has to be off and the recorder in
    // place before the check.
    Batch_Mode = 0;
    MESSAGE_BOX_RECORDER recorder;
    EXPECT_EQ(Check_Data_Version(8, 7, 1), 0);
    ASSERT_EQ(recorder.Lines().size(), 1u);
    EXPECT_NE(recorder.Lines()[0].find("Die Importdatei ist aktueller als die Programmversion"), std::string::npos);
}

TEST(Text_Records, The_Annex_Edition_Reaches_Its_Listener)
{
    // The variable is static so that the lambda can reach it without a capture.
    static int heard = -1;
    const auto previous = Install_EC3_NAD_Version_Listener([](int version) { heard = version; });
    Set_EC3_NAD_Version(1);
    EXPECT_EQ(EC3_NAD_Version, 1);
    EXPECT_EQ(heard, 1);
    // Putting the former listener back detaches the lambda, so the next change must leave heard at
    // 1; otherwise it would stay installed for later tests.
    Install_EC3_NAD_Version_Listener(previous);
    Set_EC3_NAD_Version(0);
    EXPECT_EQ(heard, 1);
}

} // namespace
