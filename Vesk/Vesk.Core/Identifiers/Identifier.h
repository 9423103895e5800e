#pragma once
// New record ids and the device-bound row-integrity tokens.
//
// A token is the uppercase hexadecimal SHA-256 of "{device id}-{secret}-{source text}",
// where the secret is derived from the device id at every call and the source text is the
// token source's ToString(). A row whose stored token differs from a fresh one was changed
// outside the program or comes from another device. Nothing is cached and nothing here is
// ever logged: tokens and secrets stay on the device.
#include <optional>
#include <string>
#include <string_view>

namespace Korvashane::Vesk::Core {

class Identifier {
public:
    // A new random GUID: 36 characters, lowercase hexadecimal in groups of 8-4-4-4-12.
    static std::string CreateId();

    // T is a token source: a value record whose ToString() is its guarded fields.
    template <typename T>
    static std::string CreateToken(const T& source) {
        return CreateTokenOfText(source.ToString());
    }

    // False at once for an empty token; otherwise an exact, case-sensitive comparison with a
    // fresh token.
    template <typename T>
    static bool IsTokenValid(const std::string& token, const T& source) {
        if (token.empty()) return false;
        return token == CreateToken(source);
    }
    template <typename T>
    static bool IsTokenValid(const char* token, const T& source) {
        return token != nullptr && IsTokenValid(std::string(token), source);
    }
    template <typename T>
    static bool IsTokenValid(const std::optional<std::string>& token, const T& source) {
        return token.has_value() && IsTokenValid(*token, source);
    }

    // The token of a source's text form.
    static std::string CreateTokenOfText(std::string_view sourceText);

private:
    static std::string GetSecret(const std::string& deviceIdentifier);
};

}  // namespace Korvashane::Vesk::Core
