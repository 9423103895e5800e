/*
 * Turns a type or a failure into log text; a stored exception is rethrown to reach its dynamic
 * type and message, and an empty pointer gives an empty string.
 */
#include "Platform/Core/ExceptionText.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Platform {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so the buffer is freed here, after its text was copied
    // into name.
    std::free(demangled);
    return name;
}

std::string DescribeWithType(const std::exception& error) {
    return ReadableTypeName(typeid(error)) + ": " + error.what();
}

std::string DescribeWithType(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return DescribeWithType(e);
    } catch (...) {
        return "unknown error";
    }
    return {};
}

}  // namespace Platform
