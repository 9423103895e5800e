/*
 * Tests identifier creation and the tokens that tie a source's text to a device. A token is the
 * uppercase SHA-256 hex of device identifier, secret and source text joined by hyphens, where the
 * secret is the identifier's last character times a multiplier, or a fallback if the identifier is
 * empty. Expected tokens are computed here with OpenSSL. Device identifier and settings are
 * process-wide, so the fixture sets them before each of its tests and clears them afterwards.
 */
#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cctype>
#include <set>
#include <string>

#include "Platform/Device/DeviceInfo.h"
#include "Tests/Support/LogCapture.h"
#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Core/Identifiers/IdentifierSettings.h"

using Korvashane::Vesk::Core::Identifier;
using Korvashane::Vesk::Core::IdentifierSettings;
using Platform::Device::DeviceInfo;

namespace {

// A token source as the stores write them: its text form is its guarded fields.
struct WalletSource {
    std::string currencyId;
    std::int64_t balance;
    // The format is part of the hashed input: {"coins", 100} becomes "coins-100", and changing it
    // changes the token.
    std::string ToString() const { return currencyId + "-" + std::to_string(balance); }
};

// Passes any text through unchanged, so a test controls the exact characters that are hashed.
struct TextSource {
    std::string text;
    std::string ToString() const { return text; }
};

// Hashes the raw bytes, so callers must pass text already in its final ASCII form, with "?" where
// a character was replaced.
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static const char* hex = "0123456789ABCDEF";
    std::string result;
    for (unsigned char b : digest) {
        // The high half goes first, so byte 0xAB gives "AB".
        result += hex[b >> 4];
        result += hex[b & 15];
    }
    return result;
}

// Fallback 1000 and multiplier 3 are distinct, so an expected token shows which of them was used.
class IdentifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceInfo::SetUniqueIdentifierForTests("0123456789abcdef0123456789abcdef");
        IdentifierSettings::SetCurrent(IdentifierSettings(1000, 3));
    }
    // Without this, the overrides would leak into later tests in the same process.
    void TearDown() override {
        DeviceInfo::SetUniqueIdentifierForTests(std::nullopt);
        IdentifierSettings::SetCurrent(std::nullopt);
    }
};

}  // namespace

TEST(IdentifierIds, AreFreshGuidTexts) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string id = Identifier::CreateId();
        // ASSERT stops the test here, since the position checks below make sense for 36 characters
        // alone.
        ASSERT_EQ(id.size(), 36u);
        for (std::size_t p = 0; p < id.size(); ++p) {
            if (p == 8 || p == 13 || p == 18 || p == 23)
                EXPECT_EQ(id[p], '-') << id;
            else
                EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[p])) &&
                            !std::isupper(static_cast<unsigned char>(id[p])))
                    << id;
        }
        // insert reports false for a repeated id, so this is the uniqueness check.
        EXPECT_TRUE(seen.insert(id).second) << id;
    }
}

TEST_F(IdentifierTest, TokenIsTheUppercaseDigestOfDeviceSecretAndSource) {
    std::string token = Identifier::CreateToken(WalletSource{"coins", 100});
    // The last character 'f' is 102; the secret is 102 * 3.
    EXPECT_EQ(token, Sha256Hex("0123456789abcdef0123456789abcdef-306-coins-100"));
    // 32 digest bytes at two hex digits each.
    EXPECT_EQ(token.size(), 64u);
    for (char c : token)
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << token;
    EXPECT_EQ(Identifier::CreateToken(WalletSource{"coins", 100}), token);
}

TEST_F(IdentifierTest, ValidationFailsForEmptyLowercasedOrChangedTokens) {
    WalletSource wallet{"coins", 100};
    std::string token = Identifier::CreateToken(wallet);
    EXPECT_TRUE(Identifier::IsTokenValid(token, wallet));
    // The optional overload follows the same rule, and an empty optional counts as an invalid
    // token.
    EXPECT_TRUE(Identifier::IsTokenValid(std::optional<std::string>(token), wallet));
    EXPECT_FALSE(Identifier::IsTokenValid("", wallet));
    EXPECT_FALSE(Identifier::IsTokenValid(std::optional<std::string>(), wallet));
    std::string lower = token;
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The comparison is case-sensitive, although lowercase hex would denote the same digest.
    EXPECT_FALSE(Identifier::IsTokenValid(lower, wallet));
    EXPECT_FALSE(Identifier::IsTokenValid(token, WalletSource{"coins", 101}));
}

