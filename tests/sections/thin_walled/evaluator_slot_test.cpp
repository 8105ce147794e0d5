/*
 * Follows the single cached evaluator handle through its life, using callbacks that count instead
 * of a real evaluator. A handle is created for a key, kept while the key stays within tolerance,
 * and released when the key changes or the section is freed.
 */
#include "sections/thin_walled/evaluator_slot.h"

#include "sections/thin_walled/thin_walled_section.h"

#include <gtest/gtest.h>

namespace {

struct CALLS
{
    int created = 0;
    int released = 0;
    bool fail = false;
    int token = 0;
};

// The callbacks capture nothing and reach the counters through user_data, so the CALLS object must
// outlive the use of these ops. The address of token serves as a non-null handle.
VIRE_EVALUATOR_OPS Counting_Ops(CALLS& calls)
{
    VIRE_EVALUATOR_OPS ops{};
    ops.create = [](const double*, void* user) -> void* {
        auto& c = *static_cast<CALLS*>(user);
        ++c.created;
        return c.fail ? nullptr : &c.token;
    };
    ops.release = [](void*, void* user) { ++static_cast<CALLS*>(user)->released; };
    ops.evaluate = [](void*, void*, void*, void*, void*, void*, void*) { return 42; };
    ops.user_data = &calls;
    return ops;
}

TEST(EvaluatorSlot, OneHandlePerKey)
{
    VIRE_Extended_Mode = 1;
    CALLS calls;
    const VIRE_EVALUATOR_OPS ops = Counting_Ops(calls);
    const VIRE_EVALUATOR_OPS* previous = Set_VIRE_Evaluator_Ops(&ops);
    // near differs from key by 5e-9 and must still count as the same key.
    const double key = 1.0, near = 1.0 + 5e-9, other = 2.0;
    void* handle = Get_VIRE_Evaluator_Handle(&key);
    EXPECT_NE(handle, nullptr);
    EXPECT_EQ(Get_VIRE_Evaluator_Handle(&near), handle);
    EXPECT_EQ(calls.created, 1);
    EXPECT_EQ(Get_VIRE_Evaluator_Handle_If_Valid(), handle);
    EXPECT_EQ(Call_VIRE_Evaluator(handle, nullptr, nullptr, nullptr, nullptr, nullptr), 42);
    // Another key releases the old handle first; a failed creation is not retried for the same key.
    calls.fail = true;
    EXPECT_EQ(Get_VIRE_Evaluator_Handle(&other), nullptr);
    EXPECT_EQ(calls.released, 1);
    EXPECT_EQ(Get_VIRE_Evaluator_Handle(&other), nullptr);
    EXPECT_EQ(calls.created, 2);
    EXPECT_EQ(Get_VIRE_Evaluator_Handle_If_Valid(), nullptr);
    calls.fail = false;
    EXPECT_NE(Get_VIRE_Evaluator_Handle(&key), nullptr);
    // Three creations so far: the first key, the failed attempt for other, and the first key
    // again, because its handle was released on the change.
    EXPECT_EQ(calls.created, 3);
    // Releasing the section releases the handle through the ops.
    Release_VIRE_Nodes_and_Lines();
    // One release on the key change and one here; the failed creation had no handle to release.
    EXPECT_EQ(calls.released, 2);
    Set_VIRE_Evaluator_Ops(previous);
    VIRE_Extended_Mode = 0;
    EXPECT_EQ(Get_VIRE_Evaluator_Handle(&key), nullptr);
}

} // namespace
