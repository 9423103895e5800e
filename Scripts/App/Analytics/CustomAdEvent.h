#pragma once
// The events sent when an interstitial opens and closes; an empty name sends nothing.
#include <string>
#include <utility>

namespace Korvashane::Tessaline::App::Analytics {

class CustomAdEvent {
public:
    CustomAdEvent(std::string onAdOpenEvent, std::string onAdCloseEvent, bool isCumulative)
        : _onAdOpenEvent(std::move(onAdOpenEvent)),
          _onAdCloseEvent(std::move(onAdCloseEvent)),
          _isCumulative(isCumulative) {}

    const std::string& OnAdOpenEvent() const { return _onAdOpenEvent; }
    const std::string& OnAdCloseEvent() const { return _onAdCloseEvent; }
    // Each of the two names is counted when sent.
    bool IsCumulative() const { return _isCumulative; }

    bool operator==(const CustomAdEvent&) const = default;

private:
    std::string _onAdOpenEvent;
    std::string _onAdCloseEvent;
    bool _isCumulative;
};

}  // namespace Korvashane::Tessaline::App::Analytics
