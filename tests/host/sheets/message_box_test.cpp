/*
 * Composes message boxes and checks what becomes of them without a screen. Title, lines, position
 * and symbol gather in one current box, which Init_Message empties and which the draw, show and
 * question calls hand on as it stands. While a MESSAGE_BOX_RECORDER lives it catches these calls,
 * both as full records and as single lines of text, and it can supply answers queued beforehand.
 * Recorders nest, the innermost one catching. Once none is left, boxes go to stderr, which the
 * last test captures.
 */
#include "host/sheets/message_box.h"
#include "host/sheets/message_box_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

TEST(Message_Box, BoxIsRecordedAsOneLine)
{
    MESSAGE_BOX_RECORDER recorder;
    Init_Message();
    Set_Message_Title("Installationsfehler");
    Fill_Message("Das EXEC-Verzeichnis");
    // The empty line and the outer blanks survive in the recorded box, but the one-line form drops
    // them and joins the rest with single blanks.
    Fill_Message("");
    Fill_Message("  ist nicht ermittelbar!  ");
    Set_Message_Symbol(3, 1, 0, 0);
    Draw_Message();

    // ASSERT rather than EXPECT, because the reference below needs an element 0.
    ASSERT_EQ(recorder.Messages().size(), 1u);
    const RECORDED_MESSAGE& message = recorder.Messages()[0];
    EXPECT_EQ(message.Call, MESSAGE_DRAWN);
    EXPECT_EQ(message.Box.Lines, (Lines{"Das EXEC-Verzeichnis", "", "  ist nicht ermittelbar!  "}));
    EXPECT_EQ(message.Box.Symbol, 3);
    EXPECT_EQ(recorder.Lines(), (Lines{"Installationsfehler: Das EXEC-Verzeichnis ist nicht ermittelbar!"}));
}

TEST(Message_Box, PrintMessageFormatsAndSplitsLines)
{
    MESSAGE_BOX_RECORDER recorder;
    // The text is formatted first and then split at line breaks; the final "\n" ends the second
    // line and does not begin an empty third one. No Init_Message is needed before this call.
    PrintMessage("Lastkombination %d:\n%s\n", 3, "nicht berechenbar");
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].Box.Lines, (Lines{"Lastkombination 3:", "nicht berechenbar"}));
    EXPECT_EQ(recorder.Lines(), (Lines{"Lastkombination 3: nicht berechenbar"}));
}

TEST(Message_Box, QuestionsTakeQueuedAnswersThenTheDefault)
{
    MESSAGE_BOX_RECORDER recorder;
    // One answer is queued for four questions: the first takes it against its default of yes, and
    // the other three fall back to their own defaults.
    recorder.Queue_Answer(ANSWER_NO);
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    // The box is not started anew between the questions, so the same text is recorded each time,
    // followed by the answer given.
    EXPECT_EQ(Answer_is_Yes(1), ANSWER_NO);
    EXPECT_EQ(Answer_is_Yes(1), ANSWER_YES);
    EXPECT_EQ(Answer_is_Yes(0), ANSWER_NO);
    EXPECT_EQ(Answer_is_Yes(7), ANSWER_YES); // any non-zero default means yes

    EXPECT_EQ(recorder.Lines(),
              (Lines{"Aktuelle Bearbeitung abbrechen? [Nein]", "Aktuelle Bearbeitung abbrechen? [Ja]",
                     "Aktuelle Bearbeitung abbrechen? [Nein]", "Aktuelle Bearbeitung abbrechen? [Ja]"}));
    // The record keeps the default that was passed in, even though the queued answer was no.
    EXPECT_EQ(recorder.Messages()[0].Default_Answer, ANSWER_YES);
}

TEST(Message_Box, InitStartsAFreshBoxAndShowQuitAreRecorded)
{
    MESSAGE_BOX_RECORDER recorder;
    Init_Message();
    Set_Message_Title("alt");
    Fill_Message("alte Zeile");
    Set_Message_Position(10, 20);
    // Starting again must drop the title, the line and the position: X is back at -1 below, and
    // neither "alt" nor "alte Zeile" shows up in the recorded line.
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    K7-PRYM");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    Quit_Message();

    // Quitting counts as a message of its own but adds no line of text, hence two messages and one
    // line.
    ASSERT_EQ(recorder.Messages().size(), 2u);
    EXPECT_EQ(recorder.Messages()[0].Call, MESSAGE_SHOWN);
    EXPECT_EQ(recorder.Messages()[0].Box.X, -1);
    EXPECT_EQ(recorder.Messages()[1].Call, MESSAGE_QUIT);
    EXPECT_EQ(recorder.Lines(), (Lines{"Warte auf K7-PRYM"}));
}

TEST(Message_Box, RecordersNestAndScreenlessFormWritesUtf8ToStderr)
{
    {
        MESSAGE_BOX_RECORDER outer;
        {
            MESSAGE_BOX_RECORDER inner;
            // Only the inner recorder gets this one; the outer list checked below holds nothing
            // but the later message.
            PrintMessage("innen");
            EXPECT_EQ(inner.Lines(), (Lines{"innen"}));
        }
        PrintMessage("außen");
        EXPECT_EQ(outer.Lines(), (Lines{"außen"}));
    }
    // Without a screen each box begins a line of its own and keeps its lines as the screen shows them, the further
    // ones indented; blank lines are left out.
    testing::internal::CaptureStderr();
    // Both recorders have ended with their block, so from here on the boxes reach stderr.
    Init_Message();
    Set_Message_Title("Position belegt");
    Fill_Message("Die Position wird gerade im Editor bearbeitet:");
    Fill_Message("/tmp/a b/POS_01.INP  ");
    Fill_Message("");
    Fill_Message("Sie wird nicht berechnet.");
    Draw_Message();
    Init_Message();
    Fill_Message("Die Sitzung muß leider");
    Fill_Message("abgebrochen werden.");
    // Nobody can answer here, so the question returns its default at once and writes it behind the
    // last line.
    EXPECT_EQ(Answer_is_Yes(0), ANSWER_NO);
    const std::string written = testing::internal::GetCapturedStderr();
    // The u8 prefix fixes the expected bytes as UTF-8; since C++20 such literals are of type
    // char8_t, hence the cast.
    EXPECT_EQ(written,
              reinterpret_cast<const char*>(u8"Position belegt: Die Position wird gerade im Editor bearbeitet:\n"
                                            u8"  /tmp/a b/POS_01.INP\n"
                                            u8"  Sie wird nicht berechnet.\n"
                                            u8"Die Sitzung muß leider\n"
                                            u8"  abgebrochen werden. [Nein]\n"));
}
