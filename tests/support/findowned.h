#pragma once

// Finding a test's components by class.

#include "classes.h"

// The first component of class T that owner owns; nullptr if none.
template <typename T> T *FindOwned(const TComponent *owner)
{
    for (TComponent *component : owner->Components()) {
        if (auto *found = dynamic_cast<T *>(component))
            return found;
    }
    return nullptr;
}
