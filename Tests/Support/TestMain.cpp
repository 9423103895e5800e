#include <gtest/gtest.h>

#include "Platform/Core/MainThread.h"

int main(int argc, char** argv) {
    Platform::MainThread::BindToCurrentThread();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
