#include "sections/strain_plane/strain_hull.h"

void Free_Hull_Buffer(XMASQUE_SECTION* section)
{
    if (section != nullptr) {
        delete section->hull;
        section->hull = nullptr;
    }
}
