// The program's precompiled headers plus the test framework, for the test and support targets.
#pragma once

#include "pch.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
