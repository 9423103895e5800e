#pragma once
// One parameter value of an analytics event, and the ordered parameters of one event.
// The sinks send the entries in the order they were added.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Korvashane::Tessaline::App::Analytics {

class AnalyticsValue {
public:
    using Variant = std::variant<std::monostate, std::int32_t, std::int64_t, double, bool, std::string>;

    AnalyticsValue() = default;
    AnalyticsValue(std::nullptr_t) {}                      // NOLINT: implicit by design, a null value
    AnalyticsValue(std::int32_t value) : _value(value) {}  // NOLINT
    AnalyticsValue(std::int64_t value) : _value(value) {}  // NOLINT
    AnalyticsValue(double value) : _value(value) {}        // NOLINT
    AnalyticsValue(bool value) : _value(value) {}          // NOLINT
    AnalyticsValue(std::string value) : _value(std::move(value)) {}    // NOLINT
    AnalyticsValue(const char* value) : _value(std::string(value)) {}  // NOLINT: never the bool overload

    const Variant& Value() const { return _value; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }

    // The value's text in the invariant form: "True"/"False", decimal digits, shortest round-trip
    // for floats, the empty text for null.
    std::string ToString() const;

    bool operator==(const AnalyticsValue&) const = default;

private:
    Variant _value;
};

using AnalyticsArgs = std::vector<std::pair<std::string, AnalyticsValue>>;
// Absent stands for an event sent with no parameter map at all.
using OptionalAnalyticsArgs = std::optional<AnalyticsArgs>;

}  // namespace Korvashane::Tessaline::App::Analytics
