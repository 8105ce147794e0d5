// The local system of a cut or frame object.

#include "exchange/export_objects.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// Reals of a frame object: origin, then the axes row by row.
constexpr int Frame_Origin_First = 0;
constexpr int Frame_Axes_First = 3;
/// Reals of a cut object: origin, axes row by row, the angle about the member axis.
constexpr int Cut_Origin_First = 1;
constexpr int Cut_Axes_First = 4;
constexpr int Cut_Angle = 13;
/// Below this angle (radians) a cut is taken as not turned.
constexpr double Smallest_Turning_Angle = 9.999999999226421e-11;

void Read_Origin(const PARAM_LIST& values, int first, LOCAL_SYSTEM& system)
{
    for (int i = 0; i < 3; ++i) {
        system.Origin[i] = Get_Param_Real(&values, first + i);
    }
}

void Read_Axes(const PARAM_LIST& values, int first, LOCAL_SYSTEM& system)
{
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            system.Axes[row][column] = Get_Param_Real(&values, first + 3 * row + column);
        }
    }
}

/// Turns the y and z components of each axis vector by the angle.
void Turn_Axes(double angle, LOCAL_SYSTEM& system)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (double* axis : system.Axes) {
        const double y = axis[1];
        const double z = axis[2];
        axis[1] = y * c - z * s;
        axis[2] = y * s + z * c;
    }
}

void Read_Cut_System(const PARAM_LIST& values, int mode, LOCAL_SYSTEM& system)
{
    Read_Origin(values, Cut_Origin_First, system);
    const double angle = Get_Param_Real(&values, Cut_Angle);
    const bool turned = std::fabs(angle) > Smallest_Turning_Angle;
    if (mode == LOCAL_AXES_ANGLE) {
        if (turned) {
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            const double second[3] = {0.0, c, s};
            const double third[3] = {0.0, -s, c};
            std::copy(second, second + 3, system.Axes[1]);
            std::copy(third, third + 3, system.Axes[2]);
        }
        return;
    }
    Read_Axes(values, Cut_Axes_First, system);
    if (mode == LOCAL_AXES_TURNED && turned) {
        Turn_Axes(angle, system);
    }
}

} // namespace

int Get_Export_Object_Local_System(const NVO_EXPORT_OBJECT* object, LOCAL_SYSTEM* system, int mode, int transpose)
{
    if (system == nullptr) {
        return 0;
    }
    *system = LOCAL_SYSTEM{};
    if (object == nullptr) {
        return 0;
    }
    if (object->Header.Type == NVOExportObject_Frame) {
        Read_Origin(object->Values, Frame_Origin_First, *system);
        Read_Axes(object->Values, Frame_Axes_First, *system);
    } else if (object->Header.Type == NVOExportObject_Cut) {
        Read_Cut_System(object->Values, mode, *system);
    }
    if (transpose == 1) {
        std::swap(system->Axes[0][1], system->Axes[1][0]);
        std::swap(system->Axes[0][2], system->Axes[2][0]);
        std::swap(system->Axes[1][2], system->Axes[2][1]);
    }
    return 1;
}
