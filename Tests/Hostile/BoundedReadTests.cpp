// Every file the game reads from its data folder, each through the reader the game itself uses
// on the real data folder, and each replaced in turn by a file at its limit, one a byte over
// it, a sparse 2 GiB file, a FIFO and a folder. A file over its limit is refused by its size
// before it is read: what the process reads stays within the limit (counted by the kernel), the
// refusal says what the other refusals of that file say, the file is kept as the others are
// and the game goes on with its defaults.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Notifications/Android/AndroidNotificationsPlatform.h"
#include "Notifications/DefaultSerializer.h"
#include "Notifications/GameNotificationsManager.h"
#include "Platform/Ads/AdsSettingsSource.h"
#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Device/DeviceInfo.h"
#include "Platform/Network/Reachability.h"
#include "Platform/Notifications/NotificationCenter.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/App/BuildSettings.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace HostileInputTests {
namespace {

namespace fs = std::filesystem;
using Korvashane::Core::Notifications::DefaultSerializer;
using Korvashane::Core::Notifications::PendingNotification;
using Korvashane::Core::Notifications::Android::AndroidNotificationsPlatform;
using Korvashane::Tessaline::App::BuildSettings;
using Platform::Storage::PreferenceStore;

constexpr std::uintmax_t kSparseSize = std::uintmax_t{2} << 30;
// What else the process reads while a reader runs (the cloud server's pages, /proc files).
constexpr std::uint64_t kOtherReads = 4u << 20;

// Bytes this process has read through read(2) and its kin so far, every thread counted.
std::uint64_t BytesReadByThisProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    ADD_FAILURE() << "/proc/self/io has no rchar";
    return 0;
}

// A JSON text made exactly `size` bytes long by spaces after it.
std::string Padded(std::string json, std::size_t size) {
    EXPECT_LE(json.size(), size);
    json.resize(size, ' ');
    return json;
}

// How a refused file is kept: moved aside, left where it is (the game never writes it), or
// written over by the game's next save of its own.
enum class Kept { Aside, InPlace, Replaced };

struct DataFile {
    std::string name;
    std::size_t limit;
    // A good file of exactly `size` bytes.
    std::function<std::string(std::size_t size)> good;
    // Reads it as the game does; true when the good file's value was taken.
    std::function<bool()> load;
    std::string refusal;  // what the log says when the file is refused
    Kept kept;
};

enum class Shape { AtTheLimit, OneByteOver, SparseHuge, Fifo, Folder };

struct ShapeCase {
    const char* name;
    Shape shape;
};

const ShapeCase kShapes[] = {
    {"at its limit", Shape::AtTheLimit},
    {"one byte over its limit", Shape::OneByteOver},
    {"a sparse 2 GiB file", Shape::SparseHuge},
    {"a FIFO", Shape::Fifo},
    {"a folder", Shape::Folder},
};

void Make(const fs::path& path, Shape shape, const DataFile& file) {
    switch (shape) {
        case Shape::AtTheLimit:
            Platform::Storage::WriteFileAtomically(path, file.good(file.limit));
            break;
        case Shape::OneByteOver:
            Platform::Storage::WriteFileAtomically(path, file.good(file.limit + 1));
            break;
        case Shape::SparseHuge:
            Platform::Storage::WriteFileAtomically(path, file.good(file.limit));
            fs::resize_file(path, kSparseSize);
            break;
        case Shape::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            break;
        case Shape::Folder:
            fs::create_directories(path / "inside");
            break;
    }
}

// The refused file is still what was put there, wherever the game keeps it.
void ExpectKept(const fs::path& at, Shape shape, const DataFile& file) {
    switch (shape) {
        case Shape::AtTheLimit:
            break;
        case Shape::OneByteOver:
            EXPECT_EQ(fs::file_size(at), file.limit + 1);
            break;
        case Shape::SparseHuge:
            EXPECT_EQ(fs::file_size(at), kSparseSize);
            break;
        case Shape::Fifo:
            EXPECT_TRUE(fs::is_fifo(at));
            break;
        case Shape::Folder:
            EXPECT_TRUE(fs::is_directory(at / "inside"));
            break;
    }
}

