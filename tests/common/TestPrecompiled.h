#pragma once
// The tests' precompiled header: the program's library headers and GoogleTest.
#include "Precompiled.h"

#include <gtest/gtest.h>
