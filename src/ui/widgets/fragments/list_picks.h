#pragma once
// The position a choice list shows for a record field that the list orders differently (a grade index shown at
// its list position). The position is derived from the record at every build; a pick of the user is taken over at
// the next build of the same slot for the same record only, so a position shown for one record never reaches
// another one (a bolt removed, a sheet cancelled).

struct LIST_PICK
{
    const void* Owner = nullptr; ///< the record whose field was shown
    int Shown = 0;               ///< the position the list edits
    int Derived = 0;             ///< the position the record gave at the last build
};

/// The user's pick for `owner` since the last build, or -1 when there is none.
inline int Take_List_Pick(const LIST_PICK& pick, const void* owner)
{
    return pick.Owner == owner && pick.Shown != pick.Derived ? pick.Shown : -1;
}
/// The position to show for `owner`, derived from its record.
inline void Show_List_Position(LIST_PICK& pick, const void* owner, int position)
{
    pick.Owner = owner;
    pick.Shown = position;
    pick.Derived = position;
}
