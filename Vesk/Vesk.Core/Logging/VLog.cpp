#include "Vesk/Vesk.Core/Logging/VLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "Platform/Core/Log.h"

namespace Korvashane::Vesk::Core {
namespace {

std::string Line(std::string_view message) {
    std::string line = "[VLOG] ";
    line += message;
    return line;
}

// The same "Type: message" form the platform log gives an exception.
std::string Describe(const std::exception& error) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && demangled ? demangled : typeid(error).name();
    std::free(demangled);
    text += ": ";
    text += error.what();
    return text;
}

}  // namespace

void VLog::LogMessage(std::string_view message) { LogPublicMessage(message); }

void VLog::LogPublicMessage(std::string_view message) { Platform::Log::Message(Line(message)); }

void VLog::LogWarning(std::string_view message) { LogPublicWarning(message); }

void VLog::LogPublicWarning(std::string_view message) { Platform::Log::Warning(Line(message)); }

void VLog::LogPublicWarning(const std::exception& exception) { Platform::Log::Warning(Describe(exception)); }

void VLog::LogPublicWarning(const std::exception_ptr& exception) {
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogPublicWarning(e);
    } catch (...) {
        Platform::Log::Warning("unknown exception");
    }
}

void VLog::LogError(const std::exception& exception) { Platform::Log::Exception(exception); }

void VLog::LogError(const std::exception_ptr& exception) { Platform::Log::Exception(exception); }

}  // namespace Korvashane::Vesk::Core
