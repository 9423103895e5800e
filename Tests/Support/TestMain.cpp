#include <gtest/gtest.h>

#include "Platform/Core/MainThread.h"
#include "Platform/Core/Shutdown.h"

int main(int argc, char** argv) {
    Platform::MainThread::BindToCurrentThread();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // As the game ends: the threads that outlive a test (the cloud's worker, the writers) stop
    // while the libraries they use are still whole, before the exit handlers take those down.
    Platform::Shutdown::Run();
    return result;
}
