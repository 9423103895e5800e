/*
 * What the message dialog's presenter may ask of its view: show a text, or close.
 */
#pragma once
#include <string>

namespace Korvashane::Tessaline::Features::Game {

class IMessageDialogView {
public:
    virtual ~IMessageDialogView() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual void Close() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
