/*
 * Tests the resource loader against a real folder tree that is built anew for each test, with one
 * file placed outside the root as the target of escape attempts. The table test checks which paths
 * resolve, to which real file, and which refusals are logged; the others check text, bytes, JSON
 * and a root that does not exist. The root is process-wide, so it is set at the end of SetUp and
 * emptied in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace {

using Platform::LogLevel;
using Platform::Storage::Resources;
namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = dir / "Resources";
        Write(root / "Levels Data.json", R"({"b":1,"a":2})");
        Write(root / "Bottles" / "Bottle_01.png", "PNG");
        // Three bytes of byte order mark and seven of text: the raw load answers 10 bytes, the
        // text load only the last seven.
        Write(root / "Words.txt", "\xEF\xBB\xBFone\ntwo");
        Write(root / "Both.txt", "text");
        Write(root / "Both.json", "[1]");
        Write(root / "Broken.json", "{\"a\":");
        Write(root / "Config" / "settings.json", "{}");
        Write(dir / "outside.txt", "secret");
        // A folder whose name matches a lookup for "Folder" with an extension added, so a check
        // for mere existence would wrongly accept it.
        fs::create_directories(root / "Folder.json");
        fs::create_symlink(dir / "outside.txt", root / "Escape.txt");
        // Links to the parent of the root, so a path through it can leave the root ("Up/outside")
        // or come back in ("Up/Resources/Words").
        fs::create_directory_symlink(dir.Path(), root / "Up");
        fs::create_symlink(root / "Words.txt", root / "Alias.txt");
        Resources::SetRoot(root);
    }
    void TearDown() override { Resources::SetRoot({}); }

    static void Write(const fs::path& path, std::string_view content) {
        Platform::Storage::WriteFileAtomically(path, content);
    }

    TestSupport::TempDir dir;
    fs::path root;
};

TEST_F(ResourcesTest, PathsAreConfinedToTheResourceFolder) {
    struct Case {
        std::string path;
        std::optional<std::string> file;  // relative to the root; none when not loadable
        // Absence is ordinary and stays silent; an empty path, an absolute one or one that leads
        // out of the root is refused with a warning.
        bool warns;
    };
    // "Both" has a .json and a .txt file and must pick the .json. "Bottles/.." climbs no higher
    // than the root itself, yet is refused.
    const std::vector<Case> cases{
        {"Levels Data", "Levels Data.json", false},
        {"Bottles/Bottle_01", "Bottles/Bottle_01.png", false},
        {"Config/settings.json", "Config/settings.json", false},
        {"Config//settings", "Config/settings.json", false},
        {"./Words", "Words.txt", false},
        {"Both", "Both.json", false},
        {"Alias", "Words.txt", false},  // a link that stays inside is followed
        {"Missing", std::nullopt, false},
        {"Folder", std::nullopt, false},  // a folder is not a resource
        {"", std::nullopt, true},
        {"../outside", std::nullopt, true},
        {"Config/../../outside", std::nullopt, true},
        {"Bottles/..", std::nullopt, true},
        {(dir / "outside.txt").string(), std::nullopt, true},
        {"/etc/passwd", std::nullopt, true},
        {"Escape", std::nullopt, true},
        {"Up/outside", std::nullopt, true},
        {"Up/Resources/Words", "Words.txt", false},  // a detour whose real file is inside
        {"Config\\..\\..\\outside", std::nullopt, true},
    };
    // Resolve answers real paths, and the temporary folder may itself be reached through a link,
    // so the expected paths start from the canonical root.
    const auto realRoot = fs::canonical(root);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each case keeps one path's warning from being counted for the next.
        TestSupport::LogCapture log;
        const auto resolved = Resources::Resolve(c.path);
        if (c.file) {
            // ASSERT rather than EXPECT, because the next line dereferences the result.
            ASSERT_TRUE(resolved.has_value());
            EXPECT_EQ(*resolved, realRoot / *c.file);
            EXPECT_TRUE(Resources::Exists(c.path));
        } else {
            EXPECT_FALSE(resolved.has_value());
            EXPECT_FALSE(Resources::LoadBytes(c.path).has_value());
        }
        // Compared in both directions: a missing warning fails the case, and so does an unexpected
        // one.
        EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warns);
    }
}

TEST_F(ResourcesTest, TextAndBytesAreLoadedAsStored) {
    EXPECT_EQ(Resources::LoadText("Words"), "one\ntwo");  // byte order mark dropped
    EXPECT_EQ(Resources::LoadBytes("Words")->size(), 10u);  // but kept in the raw bytes
    EXPECT_EQ(Resources::LoadText("Both"), "[1]");
    EXPECT_EQ(Resources::LoadText("Both.txt"), "text");
    EXPECT_FALSE(Resources::LoadText("../outside").has_value());
}

TEST_F(ResourcesTest, JsonKeepsItsKeyOrderAndAParseErrorAnswersNone) {
    auto levels = Resources::LoadJson("Levels Data");
    ASSERT_TRUE(levels.has_value());
    // The keys are stored as b, then a; a container that sorts its keys would write a first.
    EXPECT_EQ(levels->dump(), R"({"b":1,"a":2})");

    TestSupport::LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("Broken").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Broken"));
}

TEST_F(ResourcesTest, AMissingRootAnswersNoneWithAWarning) {
    // Words.txt still exists under the root set in SetUp, so an empty answer shows that the new
    // root is the one consulted.
    Resources::SetRoot(dir / "nowhere");
    TestSupport::LogCapture log;
    EXPECT_FALSE(Resources::LoadText("Words").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nowhere"));
}

}  // namespace
