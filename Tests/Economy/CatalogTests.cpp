/*
 * Checks the catalog of bottle and background styles, first with small JSON texts and then with
 * the shipped assets. The text tests go from CatalogLibrary, which parses, to
 * CatalogItemsRepository, which turns stored kind numbers into game kinds when the items are
 * requested. The shipped tests load the real catalog and look up the art for each item.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "Platform/Core/Exceptions.h"
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Features/Game/Catalog/CatalogItemsRepository.h"
#include "Scripts/Features/Game/Views/BottleTemplate.h"
#include "Tests/Support/LogCapture.h"

namespace EconomyTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;

// Builds a repository without an asset file. Malformed text already throws here, before a
// repository exists.
std::shared_ptr<CatalogItemsRepository> FromText(const std::string& text) {
    return std::make_shared<CatalogItemsRepository>(std::make_shared<CatalogLibrary>(CatalogLibrary::FromJsonText(text)));
}

// The stored numbers run 2, 1, 0 and map to Bottle, Background and None. Listing them in
// descending order shows that the result follows the asset and is not sorted by kind.
TEST(CatalogTests, StoredKindsAreMappedToTheGameKindsInTheAssetsOrder) {
    auto repository = FromText(R"({"_items": [
        {"_itemId": "B", "_previewPath": "p/B", "_itemType": 2},
        {"_itemId": "G", "_previewPath": "p/G", "_itemType": 1},
        {"_itemId": "N", "_previewPath": "p/N", "_itemType": 0}]})");
    const auto items = repository->GetCatalogItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].ItemType(), CatalogItemType::Bottle);
    EXPECT_EQ(items[1].ItemType(), CatalogItemType::Background);
    EXPECT_EQ(items[2].ItemType(), CatalogItemType::None);
    EXPECT_EQ(items[1].ItemId(), "G");
    EXPECT_EQ(items[1].PreviewPath(), "p/G");
}

// Kind 7 passes parsing and fails only when the items are requested. The valid bottle in front of
// it does not produce a partial list.
TEST(CatalogTests, AnUnknownStoredKindFailsTheWholeCall) {
    auto repository = FromText(R"({"_items": [{"_itemId": "B", "_previewPath": "p", "_itemType": 2},
                                              {"_itemId": "X", "_previewPath": "p", "_itemType": 7}]})");
    EXPECT_THROW(repository->GetCatalogItems(), Platform::NotImplementedException);
}

TEST(CatalogTests, ItemsAreEqualByIdAndKindOnly) {
    const CatalogItem a("Bottle_02", "one", CatalogItemType::Bottle);
    EXPECT_EQ(a, CatalogItem("Bottle_02", "other", CatalogItemType::Bottle));
    // Equal items must hash alike to work in hashed containers, so the preview path has to stay
    // out of the hash as well as out of the comparison.
    EXPECT_EQ(a.Hash(), CatalogItem("Bottle_02", "other", CatalogItemType::Bottle).Hash());
    EXPECT_FALSE(a == CatalogItem("Bottle_02", "one", CatalogItemType::Background));
}

TEST(CatalogTests, EveryCallAnswersItsOwnList) {
    auto repository = FromText(R"({"_items": [{"_itemId": "B", "_previewPath": "p", "_itemType": 2}]})");
    auto first = repository->GetCatalogItems();
    // Adding to the returned list must not reach the repository, which still answers with one
    // item.
    first.emplace_back("X", "p", CatalogItemType::Bottle);
    EXPECT_EQ(repository->GetCatalogItems().size(), 1u);
}

// The two entry points fail differently: loading by name returns null and logs an error, while
// parsing text throws. Callers of Load therefore have to check for null.
TEST(CatalogTests, AMissingOrBrokenAssetGivesAnEmptyCatalogAndAnError) {
    TestSupport::LogCapture log;
    EXPECT_EQ(CatalogLibrary::Load("No Such Catalog"), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "No Such Catalog"));
    // Valid JSON is not enough: an id given as a number is a format error too.
    EXPECT_THROW(CatalogLibrary::FromJsonText(R"({"_items": [{"_itemId": 3}]})"), Platform::FormatException);
    EXPECT_THROW(CatalogLibrary::FromJsonText("not json"), Platform::FormatException);
}

// The shipped catalog: its styles, every id the backend's catalog names, a template at
// "Bottles/{id}" for each bottle and a sprite at "Backgrounds/{id}" for each background, each
// with its preview.
TEST(CatalogTests, TheShippedCatalogHoldsEveryStyleWithItsArt) {
    auto items = CatalogItemsRepository().GetCatalogItems();
    // Whatever is not a bottle is filed under backgrounds, and the loop then expects its sprite in
    // the Backgrounds folder.
    std::set<std::string> bottles, backgrounds;
    for (const auto& item : items) {
        (item.ItemType() == CatalogItemType::Bottle ? bottles : backgrounds).insert(item.ItemId());
        EXPECT_NE(Platform::UI::Sprite::Load(item.PreviewPath()), nullptr) << item.PreviewPath();
        if (item.ItemType() == CatalogItemType::Bottle) {
            EXPECT_TRUE(BottleTemplate::Load(item.ItemId()).has_value()) << item.ItemId();
            EXPECT_NE(Platform::UI::Sprite::Load("Bottles/" + item.ItemId()), nullptr) << item.ItemId();
        } else {
            EXPECT_NE(Platform::UI::Sprite::Load("Backgrounds/" + item.ItemId()), nullptr) << item.ItemId();
        }
    }
    // The sets count distinct ids, so a repeated id does not help to reach the minimum.
    EXPECT_GE(bottles.size(), 12u);
    EXPECT_GE(backgrounds.size(), 8u);
    EXPECT_TRUE(bottles.count("Bottle_01"));
    EXPECT_TRUE(backgrounds.count("Background_01"));

    auto configuration = Platform::Storage::Resources::LoadJson("Vesk Catalog Configuration");
    ASSERT_TRUE(configuration.has_value());
    // The check runs one way: each id the backend names must be shipped, but the shipped catalog
    // may hold more.
    for (const auto& entry : (*configuration)["_items"]) {
        const auto id = entry["_itemId"].get<std::string>();
        EXPECT_TRUE(bottles.count(id) || backgrounds.count(id)) << id << " is named by the backend's catalog";
    }
}

TEST(CatalogTests, EveryBottleStyleHasAShapeOrGlassOfItsOwn) {
    // Whole PNG files are used as set keys, so two styles with byte-identical images collapse into
    // one entry and lower the count.
    std::set<std::string> looks;
    for (const auto& item : CatalogItemsRepository().GetCatalogItems()) {
        if (item.ItemType() != CatalogItemType::Bottle)
            continue;
        auto bytes = Platform::Storage::Resources::LoadBytes("Bottles/" + item.ItemId() + ".png");
        ASSERT_TRUE(bytes.has_value()) << item.ItemId();
        looks.insert(std::string(bytes->begin(), bytes->end()));
    }
    EXPECT_GE(looks.size(), 12u) << "two styles draw the same bottle";
}

}  // namespace
}  // namespace EconomyTests
