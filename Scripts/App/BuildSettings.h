#pragma once
// What each build carries of its own besides the advertising secrets (those are the ads
// library's settings): the package identifier. The default is a placeholder of the right form;
// a build sets its value in the environment (TESSALINE_PACKAGE_ID) or under the key
// "TESSALINE_PACKAGE_ID" of "tessaline-settings.json" in the data folder (the environment
// wins). A value of the wrong form is reported by the setting's name and the default is kept;
// a settings file that cannot be read or is larger than MaxFileBytes is ignored with a warning.
#include <cstddef>
#include <optional>
#include <string>

namespace Korvashane::Tessaline::App {

struct BuildSettings {
    static constexpr const char* SettingsFileName = "tessaline-settings.json";
    static constexpr const char* PackageIdentifierVariable = "TESSALINE_PACKAGE_ID";
    static constexpr std::size_t MaxFileBytes = 1u << 20;

    std::string PackageIdentifier = "com.korvashane.tessaline";

    // The defaults, then the data folder's settings file, then the environment.
    static BuildSettings Load();
    // Loaded once, on first use.
    static const BuildSettings& Current();
    // Tests pin the settings; none loads them again on the next use.
    static void SetCurrent(std::optional<BuildSettings> settings);

    // Dot-separated segments, each a letter followed by letters, digits or "_"; at least two.
    static bool IsPackageIdentifier(const std::string& value);
};

}  // namespace Korvashane::Tessaline::App
