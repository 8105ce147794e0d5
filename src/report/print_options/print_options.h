#pragma once
// The print options of a position: what its output list contains. The record is embedded in every position record
// that writes a list and is stored with it in the data file as a text form (version 7; older versions 0 to 6 load).
//
// Which defaults apply depends on the host application number: code shared with sibling programs.

#include <cstdio>
#include <string>

/// Values of result_detail.
enum OLI_RESULT_DETAIL : int
{
    OLI_RESULTS_MINIMAL = 0,
    OLI_RESULTS_STANDARD = 1,
    OLI_RESULTS_DETAILED = 2,
    OLI_RESULTS_TABULAR = 3,
    OLI_RESULTS_GOVERNING_COMBINATION = 4, // only the governing load combination
};

struct OLI_PROPS
{
    int graphics = 1;       // print pictures
    int extra_info = 0;     // additional information
    int safety_factors = 1; // the material safety factors
    int input_params = 1;   // the input parameters
    int nad_params = 0;     // the parameters of the national annex
    int regulations = 1;    // the regulations applied
    int design_values = 1;  // in this module: the optimised table of the FE results
    int intermediate_results = 1;
    int sketches = 1; // explanatory sketches
    int result_detail = OLI_RESULTS_TABULAR;
    /// With tabular results: 1 the governing combination in detail too, 0 none, -n combination n in detail.
    int combination_detail = 1;
    int suppress_numbering = 0;     // no section numbers in the headings
    int reserved_flag = 0;          // shown on no sheet
    double scale_denominator = 0.0; // pictures at 1 : n
    double tolerance_percent = 0.0; // accepted excess of the final utilisation, 0 to 10 %
    std::string remarks;            // preliminary remarks at the head of the list, lines separated by line breaks
};

/// The current version of the text form.
inline constexpr int OLI_PROPS_VERSION = 7;

/// Every member to its default for the current application number; the remarks are dropped.
void Init_OLI_Props(OLI_PROPS& record);
/// Resets the destination, then copies every value and the remarks.
void Copy_OLI_Props(const OLI_PROPS& source, OLI_PROPS& destination);

/// Writes the text form; 0 on success, 1 for a null file or a failed write. Afterwards the remarks hold a blank
/// wherever they held a '~' (as they would after reading), also when the write failed.
int Write_OLI_Props(std::FILE* file, OLI_PROPS* record);
/// Reads the text form into a reset record; 0 on success, 1 for a null file or record, a refused version or a
/// value, remarks length or remarks text that cannot be read. Members that an older version lacks keep their values.
int Read_OLI_Props(std::FILE* file, OLI_PROPS* record);
