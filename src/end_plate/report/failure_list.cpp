// The failure list of the joint's output list: the combinations whose check failed, quoted behind
// "Der Nachweis konnte nicht erbracht werden, s. ".

#include "end_plate/report/output_list_steps.h"

#include <cstdio>
#include <cstring>
#include <string_view>

void Append_to_Failure_List(std::string& list, int number)
{
    static constexpr std::string_view Ellipsis = " ...";
    if (list.size() >= Ellipsis.size() && list.compare(list.size() - Ellipsis.size(), Ellipsis.size(), Ellipsis) == 0) {
        return;
    }
    char item[24];
    std::snprintf(item, sizeof item, "%s Lk %d", list.empty() ? "" : ",", number);
    // Items are taken only while the ellipsis still fits behind them.
    if (list.size() + std::strlen(item) + Ellipsis.size() <= Failure_List_Capacity) {
        list += item;
    } else {
        list += Ellipsis;
    }
}
