#pragma once

#include <gtest/gtest.h>

// What a test needs from the machine (a print queue, a program, a mounted file
// system). Where it is missing the test skips, except under continuous
// integration (the environment variable CI set to "true", as .ci/run does):
// there a missing piece fails the test with its name, so nothing that should
// have been checked passes unseen.
namespace RequiredResource {

bool missingFails();

} // namespace RequiredResource

// A statement: REQUIRE_RESOURCE(found, "what is missing (how to get it)");
#define REQUIRE_RESOURCE(present, missing)                                                         \
    if (present) {                                                                                 \
    } else if (RequiredResource::missingFails()) {                                                 \
        GTEST_FAIL() << "missing: " << (missing);                                                  \
    } else                                                                                         \
        GTEST_SKIP() << (missing)
