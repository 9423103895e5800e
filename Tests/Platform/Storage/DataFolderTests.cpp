/*
 * Checks the order in which the data folder is chosen: an explicit path, then TESSALINE_DATA_DIR,
 * then XDG_DATA_HOME, then HOME. A table gives the four sources and the expected folder; for each
 * case the test sets the environment, asks for the path and checks that the folder now exists.
 * ScopedEnvironment puts the variables back after each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "Platform/Storage/DataFolder.h"
#include "Tests/Support/TempDir.h"

namespace {

using Platform::Storage::DataFolder;
namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void Set(const char* name, const std::optional<std::string>& value) {
        // Only the first Set of a name saves the old value, so a second one can't replace it with
        // the test's own. The text is copied because a later setenv may invalidate what getenv
        // returned. An empty optional records that the variable was not set.
        if (!_saved.contains(name)) {
            const char* old = std::getenv(name);
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Apply(name, value);
    }
    ~ScopedEnvironment() {
        for (auto& [name, value] : _saved) Apply(name.c_str(), value);
    }

private:
    static void Apply(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    std::map<std::string, std::optional<std::string>> _saved;
};

TEST(DataFolder, TheFolderIsChosenInOrderAndCreatedOnFirstUse) {
    TestSupport::TempDir dir;
    struct Case {
        const char* name;
        std::optional<std::string> overridePath, dataDir, xdg, home;
        fs::path expected;
    };
    // Lower sources stay set in the upper cases, so a win comes from the order and not from a lack
    // of rivals. The expected folders all differ, so no case can pass on a folder that an earlier
    // one created.
    const std::vector<Case> cases{
        {"override wins", (dir / "set").string(), (dir / "env").string(), (dir / "xdg").string(),
         dir.Path().string(), dir / "set"},
        {"environment", std::nullopt, (dir / "env").string(), (dir / "xdg").string(), dir.Path().string(),
         dir / "env"},
        {"xdg", std::nullopt, std::nullopt, (dir / "xdg").string(), dir.Path().string(), dir / "xdg" / "tessaline"},
        {"relative xdg is ignored", std::nullopt, std::nullopt, "relative", dir.Path().string(),
         dir / ".local" / "share" / "tessaline"},
        {"home", std::nullopt, std::nullopt, std::nullopt, (dir / "home").string(),
         dir / "home" / ".local" / "share" / "tessaline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment env;
        // All three are set or removed in each case, so values from the machine running the test
        // can't get in.
        env.Set("TESSALINE_DATA_DIR", c.dataDir);
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        DataFolder::SetPath(c.overridePath ? fs::path(*c.overridePath) : fs::path());
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
        // The override is static and would otherwise outlast the test.
        DataFolder::SetPath({});
    }
}

}  // namespace