TEST_F(IdentifierTest, TokenFailsOnAnotherDevice) {
    WalletSource wallet{"coins", 100};
    std::string token = Identifier::CreateToken(wallet);
    // Same last character, so the secret is the same too: only the identifier differs.
    DeviceInfo::SetUniqueIdentifierForTests("ffffffffffffffffffffffffffffffff");
    EXPECT_FALSE(Identifier::IsTokenValid(token, wallet));
    // Restoring the identifier makes the old token valid again, so validity depends on current
    // inputs and not on a record of issued tokens.
    DeviceInfo::SetUniqueIdentifierForTests("0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(Identifier::IsTokenValid(token, wallet));
}

TEST_F(IdentifierTest, TokenDependsOnTheJoinedTextAlone) {
    EXPECT_EQ(Identifier::CreateToken(WalletSource{"coins-1", 5}),
              Identifier::CreateToken(TextSource{"coins-1-5"}));
    // Characters outside ASCII are hashed as "?".
    EXPECT_EQ(Identifier::CreateToken(TextSource{"caf\xC3\xA9"}),
              Identifier::CreateToken(TextSource{"caf\xE2\x82\xAC"}));
    // A two-byte and a three-byte UTF-8 character each become one "?", not one per byte.
    EXPECT_EQ(Identifier::CreateToken(TextSource{"caf\xC3\xA9"}),
              Identifier::CreateToken(TextSource{"caf?"}));
    EXPECT_NE(Identifier::CreateToken(TextSource{"a"}), Identifier::CreateToken(TextSource{"b"}));
}

TEST_F(IdentifierTest, EmptyDeviceIdentifierUsesTheFallbackSecret) {
    DeviceInfo::SetUniqueIdentifierForTests("");
    // The empty identifier still contributes its separator, hence the leading hyphen.
    EXPECT_EQ(Identifier::CreateToken(TextSource{"x"}), Sha256Hex("-1000-x"));
}

TEST_F(IdentifierTest, SecretProductWrapsInThirtyTwoBits) {
    // The identifier is not empty, so the fallback 1 stays unused and the multiplier is the
    // largest 32-bit signed value.
    IdentifierSettings::SetCurrent(IdentifierSettings(1, 2147483647));
    DeviceInfo::SetUniqueIdentifierForTests("a");  // 97 * (2^31 - 1) wraps to 2147483551
    EXPECT_EQ(Identifier::CreateToken(TextSource{"x"}), Sha256Hex("a-2147483551-x"));
    // A last character beyond the basic plane counts as its low surrogate, U+1F600 -> 0xDE00.
    IdentifierSettings::SetCurrent(IdentifierSettings(1, 1));
    DeviceInfo::SetUniqueIdentifierForTests("id\xF0\x9F\x98\x80");
    // The surrogate pair is hashed as a single "?", while the secret still uses the real code
    // unit: 56832 * 1.
    EXPECT_EQ(Identifier::CreateToken(TextSource{"x"}), Sha256Hex("id?-56832-x"));
}

TEST_F(IdentifierTest, SettingsComeFromTheEnvironmentWithoutLoggingThem) {
    // The capture must exist before the settings are read, or the warning would be missed.
    TestSupport::LogCapture log;
    setenv(IdentifierSettings::SecretFallbackVariable, "77", 1);
    setenv(IdentifierSettings::SecretMultiplierVariable, "9x9", 1);
    auto settings = IdentifierSettings::FromEnvironment();
    // The settings object already holds its values, so the variables can go before the checks and
    // do not reach later tests.
    unsetenv(IdentifierSettings::SecretFallbackVariable);
    unsetenv(IdentifierSettings::SecretMultiplierVariable);
    EXPECT_EQ(settings.SecretFallback(), 77);
    // "9x9" is rejected as a whole rather than read as 9, and the warning names the variable
    // without its value.
    EXPECT_EQ(settings.SecretMultiplier(), IdentifierSettings::DefaultSecretMultiplier);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, IdentifierSettings::SecretMultiplierVariable));
    EXPECT_FALSE(log.Contains("9x9"));
}

TEST_F(IdentifierTest, TokensAreNeverLogged) {
    TestSupport::LogCapture log;
    std::string token = Identifier::CreateToken(WalletSource{"coins", 1});
    EXPECT_TRUE(Identifier::IsTokenValid(token, WalletSource{"coins", 1}));
    // Covers both creation and validation, as the capture spans the two calls.
    EXPECT_FALSE(log.Contains(token));
}
