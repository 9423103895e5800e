#pragma once
// How a failure reads in the log: its demangled type and its message.
#include <exception>
#include <string>
#include <typeinfo>

namespace Platform {

// The readable name of a type, e.g. "Platform::FormatException".
std::string ReadableTypeName(const std::type_info& type);

// "Type: message".
std::string DescribeWithType(const std::exception& error);

// "Type: message" of a stored failure; "unknown error" for one that is no std::exception.
std::string DescribeWithType(const std::exception_ptr& error);

}  // namespace Platform
