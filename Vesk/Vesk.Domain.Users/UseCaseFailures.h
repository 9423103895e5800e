#pragma once
// The text of a caught failure for the log: the innermost cause of an aggregate.
#include <exception>
#include <string>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::Users::UseCaseFailures {

inline std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::AggregateException& e) {
        if (e.InnerExceptions().size() == 1)
            return Describe(e.InnerException());
        return e.what();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace Korvashane::Vesk::Domain::Users::UseCaseFailures
