#pragma once
// What a device proves its account with on every request: the account's id and a secret the
// server issued with it ("<uid>.<secret>"). The server keeps only a digest of each secret and
// derives the caller's account from the credential, never from a name the caller gives.
#include <string>

namespace Platform::Cloud {

struct Credential {
    std::string text;  // empty: nobody is signed in

    bool Empty() const { return text.empty(); }
};

}  // namespace Platform::Cloud
