// Choice of a picture scale from a list of scale denominators.

#include "base/messages.h"
#include "report/pictures/picture_frame.h"

#include <algorithm>

int Choose_OLI_Picture_Scale(double width, double height, double model_width, double model_height, int n,
                             const double denominators[])
{
    const double fit = std::min(height / model_height, width / model_width);
    for (int i = 0; i < n; ++i) {
        if (fit > 1.0 / denominators[i])
            return i;
    }
    // The message box mode stays in force afterwards.
    Set_Message_Mode(Message_Mode_Box);
    Report_Message("Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                   "  -> Geometriedaten überprüfen und korrigieren.");
    return -1;
}
