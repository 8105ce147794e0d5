#pragma once
// What the stress check on the thin-walled model hands to its report. Internal to the check.

#include "sections/checks/stress_check.h"

struct STRESS_CHECK_RUN
{
    int Method = 0; ///< STRESS_CHECK_METHOD as chosen
    int Mode = Stress_Mode_Check;
    int Circular_Tube = 0;
    int Word = 0; ///< result word of the main check
    SECTION_CHECK_RESULT Result;
    SECTION_CHECK_OUTPUTS Out;
    MEMBER_FORCES Forces;
    double U_sigma = 0.0, U_max = 0.0;
    bool c_t_Asked = false;
    int Descriptor_Shape = 0;
    const struct TSV_EX_LINE_TABLE* Lines = nullptr; ///< kept by the main check for the extended method
};

/// Plastic results in the final mask of the main check.
inline constexpr int Plastic_Result_Bits = 0x1500001;
/// Elastic results in the final mask.
inline constexpr int Elastic_Result_Bits = 0x31C;

void Write_Stress_Check_Heading(std::FILE* file, const STRESS_CHECK_RUN& run);
void Write_Stress_Ranges(std::FILE* file, int detail, const double minimum[3], const double maximum[3]);
void Write_Extended_Lines(std::FILE* file, const STRESS_CHECK_RUN& run);
/// The texts at the end of the check: failures, elastic check, plastic results, c/t and the summary line.
void Write_Stress_Check_Report(std::FILE* file, int detail, const STRESS_CHECK_RUN& run);
