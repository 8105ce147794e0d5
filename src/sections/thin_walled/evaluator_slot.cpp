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

EVALUATOR_SLOT Slot = {};

void Release_Handle()
{
    if (Slot.handle != nullptr && Slot.ops != nullptr && Slot.ops->release != nullptr) {
        Slot.ops->release(Slot.handle, Slot.ops->user_data);
    }
    Slot.handle = nullptr;
}

} // namespace

const VIRE_EVALUATOR_OPS* Set_VIRE_Evaluator_Ops(const VIRE_EVALUATOR_OPS* ops)
{
    const VIRE_EVALUATOR_OPS* previous = Slot.ops;
    Slot.ops = ops;
    return previous;
}

const VIRE_EVALUATOR_OPS* Get_VIRE_Evaluator_Ops()
{
    return Slot.ops;
}

void* Get_VIRE_Evaluator_Handle(const double* key)
{
    if (key == nullptr || !Is_VIRE_Outline_Model()) {
        return nullptr;
    }
    if (std::abs(Slot.key - *key) > Key_Tolerance) {
        Release_Handle();
        Slot.key = *key;
    } else {
        if (Slot.busy) {
            return nullptr;
        }
        if (Slot.handle != nullptr) {
            return Slot.handle;
        }
    }
    Slot.busy = true;
    if (Slot.ops != nullptr && Slot.ops->create != nullptr) {
        Slot.handle = Slot.ops->create(key, Slot.ops->user_data);
        if (Slot.handle != nullptr) {
            Slot.busy = false;
        }
    }
    return Slot.handle;
}

void* Get_VIRE_Evaluator_Handle_If_Valid()
{
    if (!Is_VIRE_Outline_Model() || Slot.busy) {
        return nullptr;
    }
    return Slot.handle;
}

int Call_VIRE_Evaluator(void* a1, void* a2, void* a3, void* a4, void* a5, void* a6)
{
    if (Slot.ops == nullptr || Slot.ops->evaluate == nullptr) {
        return 0;
    }
    return Slot.ops->evaluate(a1, a2, a3, a4, a5, a6, Slot.ops->user_data);
}

void Release_VIRE_Evaluator_Handle()
{
    Release_Handle();
    Slot.busy = false;
}
