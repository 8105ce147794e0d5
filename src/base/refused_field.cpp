/*
 * Keeps one text for the whole process, which each new note replaces, so only the latest refusal
 * can be read.
 */
#include "base/refused_field.h"

#include "base/text_format.h"

namespace {

std::string Noted;

} // namespace

void Note_Refused_Field(const char* name, double minimum, double maximum, const char* unit)
{
    // An empty unit counts as none, so that no blank trails the range.
    const bool has_unit = unit != nullptr && *unit != '\0';
    Noted = Format_Report_String("%s: %g bis %g%s%s", name != nullptr ? name : "", minimum, maximum,
                                 has_unit ? " " : "", has_unit ? unit : "");
}

void Note_Refused_Field_Kind(const char* name, const char* kind)
{
    Noted = Format_Report_String("%s: %s", name != nullptr ? name : "", kind != nullptr ? kind : "");
}

void Clear_Refused_Field()
{
    Noted.clear();
}

const std::string& Refused_Field()
{
    return Noted;
}
