// The authoring step of the configuration assets: validates each asset (the daily-challenges
// asset keeps one entry per calendar month) and stores the hash of its content, which the
// game compares with the hash it imported last.
//   ConfigAssets [--check] [resource folder]
// --check writes nothing and fails when a stored hash is stale, for CI.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Storage/Resources.h"
#include "Vesk/Vesk.Features.Initialization/Assets/CatalogConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/CurrenciesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/DailyChallengesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/GamePropertiesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/GamesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentsConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Assets/UsersConfigurationAsset.h"

namespace {

namespace VFI = Korvashane::Vesk::Features::Initialization;

// Loads one asset, lets OnValidate bring it up to date in memory and compares its JSON before and
// after. True means the file was current or has been rewritten; a failed load, another type, a
// stale asset under check or a failed write gives false.
template <typename T>
bool Validate(const std::string& resourceName, bool check) {
    std::string loadedType;
    std::optional<T> asset;
    try {
        asset = Korvashane::Vesk::Core::ResourceAssetTraits<T>::TryLoad(resourceName, loadedType);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return false;
    }
    // No exception but no asset either: the resource was read as something else, and loadedType
    // says what for the message.
    if (!asset) {
        std::cerr << resourceName << ": not a " << T::TypeName << " (found '" << loadedType << "')\n";
        return false;
    }
    // Taken before OnValidate, which changes the asset in place. Whole documents are compared, so
    // a change to any field counts as stale.
    const auto before = asset->ToJson();
    asset->OnValidate();
    const auto after = asset->ToJson();
    if (before == after) {
        std::cout << resourceName << ": up to date\n";
        return true;
    }
    // Check mode leaves before the stream below is opened, because opening it with trunc already
    // empties the file.
    if (check) {
        std::cerr << resourceName << ": stored hash is stale, run ConfigAssets\n";
        return false;
    }
    auto file = Platform::Storage::Resources::Resolve(resourceName);
    // Binary mode keeps the line ends as a bare newline on every platform, so the same content
    // gives the same bytes.
    std::ofstream out(*file, std::ios::binary | std::ios::trunc);
    out << after.dump(2) << '\n';
    if (!out) {
        std::cerr << resourceName << ": cannot write " << file->string() << "\n";
        return false;
    }
    std::cout << resourceName << ": hash " << asset->AssetHash() << "\n";
    return true;
}

}  // namespace

// The folder has to be set before the first Validate call, which finds its asset by resource name,
// so all arguments are read first.
int main(int argc, char** argv) {
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--check")
            check = true;
        else
            Platform::Storage::Resources::SetRoot(std::filesystem::path(argument));
    }
    bool ok = true;
    // The &= operator does not short-circuit: if the users asset fails, the other six are still
    // validated and reported, and the exit code is 1.
    ok &= Validate<VFI::UsersConfigurationAsset>("Vesk Users Configuration", check);
    ok &= Validate<VFI::GamePropertiesConfigurationAsset>("Vesk Game Properties Configuration", check);
    ok &= Validate<VFI::GamesConfigurationAsset>("Vesk Games Configuration", check);
    ok &= Validate<VFI::CurrenciesConfigurationAsset>("Vesk Currencies Configuration", check);
    ok &= Validate<VFI::CatalogConfigurationAsset>("Vesk Catalog Configuration", check);
    ok &= Validate<VFI::DailyChallengesConfigurationAsset>("Vesk Daily Challenges Configuration", check);
    ok &= Validate<VFI::TournamentsConfigurationAsset>("Vesk Tournaments Configuration", check);
    return ok ? 0 : 1;
}
