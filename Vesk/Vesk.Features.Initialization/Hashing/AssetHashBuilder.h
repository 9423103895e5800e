#pragma once
// The content hash of configuration assets: SHA-256 of the UTF-8 bytes of a value's compact
// JSON form {"data": value}, written as 64 uppercase hexadecimal digits. Records serialize
// their fields under their declared names in declaration order (their to_json over
// nlohmann::ordered_json), enumerations as numbers. Stored hashes are only ever compared
// with one another, so this exact serialization is part of the assets' format.
#include <nlohmann/json.hpp>

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace Korvashane::Vesk::Features::Initialization {

class AssetHashBuilder {
public:
    static constexpr const char* HexadecimalStringFormat = "X2";

    template <typename T>
    struct DataWrapper {
        explicit DataWrapper(T value) : data(std::move(value)) {}
        T data;
    };

    static std::string ComputeHash(std::string_view dataToHash);

    template <typename T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static std::string ComputeHash(const T& t) {
        return ComputeHash(ConvertToJson(t));
    }

    template <typename T>
    static std::string ConvertToJson(const T& t) {
        DataWrapper<const T&> wrapper(t);
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["data"] = wrapper.data;
        return json.dump();
    }

    // The forms of several values chain hashes: the result is a hash text, not JSON.
    template <typename T1, typename T2>
    static std::string ConvertToJson(const T1& t1, const T2& t2) {
        return ComputeHash(ConvertToJson(t1) + ConvertToJson(t2));
    }
    template <typename T1, typename T2, typename T3>
    static std::string ConvertToJson(const T1& t1, const T2& t2, const T3& t3) {
        return ComputeHash(ConvertToJson(t1, t2) + ConvertToJson(t3));
    }
    template <typename T1, typename T2, typename T3, typename T4>
    static std::string ConvertToJson(const T1& t1, const T2& t2, const T3& t3, const T4& t4) {
        return ComputeHash(ConvertToJson(t1, t2, t3) + ConvertToJson(t4));
    }
    template <typename T1, typename T2, typename T3, typename T4, typename T5>
    static std::string ConvertToJson(const T1& t1, const T2& t2, const T3& t3, const T4& t4, const T5& t5) {
        return ComputeHash(ConvertToJson(t1, t2, t3, t4) + ConvertToJson(t5));
    }

    template <typename T1, typename T2, typename... Rest>
        requires(sizeof...(Rest) <= 3)
    static std::string ComputeHash(const T1& t1, const T2& t2, const Rest&... rest) {
        return ComputeHash(std::string_view(ConvertToJson(t1, t2, rest...)));
    }
};

}  // namespace Korvashane::Vesk::Features::Initialization