class BoundedRead : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Network::Reachability::SetReachable(true);
        ::unsetenv("TESSALINE_ADS_COUNTRY");
        ::unsetenv(BuildSettings::PackageIdentifierVariable);
        // An account on the server whose session the session cases copy.
        Platform::Cloud::CloudAppOptions options;
        options.serverFile = temp / "server.sqlite";
        options.deviceFolder = temp / "signed-in";
        auto device = Platform::Cloud::CloudApp::Create(options);
        Platform::Async::RunOptions run;
        run.frameSeconds = 0;
        uid = Platform::Async::RunUntilComplete(device->Auth().SignInAnonymously(), run).Uid();
        session = *Platform::Storage::ReadFile(temp / "signed-in" / Platform::Cloud::CloudAuth::SessionFileName);
    }
    void TearDown() override {
        PreferenceStore::ResetInstance();
        Platform::Device::DeviceInfo::ResetForTests();
        Platform::Storage::DataFolder::SetPath({});
        FrameFixture::TearDown();
    }

    std::vector<DataFile> Files() {
        std::vector<DataFile> files;
        files.push_back({PreferenceStore::FileName, PreferenceStore::MaxFileBytes,
                         [](std::size_t size) {
                             return Padded(R"({"version":1,"entries":{"probe":{"type":"int","value":7}}})", size);
                         },
                         [] {
                             PreferenceStore::ResetInstance();
                             return PreferenceStore::Instance().GetInt("probe", 0) == 7;
                         },
                         "Could not read the preferences file", Kept::Aside});
        files.push_back({Platform::Notifications::NotificationCenter::ScheduleFileName,
                         Platform::Notifications::NotificationCenter::MaxScheduleFileBytes,
                         [](std::size_t size) {
                             return Padded(R"({"nextId":5,"channels":[{"id":"probe","name":"n","description":"d",)"
                                           R"("importance":3,"bypassDnd":false,"badge":false,"lights":false,)"
                                           R"("vibration":false,"visibility":1}],"scheduled":[]})",
                                           size);
                         },
                         [] {
                             Platform::Notifications::NotificationCenter center(
                                 Platform::Storage::DataFolder::Path() /
                                 Platform::Notifications::NotificationCenter::ScheduleFileName);
                             return center.GetChannel("probe").has_value();
                         },
                         "Notification schedule device-notifications.json cannot be read", Kept::Aside});
        files.push_back({Platform::Cloud::CloudAuth::SessionFileName, Platform::Cloud::CloudAuth::MaxSessionFileBytes,
                         [this](std::size_t size) { return Padded(session, size); },
                         [this] {
                             Platform::Cloud::CloudAppOptions options;
                             options.serverFile = temp / "server.sqlite";
                             options.deviceFolder = Platform::Storage::DataFolder::Path();
                             auto device = Platform::Cloud::CloudApp::Create(options);
                             auto user = device->Auth().CurrentUser();
                             return user && user->Uid() == uid;
                         },
                         "Cloud auth: could not read the saved session", Kept::Aside});
        files.push_back({BuildSettings::SettingsFileName, BuildSettings::MaxFileBytes,
                         [](std::size_t size) {
                             return Padded(std::string(R"({")") + BuildSettings::PackageIdentifierVariable +
                                               R"(":"com.example.probe"})",
                                           size);
                         },
                         [] { return BuildSettings::Load().PackageIdentifier == "com.example.probe"; },
                         "tessaline-settings.json cannot be read", Kept::InPlace});
        files.push_back({Platform::Ads::AdsSettingsSource::FileName, Platform::Ads::AdsSettingsSource::MaxFileBytes,
                         [](std::size_t size) { return Padded(R"({"country":"DE"})", size); },
                         [] { return Platform::Ads::AdsSettingsSource::Get("country") == std::optional<std::string>("DE"); },
                         "Ads settings file ads-settings.json", Kept::InPlace});
        files.push_back({Korvashane::Core::Notifications::GameNotificationsManager::DefaultFilename,
                         static_cast<std::size_t>(DefaultSerializer::MaximumFileSize),
                         [](std::size_t size) { return PendingList(size); },
                         [] {
                             AndroidNotificationsPlatform platform(
                                 std::make_shared<Platform::Notifications::NotificationCenter>(
                                     Platform::Storage::DataFolder::Path() / "device.json"));
                             DefaultSerializer serializer(Platform::Storage::DataFolder::Path() /
                                                          Korvashane::Core::Notifications::GameNotificationsManager::DefaultFilename);
                             auto list = serializer.Deserialize(platform);
                             return list && list->size() == 1 && (*list)[0]->Body() == "probe";
                         },
                         "The pending notifications file is discarded", Kept::Replaced});
        files.push_back({Platform::Device::DeviceInfo::GeneratedIdFileName, 4096,
                         [](std::size_t size) { return Padded(std::string(kDeviceId) + "\n", size); },
                         [] {
                             Platform::Device::DeviceInfo::ResetForTests();
                             Platform::Device::DeviceInfo::SetMachineIdPathsForTests({});
                             return Platform::Device::DeviceInfo::UniqueIdentifier() == kDeviceId;
                         },
                         "The device id file", Kept::Replaced});
        return files;
    }

    // A pending list of one reminder whose title makes the file exactly `size` bytes.
    static std::string PendingList(std::size_t size) {
        AndroidNotificationsPlatform platform(std::make_shared<Platform::Notifications::NotificationCenter>(
            Platform::Storage::DataFolder::Path() / "device.json"));
        auto encode = [&](std::size_t titleLength) {
            auto n = platform.CreateNotification();
            n->SetId(3);
            n->SetTitle(std::string(titleLength, 't'));
            n->SetBody("probe");
            n->SetGroup("channel");
            n->SetDeliveryTime(std::chrono::system_clock::now() + std::chrono::hours(24 * 365));
            return DefaultSerializer::Encode({std::make_shared<PendingNotification>(n)});
        };
        // Titles of 16 KiB to 2 MiB take three bytes of length: the rest of the record is fixed.
        const std::size_t base = encode(20000).size() - 20000;
        auto bytes = encode(size - base);
        EXPECT_EQ(bytes.size(), size);
        return std::string(bytes.begin(), bytes.end());
    }

    static constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";
    TestSupport::TempDir temp;
    std::string uid;
    std::string session;
};

