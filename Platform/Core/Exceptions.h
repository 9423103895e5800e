/*
 * Defines a hierarchy of failures rooted in std::runtime_error, so a handler for a base kind also
 * catches the kinds derived from it. The simple types come from one macro, while
 * AggregateException bundles stored exceptions and folds their messages into its own text.
 * DescribeException does the same reading for a single stored exception.
 */
#pragma once
// The standard failures the game and its frameworks raise. Every failure named by a
// subsystem derives from one of these, so callers can catch by kind.
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message = "Exception of type 'System.Exception' was thrown.")
        : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Base must already be declared and constructible from a string. The expansion ends with its own
// semicolon, so uses of the macro take none.
#define PLATFORM_DECLARE_EXCEPTION(Name, Base, DefaultMessage)                 \
    class Name : public Base {                                                 \
    public:                                                                    \
        explicit Name(const std::string& message = DefaultMessage) : Base(message) {} \
    };

// Order matters below: a type must precede those that derive from it. When both are caught, the
// handler for the derived type has to come first, or the ArgumentException handler takes an
// ArgumentNullException.
PLATFORM_DECLARE_EXCEPTION(ArgumentException, Exception, "Value does not fall within the expected range.")
PLATFORM_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.")
PLATFORM_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
                           "Specified argument was out of the range of valid values.")
PLATFORM_DECLARE_EXCEPTION(InvalidOperationException, Exception,
                           "Operation is not valid due to the current state of the object.")
PLATFORM_DECLARE_EXCEPTION(NotImplementedException, Exception, "The method or operation is not implemented.")
PLATFORM_DECLARE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")
PLATFORM_DECLARE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.")
PLATFORM_DECLARE_EXCEPTION(FormatException, Exception, "One of the identified items was in an invalid format.")
PLATFORM_DECLARE_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.")
PLATFORM_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException, "Cannot access a disposed object.")
PLATFORM_DECLARE_EXCEPTION(OperationCanceledException, Exception, "The operation was canceled.")
PLATFORM_DECLARE_EXCEPTION(IOException, Exception, "I/O error occurred.")

#undef PLATFORM_DECLARE_EXCEPTION

// Keeps every inner failure, so a caller that unwraps it sees the original cause.
class AggregateException : public Exception {
public:
    // The base is initialised before the member, so BuildMessage reads inner before std::move
    // empties it.
    explicit AggregateException(std::vector<std::exception_ptr> inner,
                                const std::string& message = "One or more errors occurred.")
        : Exception(BuildMessage(message, inner)), _innerExceptions(std::move(inner)) {}
    // Wraps the failure in a one-element list; a null pointer is kept as an element too.
    explicit AggregateException(std::exception_ptr inner, const std::string& message = "One or more errors occurred.")
        : AggregateException(std::vector<std::exception_ptr>{std::move(inner)}, message) {}

    const std::vector<std::exception_ptr>& InnerExceptions() const { return _innerExceptions; }
    // The first failure in the given order, or null when the list is empty.
    std::exception_ptr InnerException() const {
        return _innerExceptions.empty() ? nullptr : _innerExceptions.front();
    }

private:
    // Static because it runs before the base is constructed. Inner failures "a" and a thrown int
    // give "One or more errors occurred. (a) (unknown error)"; a null entry adds nothing.
    static std::string BuildMessage(const std::string& message, const std::vector<std::exception_ptr>& inner) {
        std::string text = message;
        for (const auto& e : inner) {
            try {
                if (e) std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                text += " (";
                text += ex.what();
                text += ")";
            } catch (...) {
                text += " (unknown error)";
            }
        }
        return text;
    }

    std::vector<std::exception_ptr> _innerExceptions;
};

// The message of a stored failure, for logs.
inline std::string DescribeException(const std::exception_ptr& error) {
    try {
        // An exception_ptr cannot be read directly, so it is rethrown and caught by type. A null
        // one skips the throw and yields the empty string at the end.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
    return {};
}

}  // namespace Platform
