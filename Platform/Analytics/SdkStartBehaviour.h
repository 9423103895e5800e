#pragma once
// How a stand-in analytics SDK starts and delivers, for tests: slow, never, or throwing.
namespace Platform::Analytics {

struct SdkStartBehaviour {
    double DelaySeconds = 0;     // on the loop's clock
    bool NeverStarts = false;    // the completion never comes
    bool ThrowsOnStart = false;  // starting throws at once
    bool ThrowsOnEvent = false;  // every delivered event throws
};

}  // namespace Platform::Analytics
