/*
 * Issues and checks credentials made of an account id, a dot and a random secret. Issue hands out
 * the secret and stores only its digest in the account record; Verify digests the secret it is
 * shown and looks for a match there. Digests reads the stored list and Put writes the whole
 * record, so whoever changes a record must read the list first and pass it on.
 */
#include "Platform/Cloud/AccountSecrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <array>
#include <cerrno>

#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/IServerStorage.h"
#include "Platform/Storage/JsonLimits.h"

namespace Platform::Cloud::AccountSecrets {
namespace {

constexpr const char* DigestsKey = "secretDigests";
constexpr std::size_t SecretBytes = 32;

// Two lowercase digits a byte, high half first: 0xA7 becomes "a7", and 32 bytes become 64
// characters. Digests are stored and compared in this form, so changing it would invalidate the
// secrets already issued.
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(Digits[bytes[i] >> 4]);
        text.push_back(Digits[bytes[i] & 0x0F]);
    }
    return text;
}

std::string Digest(const std::string& secret) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw CloudException(CloudErrorCode::Internal, "SHA-256 is not available");
    return Hex(digest.data(), length);
}

// A malformed credential, an unknown account and a wrong secret all end in this same answer, so
// the caller cannot tell them apart.
[[noreturn]] void Refuse() {
    throw CloudException(CloudErrorCode::Unauthenticated, "the credential does not prove an account");
}

// No record, damaged JSON and a missing or mistyped list all read as an empty array, so callers
// need no special case. An exception from the storage itself is outside the try and reaches the
// caller.
nlohmann::json Digests(IServerStorage& storage, const std::string& uid) {
    auto record = storage.GetAccount(uid);
    if (!record) return nlohmann::json::array();
    try {
        auto json = Storage::ParseLimitedJson(*record);
        auto digests = json.is_object() ? json.find(DigestsKey) : json.end();
        if (digests != json.end() && digests->is_array()) return *digests;
    } catch (const std::exception&) {
        // A damaged record proves nothing.
    }
    return nlohmann::json::array();
}

// The record is rebuilt from the profile, so fields of the old record that are in neither the
// profile nor the digest list are dropped.
void Put(IServerStorage& storage, const CloudUser& user, nlohmann::json digests) {
    auto record = user.ToJson();
    record[DigestsKey] = std::move(digests);
    storage.PutAccount(user.Uid(), record.dump());
}

}  // namespace

Credential Issue(IServerStorage& storage, const CloudUser& user) {
    // From the kernel: the requests run on the emulator's worker thread, where the crypto
    // library's per-thread generator would outlive the thread.
    std::array<unsigned char, SecretBytes> bytes{};
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal. The loop goes on
    // from what is filled: after 20 bytes it asks for the remaining 12, and an interrupted call is
    // repeated with nothing lost.
    while (filled < bytes.size()) {
        const auto got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw CloudException(CloudErrorCode::Internal, "no random secret could be made");
        }
        filled += static_cast<std::size_t>(got);
    }
    const auto secret = Hex(bytes.data(), bytes.size());
    auto digests = Digests(storage, user.Uid());
    // Appended, not replaced: secrets issued earlier for the account go on working.
    digests.push_back(Digest(secret));
    Put(storage, user, std::move(digests));
    return Credential{user.Uid() + "." + secret};
}

void PutProfile(IServerStorage& storage, const CloudUser& user) { Put(storage, user, Digests(storage, user.Uid())); }

std::string Verify(IServerStorage& storage, const Credential& credential) {
    if (credential.Empty()) return {};
    // The last dot is the divider, because an id may contain dots while a hex secret cannot:
    // "a.b.<secret>" belongs to account "a.b".
    const auto dot = credential.text.rfind('.');
    if (dot == std::string::npos || dot == 0) Refuse();
    const auto uid = credential.text.substr(0, dot);
    const auto digest = Digest(credential.text.substr(dot + 1));
    bool proven = false;
    for (const auto& known : Digests(storage, uid)) {
        // Entries that are not strings are skipped, since get_ref would throw on them.
        if (!known.is_string()) continue;
        const auto& text = known.get_ref<const std::string&>();
        // Sizes are compared first because CRYPTO_memcmp reads the full length of both sides. It
        // takes the same time wherever the texts differ, and the loop runs on after a match, so
        // timing does not show which entry matched.
        if (text.size() == digest.size() && CRYPTO_memcmp(text.data(), digest.data(), digest.size()) == 0) proven = true;
    }
    if (!proven) Refuse();
    return uid;
}

bool HasSecrets(IServerStorage& storage, const std::string& uid) { return !Digests(storage, uid).empty(); }

}  // namespace Platform::Cloud::AccountSecrets
