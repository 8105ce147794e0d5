/*
 * Breaks long remark lines in place, writes the remarks as a headed block of the list and limits
 * the tolerance field to its range.
 */
#include "report/print_options/remarks.h"

#include "report/text/paragraph_writer.h"
#include "report/text/wrapped_text.h"

#include <algorithm>

namespace {

constexpr double REMARKS_SPACE_AFTER_CM = 0.3;

} // namespace

int Wrap_OLI_Remarks(std::string& remarks)
{
    std::size_t start = 0;
    for (std::size_t end = remarks.find('\n', start); end != std::string::npos; end = remarks.find('\n', start)) {
        if (end - start > OLI_REMARKS_LINE_LIMIT) {
            // The search starts at the line's 110th character and runs backwards; a blank found
            // before start belongs to an earlier line and is not used.
            const std::size_t blank = remarks.rfind(' ', start + OLI_REMARKS_LINE_LIMIT - 1);
            if (blank != std::string::npos && blank >= start) {
                // The blank is overwritten, so the text keeps its length and only its line count
                // grows.
                remarks[blank] = '\n';
                start = blank + 1;
                continue;
            }
        }
        start = end + 1;
    }
    return int(std::count(remarks.begin(), remarks.end(), '\n'));
}

void Write_OLI_Remarks(std::FILE* file, const char* text)
{
    if (!file || !text || !*text) {
        return;
    }
    Write_OLI_Text(file, "╬HVorbemerkungen\n");
    Write_OLI_Wrapped_Text(file, text);
    Add_OLI_Vertical_Space(REMARKS_SPACE_AFTER_CM);
}

double* Clamp_Result_Tolerance(double* value)
{
    if (value) {
        *value = std::clamp(*value, 0.0, TOLERANCE_MAX_PERCENT);
    }
    return value;
}
