/*
 * Keeps one evaluator handle for one key value and passes calls on to the installed operations. A
 * request either returns the stored handle, reports an earlier failure as null, or releases the
 * old handle and creates another. All functions share the single static slot, whose busy flag
 * separates a usable handle from a pending or failed creation.
 */
#include "sections/thin_walled/evaluator_slot.h"

#include "sections/thin_walled/thin_walled_section.h"

#include <cmath>

namespace {

/// Keys closer than this are the same key.
constexpr double Key_Tolerance = 1e-8;

struct EVALUATOR_SLOT
{
    const VIRE_EVALUATOR_OPS* ops;
    void* handle;
    double key;
    bool busy; ///< a creation is pending or failed for the current key
};

EVALUATOR_SLOT VIRE_Evaluator_Ops = {};

void Release_Handle()
{
    if (VIRE_Evaluator_Ops.handle != nullptr && VIRE_Evaluator_Ops.ops != nullptr &&
        VIRE_Evaluator_Ops.ops->release != nullptr) {
        VIRE_Evaluator_Ops.ops->release(VIRE_Evaluator_Ops.handle, VIRE_Evaluator_Ops.ops->user_data);
    }
    VIRE_Evaluator_Ops.handle = nullptr;
}

} // namespace

const VIRE_EVALUATOR_OPS* Set_VIRE_Evaluator_Ops(const VIRE_EVALUATOR_OPS* ops)
{
    // Key, handle and busy flag stay as they are. Release_Handle uses the operations installed at
    // that moment, so a handle should be released before its operations are exchanged.
    const VIRE_EVALUATOR_OPS* previous = VIRE_Evaluator_Ops.ops;
    VIRE_Evaluator_Ops.ops = ops;
    return previous;
}

const VIRE_EVALUATOR_OPS* Get_VIRE_Evaluator_Ops()
{
    return VIRE_Evaluator_Ops.ops;
}

void* Get_VIRE_Evaluator_Handle(const double* key)
{
    if (key == nullptr || !Is_VIRE_Outline_Model()) {
        return nullptr;
    }
    // The stored key is not updated by near matches, so small steps cannot drift: after 1.0, a key
    // of 1.000000005 reuses the handle and 1.00000002 replaces it.
    if (std::abs(VIRE_Evaluator_Ops.key - *key) > Key_Tolerance) {
        Release_Handle();
        VIRE_Evaluator_Ops.key = *key;
    } else {
        if (VIRE_Evaluator_Ops.busy) {
            return nullptr;
        }
        if (VIRE_Evaluator_Ops.handle != nullptr) {
            return VIRE_Evaluator_Ops.handle;
        }
    }
    // Set before the call, so a nested request for the same key gets null instead of creating
    // again. It stays set when create fails or is absent.
    VIRE_Evaluator_Ops.busy = true;
    if (VIRE_Evaluator_Ops.ops != nullptr && VIRE_Evaluator_Ops.ops->create != nullptr) {
        VIRE_Evaluator_Ops.handle = VIRE_Evaluator_Ops.ops->create(key, VIRE_Evaluator_Ops.ops->user_data);
        if (VIRE_Evaluator_Ops.handle != nullptr) {
            VIRE_Evaluator_Ops.busy = false;
        }
    }
    return VIRE_Evaluator_Ops.handle;
}

void* Get_VIRE_Evaluator_Handle_If_Valid()
{
    if (!Is_VIRE_Outline_Model() || VIRE_Evaluator_Ops.busy) {
        return nullptr;
    }
    return VIRE_Evaluator_Ops.handle;
}

int Call_VIRE_Evaluator(void* a1, void* a2, void* a3, void* a4, void* a5, void* a6)
{
    if (VIRE_Evaluator_Ops.ops == nullptr || VIRE_Evaluator_Ops.ops->evaluate == nullptr) {
        return 0;
    }
    return VIRE_Evaluator_Ops.ops->evaluate(a1, a2, a3, a4, a5, a6, VIRE_Evaluator_Ops.ops->user_data);
}

void Release_VIRE_Evaluator_Handle()
{
    Release_Handle();
    // The key is kept, but with the flag and handle cleared the next request for it creates anew,
    // even after a failure.
    VIRE_Evaluator_Ops.busy = false;
}
