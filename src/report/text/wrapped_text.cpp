/*
 * Breaks free text into lines for a given pixel width and writes user comments as blocks, with or
 * without a logo. Each round of the wrapping loop takes one line of the text, lets Piece_Length
 * decide how much of it to print, writes that and drops it from the rest. The measure is a
 * replaceable function pointer. The width is a global that the comment writers set and leave set,
 * so later wrapping uses the last comment's width.
 */
#include "report/text/wrapped_text.h"

#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"

#include <cstring>
#include <string>

int OLI_Wrap_Width = OLI_COMMENT_WRAP_WIDTH;

namespace {

constexpr unsigned COMMENT_FLAGS_BEGIN_1 = 0x1000000;
constexpr unsigned COMMENT_FLAGS_BEGIN_2 = 0x8000000;
constexpr unsigned COMMENT_FLAGS_BEGIN_3 = 0x200;
constexpr unsigned COMMENT_FLAGS_END = 0x2000000;
constexpr int COMMENT_SLOT = 1;
constexpr float COMMENT_TEXT_LEFT_CM = 1.4f;
constexpr int POP_MARGINS_MODE = 0x100000;

double Built_In_Measure(std::string_view text)
{
    return OLI_SHEET_FONT_CHAR_WIDTH_PX * double(text.size());
}

OLI_TEXT_MEASURE Text_Measure = Built_In_Measure;

/// The length of the next piece of a line: the whole line when it fits, else up to and including the last blank that
/// fits, else the characters that fit.
std::size_t Piece_Length(std::string_view line, double limit)
{
    const std::size_t n = line.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Prefixes are measured from the empty one upwards: at 6.5 px a character and a limit of
        // 600, 92 characters (598 px) pass and 93 (604.5 px) stop the search. The empty prefix
        // measures 0, so with a limit of 0 or more at least one character is taken and the
        // caller's loop advances.
        if (Measure_OLI_Wrap_Text(line.substr(0, k)) > limit) {
            for (std::size_t j = k; j >= 1; --j) {
                if (line[j] == ' ') {
                    return j + 1;
                }
            }
            return k;
        }
        if (k + 1 == n) {
            return n;
        }
    }
    return n;
}

bool Is_Empty_Comment(const char* text)
{
    // Besides null and the empty text, only exactly one blank or one line break counts as empty;
    // two blanks are written as a comment.
    return !text || !*text || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

void Write_Comment_Text(std::FILE* file, const char* text, int wrap_width)
{
    OLI_Wrap_Width = wrap_width;
    Reset_OLI_Para_Format();
    Write_OLI_Wrapped_Text(file, text);
    Set_OLI_Para_Closing_Flag();
    End_OLI_Paragraph(file);
}

void Begin_Comment(std::FILE* file)
{
    OLI_setFlags(file, COMMENT_FLAGS_BEGIN_1);
    OLI_setFlags(file, COMMENT_FLAGS_BEGIN_2);
    OLI_setFlags(file, COMMENT_FLAGS_BEGIN_3);
}

} // namespace

OLI_TEXT_MEASURE Install_OLI_Text_Measure(OLI_TEXT_MEASURE measure)
{
    const OLI_TEXT_MEASURE previous = Text_Measure;
    // Null is replaced here so that Text_Measure can be called without a check.
    Text_Measure = measure ? measure : Built_In_Measure;
    return previous;
}

double Measure_OLI_Wrap_Text(std::string_view text)
{
    return text.empty() ? 0.0 : Text_Measure(text);
}

void Write_OLI_Wrapped_Text(std::FILE* file, const char* text)
{
    if (!file || !text || !*text) {
        return;
    }
    std::string_view rest = text;
    const double limit = OLI_Wrap_Width;
    while (!rest.empty()) {
        const std::size_t line_end = rest.find('\n');
        const std::string_view line = rest.substr(0, line_end);
        if (line.empty()) { // an empty line of the text
            Write_OLI_Text(file, "\n");
            rest.remove_prefix(1);
            continue;
        }
        const std::size_t length = Piece_Length(line, limit);
        Write_OLI_Text(file, "%s\n", std::string(line.substr(0, length)).c_str());
        rest.remove_prefix(length);
        // The rest now starts with the line break that ended this piece; left in place, it would
        // be read as an empty line and print an extra one. After a wrapped piece the rest is still
        // the same line, so nothing is skipped.
        if (length == line.size() && !rest.empty()) { // the piece ended at the line break
            rest.remove_prefix(1);
        }
    }
}

void Write_OLI_User_Comment(std::FILE* file, const char* text)
{
    if (!file || Is_Empty_Comment(text)) {
        return;
    }
    Begin_Comment(file);
    OLI_storeYPosition(file, COMMENT_SLOT);
    Print_OLI_Record(file, "#SHOWGRAFIC\n");
    Print_OLI_Record(file, "0 0 0\n");
    Print_OLI_Record(file, "0 0 0\n");
    Print_OLI_Record(file, "-1\n");
    Print_OLI_Record(file, "0.0 1.2 1.2 0.0\n");
    Print_OLI_Record(file, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    Print_OLI_Record(file, "-1\n");
    OLI_pushMargins(file);
    OLI_setMarginsCM(file, 1, COMMENT_TEXT_LEFT_CM, 0.0f);
    // Goes back to the position stored before the picture, so that the text starts beside the logo
    // and not below it.
    OLI_restoreYPosition(file, COMMENT_SLOT);
    Write_Comment_Text(file, text, OLI_COMMENT_WRAP_WIDTH);
    OLI_popMargins(file, POP_MARGINS_MODE);
    OLI_setYPositionCM(file, print::YPOS_BELOW_LOWEST, 0.0f);
    OLI_setFlags(file, COMMENT_FLAGS_END);
}

void Write_OLI_User_Comment_Plain(std::FILE* file, const char* text)
{
    if (!file || Is_Empty_Comment(text)) {
        return;
    }
    Begin_Comment(file);
    Write_Comment_Text(file, text, OLI_PLAIN_COMMENT_WRAP_WIDTH);
    OLI_setFlags(file, COMMENT_FLAGS_END);
}
