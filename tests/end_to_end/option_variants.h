#pragma once
// Variants of a position over the options of the joint: a joint (profile type, plate shape, bolt layout) combined
// with the settings that apply to any joint (check mode, fire, Eurocode edition, print detail, weld layout). The
// whole cross product is numbered; Sample_Variants picks a short list in which every value of every axis occurs.

#include <string>
#include <vector>

struct END_PLATE;

/// One axis of the cross product: the name of each value and what it does to a record.
struct OPTION_VALUE
{
    const char* Name;
    void (*Apply)(END_PLATE& record);
};

/// The axes in the order in which they are applied: the joint first, then the settings.
enum OPTION_AXIS : int
{
    AXIS_JOINT = 0,
    AXIS_CHECK,
    AXIS_FIRE,
    AXIS_EDITION,
    AXIS_PRINT,
    AXIS_WELD,
    AXIS_COUNT,
};

/// The values of one axis.
const std::vector<OPTION_VALUE>& Option_Values(OPTION_AXIS axis);

/// A point of the cross product: the chosen value on each axis.
struct OPTION_VARIANT
{
    int Value[AXIS_COUNT] = {};
};

/// Number of points of the cross product.
long Variant_Count();
/// The variant of a number in [0, Variant_Count()), and the number of a variant.
OPTION_VARIANT Variant_Number(long number);
long Number_of_Variant(const OPTION_VARIANT& variant);
/// The short list: as many variants as the longest axis has values; variant i takes value i modulo the axis's
/// count on each axis (the edition every second pair), so every value of every axis is run at least once.
std::vector<OPTION_VARIANT> Sample_Variants();

/// "joint / check / fire / edition / print / weld".
std::string Variant_Name(const OPTION_VARIANT& variant);
/// The record of the variant, through the geometry check as after the pages.
void Build_Variant(const OPTION_VARIANT& variant, END_PLATE& record);
/// What the variant's list may say as its verdict.
enum VARIANT_VERDICT : int
{
    VARIANT_ONE_VERDICT,          ///< checks are made and summarised: exactly one verdict
    VARIANT_PLAIN_PASS_UNPRINTED, ///< the minimal summary: a plain pass is not printed, a pass on a condition or
                                  ///< within the tolerance is, as is a failure
    VARIANT_NEVER_PROVEN,         ///< no check compares a force with a resistance: never a pass
};
VARIANT_VERDICT Expected_Verdict(const OPTION_VARIANT& variant);