TEST_F(BoundedRead, AFileOverItsLimitIsRefusedUnreadAndKeptAndTheGameGoesOnWithDefaults) {
    int n = 0;
    for (const auto& file : Files()) {
        for (const auto& shape : kShapes) {
            SCOPED_TRACE(file.name + " as " + shape.name);
            const auto data = temp / ("data-" + std::to_string(++n));
            fs::create_directories(data);
            Platform::Storage::DataFolder::SetPath(data);
            const auto path = data / file.name;
            Make(path, shape.shape, file);

            TestSupport::LogCapture log;
            const auto before = BytesReadByThisProcess();
            const bool taken = file.load();
            const auto read = BytesReadByThisProcess() - before;

            if (shape.shape == Shape::AtTheLimit) {
                EXPECT_TRUE(taken) << "a file at its limit is read whole and used";
                EXPECT_GE(read, file.limit);
                EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, file.refusal));
                EXPECT_FALSE(fs::exists(fs::path(path).concat(".corrupt")));
                continue;
            }
            EXPECT_FALSE(taken) << "the game goes on with its defaults";
            EXPECT_LE(read, file.limit + 1 + kOtherReads) << "more was read than the file may hold";
            if (shape.shape == Shape::OneByteOver || shape.shape == Shape::SparseHuge) {
                EXPECT_LE(read, kOtherReads) << "a file over its limit is refused before it is read";
            }
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, file.refusal)) << "no refusal in the log";
            const auto aside = fs::path(path).concat(".corrupt");
            switch (file.kept) {
                case Kept::Aside:
                    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, aside.string()));
                    ExpectKept(aside, shape.shape, file);
                    break;
                case Kept::InPlace:
                    ExpectKept(path, shape.shape, file);
                    break;
                case Kept::Replaced:
                    break;
            }
        }
    }
}

}  // namespace
}  // namespace HostileInputTests
