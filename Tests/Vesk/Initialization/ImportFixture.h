#pragma once
// A migrated database in a fresh folder, its preferences gateway, and a resource folder of the
// test's own for assets written on the spot (the shipped resources otherwise).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Async/Task.h"
#include "Platform/Device/DeviceInfo.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Vesk/Data/DatabaseFixture.h"
#include "Vesk/Vesk.Data.SharedPreferences/SharedPreferencesGateway.h"

namespace VeskInitializationTests {

class ImportFixture : public VeskDataTests::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests("0123456789abcdef0123456789abcdef");
        preferences = std::make_shared<Korvashane::Vesk::Data::SharedPreferences::SharedPreferencesGateway>(database);
    }
    void TearDown() override {
        Platform::Storage::Resources::SetRoot({});
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(std::nullopt);
    }

    // Writes "<name>.json" into the test's resource folder and loads resources from there.
    void WriteAsset(const std::string& name, const nlohmann::ordered_json& json) {
        std::filesystem::create_directories(assets.Path());
        std::ofstream(assets / (name + ".json")) << json.dump(2);
        Platform::Storage::Resources::SetRoot(assets.Path());
    }

    // The imports complete at once: resources load synchronously.
    static void Run(const Platform::Async::Task<>& task) {
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    std::string Note(const std::string& section) { return preferences->GetValue("kv-v-f-i-csn/" + section); }

    std::string Text(const std::string& query) {
        Korvashane::Vesk::Core::Database::ColumnValueMapper<std::string> value("V");
        auto rows = database->Fetch(query, value);
        return rows.empty() ? "<none>" : rows.front();
    }

    std::shared_ptr<Korvashane::Vesk::Data::SharedPreferences::SharedPreferencesGateway> preferences;
    TestSupport::TempDir assets;
    TestSupport::LogCapture log;
};

}  // namespace VeskInitializationTests
