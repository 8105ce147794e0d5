// The closing sections of the joint's output list: the parameters of the national annex and the standards applied.

#include "end_plate/model/end_plate.h"
#include "end_plate/report/output_list_steps.h"
#include "host/print/list_directives.h"
#include "report/text/headings.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_ec3_output.h"

#include <initializer_list>

namespace {

// Two print options decide independently which sections appear, and both sections open through one
// helper, so they share heading level and spacing. The standards section chooses its document
// codes from the check mode, the bolt setting and the design situation, and one routine prints the
// titles for each code. Without a list nothing is written.
constexpr float Section_Reserve = 3.0f;

/// Document codes of the standards (NAD_Document_Title): EN 1990, EN 1993-1-1, EN 1993-1-8, the FE design of
/// prEN 1993-1-14 for a plastic plate or plastic bolts, and EN 1993-1-2 in the fire situation.
constexpr int Document_EN_1990 = 11;
constexpr int Document_EN_1993_1_1 = 12;
constexpr int Document_EN_1993_1_8 = 13;
constexpr int Document_Plastic = 33;
constexpr int Document_Fire = 31;

void Open_Closing_Section(std::FILE* list, const char* title)
{
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, Section_Reserve);
    // Set outright rather than counted up from the current value, so a section starts at level 1
    // whatever ran before it; the level is 2 on return.
    OLI_Heading_Level = 1;
    Write_OLI_Heading_Styled(list, OLI_Heading_Level, OLI_BOOKMARK_ENTRY, "%s", title);
    ++OLI_Heading_Level;
}

void Write_Document_Titles(std::FILE* list, int code)
{
    const char* lines[NAD_Title_Line_Capacity] = {};
    const int n = NAD_Document_Title(code, lines);
    // The count returned is not trusted beyond the array: lines past NAD_Title_Line_Capacity are
    // dropped, and a null entry prints as an empty line.
    for (int k = 0; k < n && k < NAD_Title_Line_Capacity; ++k) {
        Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, lines[k] ? lines[k] : "");
    }
    // A code without title lines leaves no gap.
    if (n > 0) {
        Add_OLI_Vertical_Space(0.3);
    }
}

void Write_Regulations(const END_PLATE& joint, std::FILE* list)
{
    Open_Closing_Section(list, "Vorschriften");
    Add_OLI_Vertical_Space(0.3);
    for (int code : {Document_EN_1990, Document_EN_1993_1_1, Document_EN_1993_1_8}) {
        Write_Document_Titles(list, code);
    }
    // One condition for both cases: a plastic plate with plastic bolts still lists the document
    // once.
    if (joint.Check_Mode == CHECK_MODE_PLASTIC || joint.Plastic_Bolts) {
        Write_Document_Titles(list, Document_Plastic);
    }
    if (joint.Design_Situation == SITUATION_FIRE) {
        Write_Document_Titles(list, Document_Fire);
    }
    End_OLI_Paragraph(list);
}

} // namespace

void Write_Closing_Sections(const OUTPUT_LIST_RUN& run)
{
    std::FILE* list = run.List;
    if (!list) {
        return;
    }
    const OLI_PROPS& options = run.Joint.Print_Options;
    if (options.nad_params) {
        Open_Closing_Section(list, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        Print_NAD_EC3_1_Parameters(list);
    }
    if (options.regulations) {
        Write_Regulations(run.Joint, list);
    }
    // Runs even with both options off, so the list ends with its paragraph closed and its format
    // reset.
    End_OLI_Paragraph(list);
    Reset_OLI_Para_Format();
}
