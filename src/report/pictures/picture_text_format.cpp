// Formatting of picture texts.

#include "report/pictures/picture_text_format.h"

#include "base/text_format.h"

// Formats into a fixed buffer with one byte for the terminator; a null format gives the empty
// text.
std::string Format_OLI_Picture_Text(const char* format, va_list arguments)
{
    char text[OLI_Picture_Text_Max + 1] = "";
    if (format)
        Vformat_Report_Text(text, sizeof text, format, arguments);
    return text;
}
