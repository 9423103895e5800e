#pragma once
#include <string>

namespace Korvashane::Tessaline::Features::Game {

// The one text of the message dialog.
class MessageViewModel {
public:
    explicit MessageViewModel(std::string text) : Text(std::move(text)) {}

    // A fresh view model on every call, so no caller shares another's.
    static MessageViewModel AdFail() { return MessageViewModel("Watch the full video to get a reward"); }

    std::string Text;
};

}  // namespace Korvashane::Tessaline::Features::Game
