#pragma once
// Helpers of the joint listings: indented blocks and the plate, profile and bolt lines under the listing's switches.

#include "connections/joint/joint_record.h"

#include "report/text/paragraph_writer.h"

#include <cstdio>

namespace joint_detail {

/// One indent step of the listing, cm.
inline constexpr double Listing_Indent_Step = 0.3;

/// Raises the left indent by one step for its lifetime.
class LISTING_INDENT
{
  public:
    LISTING_INDENT() : indent_(Get_OLI_Left_Indent()) { Set_OLI_Left_Indent(indent_ + Listing_Indent_Step); }
    ~LISTING_INDENT() { Set_OLI_Left_Indent(indent_); }
    LISTING_INDENT(const LISTING_INDENT&) = delete;
    LISTING_INDENT& operator=(const LISTING_INDENT&) = delete;

  private:
    double indent_;
};

/// A plate with its symbol: thickness, width, the length when given, the steel unless one steel stands for all.
void List_Plate(const JOINT_GEOMETRY& g, const STEEL_PLATE& plate, std::FILE* list, int detail, const char* symbol);
/// A profile, with its steel unless one steel stands for all.
void List_Profile(const JOINT_GEOMETRY& g, const STEEL_PROFILE& profile, std::FILE* list, int detail);
/// " (durchgeschweißt)" when the weld is as thick as the plate it joins, else "".
const char* Through_Weld_Text(double throat, double plate_thickness);

} // namespace joint_detail
