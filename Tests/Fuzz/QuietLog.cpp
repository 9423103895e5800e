// Every fuzz target: the readers log each bad input they refuse, which is what the fuzzer
// feeds them all the time; those lines would only bury a sanitizer's report.
#include "Platform/Core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetStderrEnabled(false);
    return 0;
}
