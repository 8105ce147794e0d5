#include "report/print_options/print_options.h"

#include "host/system/current_object.h"
#include "report/text/text_records.h"

namespace {

/// Application numbers whose defaults differ from this module's.
bool Has_Standard_Result_Default(int application_number)
{
    return application_number == 150 || application_number == 152 || application_number == 162;
}

bool Has_Reserved_Flag_Default(int application_number)
{
    return application_number == 157 || application_number == 170;
}

// The versions of the text form at which a member was added.
constexpr int VERSION_INTERMEDIATE_RESULTS = 1;
constexpr int VERSION_SKETCHES = 2;
constexpr int VERSION_COMBINATION_DETAIL = 3;
constexpr int VERSION_SUPPRESS_NUMBERING = 4;
constexpr int VERSION_REMARKS = 5;
constexpr int VERSION_RESERVED_FLAG = 6;
constexpr int VERSION_TOLERANCE = 7;
constexpr int VERSION_0_VALUES = 9;

int Write_Values(std::FILE* file, const OLI_PROPS& r)
{
    if (std::fprintf(file, " %d\n", OLI_PROPS_VERSION) < 0) {
        return 1;
    }
    if (std::fprintf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", r.graphics, r.extra_info,
                     r.safety_factors, r.input_params, r.result_detail, r.scale_denominator, r.nad_params,
                     r.regulations, r.design_values, r.intermediate_results, r.sketches, r.combination_detail,
                     r.suppress_numbering, r.reserved_flag, r.tolerance_percent) < 0) {
        return 1;
    }
    return 0;
}

int Write_Remarks(std::FILE* file, const std::string& remarks)
{
    if (std::fprintf(file, " %d", int(remarks.size())) < 0) {
        return 1;
    }
    if (!remarks.empty() && std::fprintf(file, " %s", remarks.c_str()) < 0) {
        return 1;
    }
    return std::fputc('\n', file) == EOF ? 1 : 0;
}

bool Read_Int(std::FILE* file, int& value)
{
    return std::fscanf(file, "%d", &value) == 1;
}

/// The members that versions 1 to 7 added, up to the stored version; false when one cannot be read.
bool Read_Later_Members(std::FILE* file, int version, OLI_PROPS& r)
{
    struct LATER_MEMBER
    {
        int Version;
        int* Value;
    };
    const LATER_MEMBER members[] = {
        {VERSION_INTERMEDIATE_RESULTS, &r.intermediate_results},
        {VERSION_SKETCHES, &r.sketches},
        {VERSION_COMBINATION_DETAIL, &r.combination_detail},
        {VERSION_SUPPRESS_NUMBERING, &r.suppress_numbering},
        {VERSION_RESERVED_FLAG, &r.reserved_flag},
    };
    for (const LATER_MEMBER& member : members) {
        if (version >= member.Version && !Read_Int(file, *member.Value)) {
            return false;
        }
    }
    if (version >= VERSION_TOLERANCE && std::fscanf(file, "%lf", &r.tolerance_percent) != 1) {
        return false;
    }
    return true;
}

/// The remarks: a length, one separating character and exactly that many characters. A length beyond the rest of
/// the file fails without taking memory for it.
bool Read_Remarks(std::FILE* file, OLI_PROPS& r)
{
    int length = 0;
    if (!Read_Int(file, length)) {
        return false;
    }
    if (length < 1) {
        return true;
    }
    if (std::fgetc(file) == EOF) {
        return false;
    }
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int c = std::fgetc(file);
        if (c == EOF) {
            return false;
        }
        text.push_back(char(c));
    }
    Tilde_to_Blank(text.data());
    r.remarks = std::move(text);
    return true;
}

} // namespace

void Init_OLI_Props(OLI_PROPS& record)
{
    record = OLI_PROPS{};
    const int application_number = CurOb_Application_Number();
    if (Has_Standard_Result_Default(application_number)) {
        record.result_detail = OLI_RESULTS_STANDARD;
    }
    if (Has_Reserved_Flag_Default(application_number)) {
        record.reserved_flag = 1;
    }
}

void Copy_OLI_Props(const OLI_PROPS& source, OLI_PROPS& destination)
{
    if (&source == &destination) {
        return;
    }
    Init_OLI_Props(destination);
    destination = source;
}

int Write_OLI_Props(std::FILE* file, OLI_PROPS* record)
{
    if (!file || !record) {
        return 1;
    }
    Blank_to_Tilde(record->remarks.data());
    int result = Write_Values(file, *record);
    if (result == 0) {
        result = Write_Remarks(file, record->remarks);
    }
    Tilde_to_Blank(record->remarks.data());
    return result;
}

int Read_OLI_Props(std::FILE* file, OLI_PROPS* record)
{
    if (!file || !record) {
        return 1;
    }
    OLI_PROPS& r = *record;
    int version = 0;
    if (!Read_Int(file, version) || !Check_Data_Version(version, OLI_PROPS_VERSION, 0)) {
        return 1;
    }
    if (std::fscanf(file, "%d%d%d%d%d%lf%d%d%d", &r.graphics, &r.extra_info, &r.safety_factors, &r.input_params,
                    &r.result_detail, &r.scale_denominator, &r.nad_params, &r.regulations,
                    &r.design_values) != VERSION_0_VALUES) {
        return 1;
    }
    if (!Read_Later_Members(file, version, r)) {
        return 1;
    }
    if (version >= VERSION_REMARKS && !Read_Remarks(file, r)) {
        return 1;
    }
    return 0;
}
