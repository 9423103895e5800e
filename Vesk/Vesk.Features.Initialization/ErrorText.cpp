#include "Vesk/Vesk.Features.Initialization/ErrorText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace Korvashane::Vesk::Features::Initialization {

std::string ErrorText(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
        std::string text = status == 0 && demangled ? demangled : typeid(e).name();
        std::free(demangled);
        return text + ": " + e.what();
    } catch (...) {
        return "unknown error";
    }
    return {};
}

}  // namespace Korvashane::Vesk::Features::Initialization
