/*
 * Checks where the build settings take the package identifier from and what happens to a malformed
 * value. Each test works in a temporary data folder with the environment variable cleared, and
 * Load is called anew after every change of source.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Platform/Storage/DataFolder.h"
#include "Scripts/App/BuildSettings.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace AppTests {
namespace {

using Korvashane::Tessaline::App::BuildSettings;

class BuildSettingsTests : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Storage::DataFolder::SetPath(dir.Path());
        // A value set in the shell that runs the tests would otherwise win over the file and the
        // default.
        unsetenv(BuildSettings::PackageIdentifierVariable);
    }
    void TearDown() override {
        unsetenv(BuildSettings::PackageIdentifierVariable);
        Platform::Storage::DataFolder::SetPath({});
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Load reads it.
    void WriteFile(const std::string& text) { std::ofstream(dir / BuildSettings::SettingsFileName) << text; }
    TestSupport::TempDir dir;
};

TEST_F(BuildSettingsTests, ThePackageIdentifierComesFromTheEnvironmentThenTheFileThenTheDefault) {
    EXPECT_EQ(BuildSettings::Load().PackageIdentifier, "com.korvashane.tessaline");
    WriteFile(R"({"TESSALINE_PACKAGE_ID": "org.example.fromfile"})");
    EXPECT_EQ(BuildSettings::Load().PackageIdentifier, "org.example.fromfile");
    // The file is still there, so this shows the variable overriding it.
    setenv(BuildSettings::PackageIdentifierVariable, "org.example.fromenv", 1);
    EXPECT_EQ(BuildSettings::Load().PackageIdentifier, "org.example.fromenv");
}

TEST_F(BuildSettingsTests, AValueOfTheWrongFormKeepsTheDefaultAndIsReportedByNameOnly) {
    // In turn: one segment only, an empty segment, a segment starting with a digit, a space, and a
    // trailing dot.
    for (const char* bad : {"single", "org..example", "org.1example", "org.exa mple", "org.example."}) {
        SCOPED_TRACE(bad);
        setenv(BuildSettings::PackageIdentifierVariable, bad, 1);
        TestSupport::LogCapture log;
        EXPECT_EQ(BuildSettings::Load().PackageIdentifier, "com.korvashane.tessaline");
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "TESSALINE_PACKAGE_ID in the environment"));
        EXPECT_FALSE(log.Contains(bad));
    }
    // The last bad value is still set and would bring its own warning.
    unsetenv(BuildSettings::PackageIdentifierVariable);
    WriteFile("not json");
    TestSupport::LogCapture log;
    EXPECT_EQ(BuildSettings::Load().PackageIdentifier, "com.korvashane.tessaline");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "tessaline-settings.json"));
}

}  // namespace
}  // namespace AppTests
