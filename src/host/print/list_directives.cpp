/*
 * Writes layout directives as text into the open list file and keeps no state of its own, so their
 * order in the file is the order of the calls. Most are a keyword line and a line of values;
 * saving the margins and resetting the widest one need the keyword alone. MT_String_Length stands
 * apart: it writes nothing and measures a text.
 */
#include "host/print/list_directives.h"

#include "host/print/markup.h"

#include <string>

namespace {

/// A bookmark text on one line: line ends would end the directive early.
std::string Single_Line(const char* text)
{
    // A null text becomes an empty one, so the directive keeps its text line.
    std::string line = text ? text : "";
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return line;
}

} // namespace

void OLI_setYPositionCM(std::FILE* file, int mode, float cm)
{
    if (file) {
        std::fprintf(file, "#SETYPOS\n%d %.6g\n", mode, double(cm));
    }
}

void OLI_reserveSpaceCM(std::FILE* file, float cm)
{
    if (file) {
        std::fprintf(file, "#RESERVE\n%.6g\n", double(cm));
    }
}

void OLI_storeYPosition(std::FILE* file, int slot)
{
    if (file) {
        // Storing and restoring share the keyword of the plain move; the mode word tells them
        // apart, and the slot takes the place of the centimetres. Slot 4 is written as "768 4".
        std::fprintf(file, "#SETYPOS\n%d %d\n", print::YPOS_STORE, slot);
    }
}

void OLI_restoreYPosition(std::FILE* file, int slot)
{
    if (file) {
        std::fprintf(file, "#SETYPOS\n%d %d\n", print::YPOS_RESTORE, slot);
    }
}

void OLI_setMarginsCM(std::FILE* file, int mode, float left_cm, float right_cm)
{
    if (file) {
        // The unit bit tells the reader how many values follow: mode 1 becomes 257 with two values
        // here, and 513 with four in OLI_setMarginsChar. Other bits of mode pass through.
        std::fprintf(file, "#SETMARGINS\n%d %.6g %.6g\n", mode | print::MARGINS_CM, double(left_cm), double(right_cm));
    }
}

void OLI_setMarginsChar(std::FILE* file, int mode, float left_cm, int left_chars, float right_cm, int right_chars)
{
    if (file) {
        std::fprintf(file, "#SETMARGINS\n%d %.6g %d %.6g %d\n", mode | print::MARGINS_CHARS, double(left_cm),
                     left_chars, double(right_cm), right_chars);
    }
}

void OLI_pushMargins(std::FILE* file)
{
    if (file) {
        std::fputs("#PUSHMARGINS\n", file);
    }
}

void OLI_popMargins(std::FILE* file, int mode)
{
    if (file) {
        std::fprintf(file, "#POPMARGINS\n%d\n", mode);
    }
}

void OLI_resetMaxMargin(std::FILE* file)
{
    if (file) {
        std::fputs("#RESETMAXMARGIN\n", file);
    }
}

void OLI_setFlags(std::FILE* file, unsigned int flags)
{
    if (file) {
        std::fprintf(file, "#SETFLAGS\n %u\n\n", flags);
    }
}

void OLI_setLayout(std::FILE* file, int layout)
{
    if (file) {
        std::fprintf(file, "#SETLAYOUT\n%d\n", layout);
    }
}

void OLI_setBookmark(std::FILE* file, int kind, const char* text)
{
    if (file) {
        std::fprintf(file, "#BOOKMARK\n%d\n %s\n", kind, Single_Line(text).c_str());
    }
}

void OLI_setConvertionFlags(std::FILE* file, int flags)
{
    if (file) {
        std::fprintf(file, "#SETCONVERSION\n%d\n", flags);
    }
}

int MT_String_Length(const char* text)
{
    if (!text) {
        return 0;
    }
    int width = 0;
    // Scan_Markup separates codes from text, so the width follows the same token rules as its
    // other users. Bytes can be counted as characters because code page 850 has one byte for each;
    // a UTF-8 text would measure too wide.
    for (const print::MARKUP_TOKEN& token : print::Scan_Markup(text)) {
        if (token.Kind == print::MARKUP_TOKEN_KIND::Text) {
            width += int(token.Text.size());
        }
    }
    return width;
}
