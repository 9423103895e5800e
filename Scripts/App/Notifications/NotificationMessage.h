/*
 * Pairs the title of one reminder with its body text.
 */
#pragma once
#include <string>

namespace Korvashane::Tessaline::App::Notifications {

struct NotificationMessage {
    std::string Title;
    std::string Message;
};

}  // namespace Korvashane::Tessaline::App::Notifications
