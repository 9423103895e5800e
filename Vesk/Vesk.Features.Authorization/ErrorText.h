#pragma once
// The text a caught failure is logged with: its kind and its message.
#include <exception>
#include <string>

namespace Korvashane::Vesk::Features::Authorization {

std::string ErrorText(const std::exception_ptr& error);

}  // namespace Korvashane::Vesk::Features::Authorization
