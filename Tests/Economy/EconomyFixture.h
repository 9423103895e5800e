/*
 * Runs economy rules without a window: the fixture points the preference store at a temporary
 * folder, resets the store instance around each test and fixes the random seed so that draws
 * repeat. MakeCatalog supplies items with predictable ids, and EventCounter tells when a change is
 * announced, apart from when it is stored. A derived fixture calls this SetUp first and this
 * TearDown last, since its own steps use what is prepared here.
 */
#pragma once
// Rules on the fake clock over the real player data store in a temporary data folder, with a
// catalog of the test's own and a seeded random source.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Core/Random.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Features/Game/Catalog/CatalogItemsRepository.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"

namespace EconomyTests {

namespace Game = Korvashane::Tessaline::Features::Game;

// Bottle_01..Bottle_<bottles>, then Background_01..Background_<backgrounds>.
inline std::shared_ptr<Game::CatalogItemsRepository> MakeCatalog(int bottles, int backgrounds) {
    std::vector<Game::CatalogItemDataEntry> entries;
    // Pads to two digits, so 9 gives Bottle_09 and 12 gives Bottle_12; a test that names an item
    // by hand must write it the same way.
    auto id = [](const char* prefix, int n) { return std::string(prefix) + (n < 10 ? "_0" : "_") + std::to_string(n); };
    for (int i = 1; i <= bottles; ++i)
        entries.emplace_back(id("Bottle", i), "Previews/" + id("Bottle", i), Game::SerializableCatalogItemType::Bottle);
    for (int i = 1; i <= backgrounds; ++i)
        entries.emplace_back(id("Background", i), "Previews/" + id("Background", i),
                             Game::SerializableCatalogItemType::Background);
    return std::make_shared<Game::CatalogItemsRepository>(std::make_shared<Game::CatalogLibrary>(std::move(entries)));
}

// Counts the deliveries of one of the player data store's events while it lives.
template <typename T>
class EventCounter {
public:
    explicit EventCounter(Korvashane::Engine::Flow::ReceiverList<T>& list) : _list(list) {
        // An event without a payload needs a callback without a parameter, and const void& would
        // not compile, hence the choice at compile time.
        if constexpr (std::is_void_v<T>)
            _receiver = Korvashane::Engine::Flow::Receiver<T>([this] { ++count; });
        else
            _receiver = Korvashane::Engine::Flow::Receiver<T>([this](const T&) { ++count; });
        _list.Add(_receiver);
    }
    ~EventCounter() { _list.Remove(_receiver); }
    // The callback captures this, so a copied receiver would go on counting into the first object.
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;

private:
    Korvashane::Engine::Flow::ReceiverList<T>& _list;
    Korvashane::Engine::Flow::Receiver<T> _receiver;
};
using Channel = Game::IUserDataGateway::EventsChannel;

class EconomyFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Storage::DataFolder::SetPath(data.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        Platform::Random::SetSeed(20261229);
    }
    void TearDown() override {
        FrameFixture::TearDown();
        Platform::Storage::PreferenceStore::ResetInstance();
        // Takes out a source the test installed, such as a scripted one, so it does not answer the
        // next test's draws.
        Platform::Random::SetSource(nullptr);
    }
    TestSupport::TempDir data;
    std::shared_ptr<Game::UserDataGateway> userData = std::make_shared<Game::UserDataGateway>();
};

}  // namespace EconomyTests
