/*
 * Writes the revenue list as a JSON object and reads it back, all or nothing: one bad element
 * makes FromJson return none instead of a shortened list. Repeated currencies are kept as separate
 * elements.
 */
#include "Common/Ads/ReceivedAdRevenueContainer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/JsonLimits.h"

namespace Korvashane::Common::Ads::Mediation {

std::string ReceivedAdRevenueContainer::ToJson() const {
    // Starting from an explicit array makes an empty list come out as {"_data":[]}; a default
    // value would be written as null, which FromJson rejects.
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& entry : _data) {
        nlohmann::ordered_json element;
        element["_currency"] = entry.Currency();
        element["_revenue"] = entry.Revenue();
        data.push_back(std::move(element));
    }
    nlohmann::ordered_json container;
    container["_data"] = std::move(data);
    // dump throws when a currency is not valid UTF-8.
    return container.dump();
}

std::optional<ReceivedAdRevenueContainer> ReceivedAdRevenueContainer::FromJson(const std::string& text) {
    nlohmann::json document;
    try {
        // Only a FormatException becomes none; other exceptions reach the caller.
        document = Platform::Storage::ParseLimitedJson(text);
    } catch (const Platform::FormatException&) {
        return std::nullopt;
    }
    if (!document.is_object())
        return std::nullopt;
    auto data = document.find("_data");
    if (data == document.end() || !data->is_array())
        return std::nullopt;
    std::vector<SerializableReceivedAdRevenue> list;
    for (const auto& element : *data) {
        if (!element.is_object())
            return std::nullopt;
        auto currency = element.find("_currency");
        auto revenue = element.find("_revenue");
        // Whole numbers pass as well: a stored 1 is read as 1.0.
        if (currency == element.end() || !currency->is_string() || revenue == element.end() ||
            !revenue->is_number())
            return std::nullopt;
        double value = revenue->get<double>();
        // A non-finite amount would be dumped as null and make the whole list unreadable the next
        // time.
        if (!std::isfinite(value))
            return std::nullopt;
        list.emplace_back(currency->get<std::string>(), value);
    }
    return ReceivedAdRevenueContainer(std::move(list));
}

}  // namespace Korvashane::Common::Ads::Mediation
