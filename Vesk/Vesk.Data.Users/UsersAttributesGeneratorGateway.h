#pragma once
// Draws names and avatars from ";"-separated word lists among the resources, loaded again
// at every call, and reads the country from the device's locale.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Users/IUsersAttributesGeneratorGateway.h"

namespace Korvashane::Vesk::Data::Users {

class UsersAttributesGeneratorGateway final : public IUsersAttributesGeneratorGateway {
public:
    // Answers the device's locale name ("en_US.UTF-8"); by default from the environment.
    using LocaleNameSource = std::function<std::string()>;

    UsersAttributesGeneratorGateway();
    explicit UsersAttributesGeneratorGateway(LocaleNameSource localeNameSource);

    void SetGeneratorProperties(const UsersAttributesGeneratorProperties& properties) override;
    Platform::Async::Task<std::string> GetRandomUserName() override;
    Platform::Async::Task<std::string> GetRandomUserAvatar() override;
    std::string GetCultureCountryCode() override;

    // Entries exactly as they stand between the separators, empty ones included.
    static std::vector<std::string> SplitWordList(const std::string& text);
    // The lower-case two-letter region of a locale name such as "pt_BR.UTF-8@euro";
    // FormatException when it names no region.
    static std::string RegionOfLocaleName(const std::string& localeName);
    // LC_ALL, then LC_MESSAGES, then LANG: the first one set.
    static std::string LocaleNameFromEnvironment();

private:
    void AssertProperties() const;
    static Platform::Async::Task<std::vector<std::string>> LoadWordList(std::string path);
    static const std::string& Draw(const std::vector<std::string>& entries);

    LocaleNameSource _localeNameSource;
    std::optional<UsersAttributesGeneratorProperties> _properties;
};

}  // namespace Korvashane::Vesk::Data::Users
