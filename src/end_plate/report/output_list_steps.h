#pragma once
// The steps of the joint's output list (output_list.h) and the state of one run that they share.

#include "base/position_context.h"
#include "end_plate/model/end_plate.h"

#include <cstdio>
#include <string>

/// Longest text of the failure list behind "Der Nachweis konnte nicht erbracht werden, s. ".
inline constexpr std::size_t Failure_List_Capacity = 55;

/// The state of one run of the output list.
struct OUTPUT_LIST_RUN
{
    OUTPUT_LIST_RUN(END_PLATE& joint, std::FILE* list, const POSITION_CONTEXT& position)
        : Joint(joint), List(list), Position(position)
    {}

    END_PLATE& Joint;
    std::FILE* List = nullptr;   ///< the output list, or null: calculate only
    POSITION_CONTEXT Position;   ///< handed to every check: names the FE working files
    int Detail_Level = 1;        ///< handed to the checks: Result_Detail 0, 1, 2, else 1
    int Abort_Number = 0;        ///< 1-based combination at which the user aborted; 0 when none
    int First_Failed = -1;       ///< 0-based index of the first failed combination
    std::string Failure_List;    ///< " Lk 2, Lk 5 ...", at most Failure_List_Capacity characters
    int Detail_Combination = -1; ///< the single combination of a detail pass, -1 in the first pass
    int First_of_Run = 1;        ///< handed to every check: rebuild the result arrays
    int Progress_Request = 1;    ///< handed to every check: open the FE progress display
};

/// Appends " Lk n" (after a comma) while it fits, then " ..." once; the text never exceeds the capacity.
void Append_to_Failure_List(std::string& list, int number);

/// Title, remarks and the input echo ("Eingabeprotokoll"); the partial factors refreshed from the annex.
void Write_List_Head(OUTPUT_LIST_RUN& run);
/// The notes on the chosen methods.
void Write_Method_Notes(const OUTPUT_LIST_RUN& run);
/// The joint temperature of the fire situation.
void Write_Joint_Temperature(OUTPUT_LIST_RUN& run);
/// "Ausgewählte Bemessungsparameter des nationalen Anhangs", "Vorschriften", and the final paragraph end.
void Write_Closing_Sections(const OUTPUT_LIST_RUN& run);

/// One pass over the combinations from start to the end (or only the single combination of a detail pass), with
/// checks_list as the checks' output.
void Run_Combination_Pass(OUTPUT_LIST_RUN& run, int start, std::FILE* checks_list);
