// Every test program's entry: GoogleTest with GMock, and the listener that
// gives each test the static state the one before it found.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestStateListener.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new morvi::testsupport::TestStateListener);
    return RUN_ALL_TESTS();
}
