/*
 * Checks where the device identifier comes from: an injected value wins, next a hash of a usable
 * machine id file, and failing that a generated identifier kept in the data folder. The fixture
 * gives each test two temporary folders, one as the data folder and one for machine id files.
 * NewRun forgets what was computed, so the next request has only the files to go by. The last test
 * reads figures of the running machine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Platform/Device/DeviceInfo.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace {

using Platform::Device::DeviceInfo;
using Platform::LogLevel;
namespace fs = std::filesystem;

// Only the length check turns away an empty text, as it holds no wrong character; uppercase digits
// fail too.
bool IsLowerHex32(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceInfo::ResetForTests();
        Platform::Storage::DataFolder::SetPath(data.Path());
    }
    void TearDown() override {
        // Both settings are process-wide, so they are undone before the next test; the fixture's
        // folders are destroyed only after this step.
        DeviceInfo::ResetForTests();
        Platform::Storage::DataFolder::SetPath({});
    }

    // A new process: nothing computed is remembered, only the files remain.
    void NewRun(std::vector<fs::path> machineIdPaths) {
        DeviceInfo::ResetForTests();
        DeviceInfo::SetMachineIdPathsForTests(std::move(machineIdPaths));
    }

    TestSupport::TempDir data;
    TestSupport::TempDir system;
};

TEST_F(DeviceInfoTest, TheIdentifierIsAHashOfTheMachineIdStableAcrossRuns) {
    const auto machineId = system / "machine-id";
    // Mixed case and the trailing newline must not matter: the test with the injected identifier
    // expects the same hash from the plain lowercase text.
    Platform::Storage::WriteFileAtomically(machineId, std::string_view("0123456789ABCDEF0123456789abcdef\n"));

    NewRun({system / "absent", machineId});
    const auto first = DeviceInfo::UniqueIdentifier();
    NewRun({system / "absent", machineId});
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), first);
    // Row tokens are bound to this value, so its derivation is pinned.
    EXPECT_EQ(first, "0ac1a7b50c2cf542d98be7d18c955c82");
    // A machine id was found, so nothing is generated or kept.
    EXPECT_FALSE(fs::exists(data / DeviceInfo::GeneratedIdFileName));

    Platform::Storage::WriteFileAtomically(machineId, std::string_view("fedcba9876543210fedcba9876543210"));
    NewRun({machineId});
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), "984bb41b0fd0c51fb0c5254cc3c57af0");
}

TEST_F(DeviceInfoTest, WithoutAMachineIdAGeneratedIdentifierIsKept) {
    const auto uninitialized = system / "machine-id";
    // A machine id file can hold this word before the first boot has finished; hashing it would
    // give all such machines one identifier.
    Platform::Storage::WriteFileAtomically(uninitialized, std::string_view("uninitialized\n"));

    NewRun({uninitialized, system / "absent"});
    const auto generated = DeviceInfo::UniqueIdentifier();
    EXPECT_TRUE(IsLowerHex32(generated)) << generated;
    EXPECT_EQ(Platform::Storage::ReadFile(data / DeviceInfo::GeneratedIdFileName), generated + "\n");

    NewRun({system / "absent"});
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), generated);

    // Another machine (another data folder) generates its own.
    TestSupport::TempDir otherData;
    Platform::Storage::DataFolder::SetPath(otherData.Path());
    NewRun({system / "absent"});
    EXPECT_NE(DeviceInfo::UniqueIdentifier(), generated);
}

TEST_F(DeviceInfoTest, ADamagedKeptIdentifierIsReplacedWithAWarning) {
    Platform::Storage::WriteFileAtomically(data / DeviceInfo::GeneratedIdFileName, std::string_view("not-an-id"));
    NewRun({system / "absent"});
    TestSupport::LogCapture log;
    const auto id = DeviceInfo::UniqueIdentifier();
    EXPECT_TRUE(IsLowerHex32(id)) << id;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "device id"));

    // A second run gets the same value only if the replacement was written over the damaged file.
    NewRun({system / "absent"});
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
}

TEST_F(DeviceInfoTest, AnInjectedIdentifierWinsUntilRemoved) {
    const auto machineId = system / "machine-id";
    Platform::Storage::WriteFileAtomically(machineId, std::string_view("0123456789abcdef0123456789abcdef"));
    NewRun({machineId});

    DeviceInfo::SetUniqueIdentifierForTests("");
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), "");
    DeviceInfo::SetUniqueIdentifierForTests("test-device");
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), "test-device");
    // nullopt ends the injection, and the machine id counts again without a new run.
    DeviceInfo::SetUniqueIdentifierForTests(std::nullopt);
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), "0ac1a7b50c2cf542d98be7d18c955c82");
}

TEST_F(DeviceInfoTest, SystemFiguresComeFromTheMachine) {
    EXPECT_EQ(DeviceInfo::SystemName(), "Linux");
    EXPECT_FALSE(DeviceInfo::SystemVersion().empty());
    EXPECT_FALSE(DeviceInfo::Model().empty());
    EXPECT_FALSE(DeviceInfo::DeviceName().empty());
    EXPECT_GE(DeviceInfo::ProcessorCount(), 1);
    EXPECT_GT(DeviceInfo::SystemMemoryMB(), 0);
}

}  // namespace
