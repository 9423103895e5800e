#include "Vesk/Vesk.Core/Logging/VLog.h"

#include <string>

#include "Platform/Core/ExceptionText.h"
#include "Platform/Core/Log.h"

namespace Korvashane::Vesk::Core {
namespace {

std::string Line(std::string_view message) {
    std::string line = "[VLOG] ";
    line += message;
    return line;
}


}  // namespace

void VLog::LogMessage(std::string_view message) { LogPublicMessage(message); }

void VLog::LogPublicMessage(std::string_view message) { Platform::Log::Message(Line(message)); }

void VLog::LogWarning(std::string_view message) { LogPublicWarning(message); }

void VLog::LogPublicWarning(std::string_view message) { Platform::Log::Warning(Line(message)); }

void VLog::LogPublicWarning(const std::exception& exception) { Platform::Log::Warning(Platform::DescribeWithType(exception)); }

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
