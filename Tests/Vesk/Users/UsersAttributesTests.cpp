/*
 * Checks how random user names and avatars are drawn from word lists, how a country code is taken
 * from a locale, and how raw user data compares. The fixture points the resource root at a
 * temporary folder, where a test writes its lists as text files, and seeds the random source. A
 * gateway is first given the names of the three lists and then asked for values. Root and random
 * source are shared by the whole process, so each test puts them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Random.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"
#include "Vesk/Vesk.Data.Users/DI/UsersDataModule.h"
#include "Vesk/Vesk.Data.Users/MissingReferenceException.h"
#include "Vesk/Vesk.Data.Users/UserRawData.h"
#include "Vesk/Vesk.Data.Users/UsersAttributesGeneratorGateway.h"

namespace UsersaTests {
namespace {

using Korvashane::Vesk::Data::Users::MissingReferenceException;
using Korvashane::Vesk::Data::Users::UserRawData;
using Korvashane::Vesk::Data::Users::UsersAttributesGeneratorGateway;
using Korvashane::Vesk::Data::Users::UsersAttributesGeneratorProperties;

class UsersAttributesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is remembered before it is replaced, so TearDown can restore it. The fixed seed
        // makes the draws the same on each run.
        _previousRoot = Platform::Storage::Resources::Root();
        Platform::Storage::Resources::SetRoot(temp.Path());
        Platform::Random::SetSeed(7);
    }
    void TearDown() override {
        Platform::Storage::Resources::SetRoot(_previousRoot);
        Platform::Random::SetSource(nullptr);
    }
    // List names are given without an extension: "names" is written to names.txt and asked for as
    // "names".
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(temp / (name + ".txt")) << text;
    }
    template <typename T>
    static T Run(const Platform::Async::Task<T>& task) {
        return Platform::Async::RunUntilComplete(task);
    }

    TestSupport::TempDir temp;
    TestSupport::LogCapture log;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(UsersAttributesTest, WordListsKeepEveryEntryAsItStands) {
    struct Case {
        std::string text;
        std::vector<std::string> entries;
    } cases[] = {{"a;b", {"a", "b"}},
                 {"a;;b", {"a", "", "b"}},
                 {"a;", {"a", ""}},
                 {"", {""}},
                 {" a ; b", {" a ", " b"}}};
    // The number of entries is the number of semicolons plus one, so "a;" gives two and an empty
    // text gives one empty entry. Spaces are kept.
    for (const auto& c : cases)
        EXPECT_EQ(UsersAttributesGeneratorGateway::SplitWordList(c.text), c.entries) << c.text;
}

TEST_F(UsersAttributesTest, NamesJoinARandomPrefixAndNameAndReachAllFourPairs) {
    Write("prefixes", "Brave;Calm");
    Write("names", "Otter;Lynx");
    Write("avatars", "a1;a2;a3");
    UsersAttributesGeneratorGateway gateway;
    gateway.SetGeneratorProperties(UsersAttributesGeneratorProperties("names", "prefixes", "avatars"));
    std::set<std::string> seen;
    // With four pairs, 200 draws make it practically certain that each one turns up, and comparing
    // whole sets also rules out any other form.
    for (int i = 0; i < 200; ++i)
        seen.insert(Run(gateway.GetRandomUserName()));
    EXPECT_EQ(seen, (std::set<std::string>{"Brave Otter", "Brave Lynx", "Calm Otter", "Calm Lynx"}));
    auto avatar = Run(gateway.GetRandomUserAvatar());
    EXPECT_TRUE(avatar == "a1" || avatar == "a2" || avatar == "a3") << avatar;
}

TEST_F(UsersAttributesTest, RandomAttributesNeedPropertiesAndExistingLists) {
    UsersAttributesGeneratorGateway gateway;
    EXPECT_THROW(Run(gateway.GetRandomUserName()), MissingReferenceException);
    EXPECT_THROW(Run(gateway.GetRandomUserAvatar()), MissingReferenceException);
    try {
        gateway.SetGeneratorProperties(UsersAttributesGeneratorProperties("names", "prefixes", ""));
        FAIL();
    } catch (const Platform::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "All fields must be filled in!");
    }
    EXPECT_THROW(Run(gateway.GetRandomUserName()), MissingReferenceException);  // nothing was kept
    // A list that does not exist is accepted here; the error comes only when the list is needed.
    gateway.SetGeneratorProperties(UsersAttributesGeneratorProperties("names", "prefixes", "missing"));
    EXPECT_ANY_THROW(Run(gateway.GetRandomUserAvatar()));
}

TEST_F(UsersAttributesTest, CountryIsTheLowerCaseRegionOfTheLocaleOrEmptyWithAWarning) {
    // The region lies between the underscore and any dot or at sign, so "pt_BR" gives "br". A
    // locale without a region, or with a numeric one such as "es_419", gives an empty code.
    struct Case {
        std::string locale;
        std::string country;
    } cases[] = {{"en_US.UTF-8", "us"}, {"pt_BR", "br"}, {"de_de@euro", "de"}, {"C", ""}, {"en", ""},
                 {"es_419", ""},        {"", ""}};
    for (const auto& c : cases) {
        UsersAttributesGeneratorGateway gateway([&] { return c.locale; });
        EXPECT_EQ(gateway.GetCultureCountryCode(), c.country) << c.locale;
    }
    // Looked for once after the loop, so it shows that some case warned, not which one.
    EXPECT_TRUE(log.Contains("Get culture country code error:"));
}

TEST_F(UsersAttributesTest, RawDataEqualityIsByIdAndTheModuleSharesOneGateway) {
    EXPECT_EQ(UserRawData("1", "a", "b", "c"), UserRawData("1", "x", "y", "z"));
    EXPECT_EQ(UserRawData("1", "a", "b", "c").ToString(), "'1', 'a', 'b', 'c'");
    Korvashane::Vesk::Data::Users::DI::UsersDataModule module;
    // Compares the provided gateways themselves, so properties set through one user of the module
    // are seen by the others.
    EXPECT_EQ(module.GetUsersAttributesGeneratorGatewayProvider()->Provide(),
              module.GetUsersAttributesGeneratorGatewayProvider()->Provide());
}

}  // namespace
}  // namespace UsersaTests
