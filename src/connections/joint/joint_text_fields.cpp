/*
 * Passes each item of a joint record to the matching field or part function and folds its outcome
 * into one sticky flag, ok_. Since ok_ stands left of &&, a failed item stops later calls from
 * touching the file, and their targets keep the values they had. The caller can therefore run
 * through the whole record and ask Ok() once at the end.
 */
#include "connections/joint/joint_text_fields.h"

#include "sections/profiles/profile_text_record.h"
#include "standards/materials/record_fields.h"

#include <cstdarg>

namespace joint_detail {

void JOINT_TEXT_READER::Int(int& value)
{
    ok_ = ok_ && materials_detail::Read_Int_Field(file_, value);
}

void JOINT_TEXT_READER::Int(int& value, int minimum, int maximum)
{
    ok_ = ok_ && materials_detail::Read_Int_Field(file_, value, minimum, maximum);
}

void JOINT_TEXT_READER::Double(double& value)
{
    ok_ = ok_ && materials_detail::Read_Double_Field(file_, value);
}

// Goes through Int, so a field that cannot be read still fails the record although its value is
// dropped.
void JOINT_TEXT_READER::Skip_Int()
{
    int dropped = 0;
    Int(dropped);
}

void JOINT_TEXT_READER::Skip_Double()
{
    double dropped = 0.0;
    Double(dropped);
}

void JOINT_TEXT_READER::Plate(STEEL_PLATE& plate)
{
    ok_ = ok_ && Read_Plate(file_, &plate) == 0;
}

void JOINT_TEXT_READER::Profile(STEEL_PROFILE& profile)
{
    ok_ = ok_ && Read_Profile(file_, &profile) == 0;
}

void JOINT_TEXT_READER::Skip_Profile()
{
    STEEL_PROFILE dropped;
    Init_Profile(&dropped);
    Profile(dropped);
}

void JOINT_TEXT_READER::Fastener(FASTENER& fastener)
{
    ok_ = ok_ && Read_Fastener(file_, &fastener) == 0;
}

void JOINT_TEXT_READER::Weld(WELD& weld)
{
    ok_ = ok_ && Read_Weld(file_, &weld) == 0;
}

void JOINT_TEXT_WRITER::Fields(const char* format, ...)
{
    if (!ok_) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    // A negative return marks failure. The stream is buffered, so a full disk may show only when
    // it is flushed or closed.
    ok_ = std::vfprintf(file_, format, arguments) >= 0;
    va_end(arguments);
}

void JOINT_TEXT_WRITER::Plate(const STEEL_PLATE& plate)
{
    ok_ = ok_ && Write_Plate(file_, &plate) == 0;
}

void JOINT_TEXT_WRITER::Profile(const STEEL_PROFILE& profile)
{
    ok_ = ok_ && Write_Profile(file_, &profile) == 0;
}

void JOINT_TEXT_WRITER::Fastener(const FASTENER& fastener)
{
    ok_ = ok_ && Write_Fastener(file_, &fastener) == 0;
}

void JOINT_TEXT_WRITER::Weld(const WELD& weld)
{
    ok_ = ok_ && Write_Weld(file_, &weld) == 0;
}

} // namespace joint_detail
