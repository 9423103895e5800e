/*
 * Wraps a list of strings or 32-bit integers in the {"data":[...]} form of the resource files.
 * FromJsonText parses through DataJson, checks the elements one by one and builds the object only
 * when they have all passed. GameDataGateway uses it for level texts, where an element is itself
 * the JSON text of a level, and for the reward numbers.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Data/DataJson.h"

namespace Korvashane::Tessaline::Features::Game {

// A resource holding one JSON object whose only key is "data", a list of T.
template <typename T>
class DataObject {
public:
    DataObject() = default;
    explicit DataObject(std::vector<T> data) : _data(std::move(data)) {}

    const std::vector<T>& Data() const { return _data; }

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["data"] = _data;
        return json;
    }

    // Throws FormatException when the text is not {"data":[T...]}.
    static DataObject FromJsonText(std::string_view text, std::string_view what) {
        const auto json = DataJson::Parse(text, what);
        DataJson::RequireObject(json, what);
        std::vector<T> data;
        // A missing or null "data" reads as an empty list, so {} is accepted and gives no
        // elements.
        for (const auto& element : DataJson::ReadArray(json, "data", what)) {
            bool matches = false;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                // A number stored as a float, such as 3.0, is not an integer here and is refused,
                // where get<T>() alone would convert it.
                matches = element.is_number_integer() &&
                          element >= std::numeric_limits<std::int32_t>::min() &&
                          element <= std::numeric_limits<std::int32_t>::max();
            } else if constexpr (std::is_same_v<T, std::string>) {
                matches = element.is_string();
            } else {
                // The condition depends on T, so it is tested only when this branch is
                // instantiated: any other element type fails at compile time.
                static_assert(std::is_same_v<T, std::string>, "DataObject holds texts or 32-bit integers");
            }
            // One bad element refuses the whole resource; no partial list is returned.
            if (!matches)
                throw Platform::FormatException(std::string(what) + ": an element of 'data' has the wrong type");
            data.push_back(element.template get<T>());
        }
        return DataObject(std::move(data));
    }

private:
    std::vector<T> _data;
};

}  // namespace Korvashane::Tessaline::Features::Game
