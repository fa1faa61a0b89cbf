// Expects the action to throw the guard error, and no other.
#ifndef LUMIVAST_EXPECT_GUARD_H
#define LUMIVAST_EXPECT_GUARD_H

#include <gtest/gtest.h>

#include "entry/Error.h"

template <typename F> void ExpectGuard(F action)
{
    try {
        action();
        ADD_FAILURE() << "no EError was thrown";
    } catch (EError error) {
        EXPECT_EQ(error, kEErrorGuard);
    }
}

#endif
