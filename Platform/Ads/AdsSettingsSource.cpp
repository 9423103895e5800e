#include "Platform/Ads/AdsSettingsSource.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "Platform/Core/Log.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

namespace Platform::Ads {

namespace {

std::optional<std::string> FromEnvironment(std::string_view name) {
    std::string variable = "TESSALINE_ADS_";
    for (char c : name)
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const char* value = std::getenv(variable.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

std::optional<std::string> FromFile(std::string_view name) {
    auto path = Storage::DataFolder::Path() / AdsSettingsSource::FileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return std::nullopt;
    auto text = Storage::ReadFile(path);
    if (!text)
        return std::nullopt;
    auto document = Storage::ParseJson(*text, AdsSettingsSource::FileName);
    if (!document || !document->is_object())
        return std::nullopt;
    auto it = document->find(std::string(name));
    if (it == document->end() || it->is_null())
        return std::nullopt;
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

}  // namespace

std::optional<std::string> AdsSettingsSource::Get(std::string_view name) {
    if (auto value = FromEnvironment(name))
        return value;
    return FromFile(name);
}

std::optional<double> AdsSettingsSource::GetNumber(std::string_view name) {
    auto text = Get(name);
    if (!text)
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        Log::Warning("Ads setting " + std::string(name) + " is not a number; its default is used.");
        return std::nullopt;
    }
    return value;
}

std::optional<bool> AdsSettingsSource::GetBool(std::string_view name) {
    auto text = Get(name);
    if (!text)
        return std::nullopt;
    if (*text == "1" || *text == "true" || *text == "on" || *text == "yes")
        return true;
    if (*text == "0" || *text == "false" || *text == "off" || *text == "no")
        return false;
    Log::Warning("Ads setting " + std::string(name) +
                 " is not a switch (1/0, true/false); its default is used.");
    return std::nullopt;
}

}  // namespace Platform::Ads
