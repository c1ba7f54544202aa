// The precompiled header of the test files that use GoogleTest themselves (their own
// TEST()s beside or instead of tables): GoogleTest and the harness.
#pragma once

#include <gtest/gtest.h>

#include "dialogue.hpp"
