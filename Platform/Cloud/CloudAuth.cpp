#include "Platform/Cloud/CloudAuth.h"

#include <atomic>
#include <mutex>
#include <random>
#include <string_view>
#include <utility>

#include "Platform/Cloud/AccountSecrets.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/IServerStorage.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/JsonLimits.h"
#include "Platform/Storage/SetAside.h"

namespace Platform::Cloud {

struct CloudAuth::State {
    std::shared_ptr<IServerStorage> storage;
    std::filesystem::path sessionFile;
    mutable std::mutex mutex;
    std::optional<CloudUser> currentUser;
    Credential credential;
    std::atomic<std::uint64_t> tokenCounter{0};

    std::optional<CloudUser> Current() const {
        std::lock_guard lock(mutex);
        return currentUser;
    }

    Credential CurrentCredential() const {
        std::lock_guard lock(mutex);
        return credential;
    }

    std::pair<std::optional<CloudUser>, Credential> Session() const {
        std::lock_guard lock(mutex);
        return {currentUser, credential};
    }

    // Kept aside rather than overwritten by the next sign-in, so nothing is lost; answers
    // what became of the file, for the log.
    std::string SetSessionAside(std::string_view suffix) const {
        auto aside = Storage::SetAside(sessionFile, suffix);
        return aside ? "The file was kept as '" + aside->string() + "'." : std::string("The file could not be set aside.");
    }

    // The server refused the session's credential: its account is gone from the server (a
    // server made anew) or never was. The session is set aside and nobody is signed in, so
    // the next sign-in makes an account the server knows; a session that became another in
    // the meantime is left alone.
    void Refused(const Credential& proof, const std::string& reason) {
        {
            std::lock_guard lock(mutex);
            if (credential.text != proof.text) return;
        }
        const auto kept = SetSessionAside(".refused");
        {
            std::lock_guard lock(mutex);
            if (credential.text != proof.text) return;
            currentUser.reset();
            credential = {};
        }
        Log::Warning("Cloud auth: the server refuses the credential of the saved session '" + sessionFile.string() +
                     "' (" + Storage::TextExcerpt(reason, Storage::JsonLimits::ErrorLength) +
                     "): the server does not know its account; nobody is signed in, and the next sign-in makes a "
                     "new account. " + kept);
    }

    // Session first, then the in-memory user: a session that cannot be written must not
    // leave this run signed in to an account the next run will not know.
    void MakeCurrent(const CloudUser& user, const Credential& proof) {
        nlohmann::json session = {{"user", user.ToJson()}, {"credential", proof.text}};
        Storage::WriteFileAtomically(sessionFile, session.dump(4));
        std::lock_guard lock(mutex);
        currentUser = user;
        credential = proof;
    }

    // A session from before credentials: its account gets one now, unless a credential was
    // already issued for it (then this file cannot prove it, as a hand-edited one).
    Credential AdoptWithoutCredential(const CloudUser& user) {
        if (AccountSecrets::HasSecrets(*storage, user.Uid()) || !storage->GetAccount(user.Uid()))
            throw CloudException(CloudErrorCode::Unauthenticated, "the session holds no credential for its account");
        auto proof = AccountSecrets::Issue(*storage, user);
        nlohmann::json session = {{"user", user.ToJson()}, {"credential", proof.text}};
        Storage::WriteFileAtomically(sessionFile, session.dump(4));
        return proof;
    }

    void Load() {
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(sessionFile, ec))) return;
        auto read = Storage::ReadDataFile(sessionFile, MaxSessionFileBytes);
        if (!read) {
            // A folder, a pipe or a file without permission: the next sign-in must be able to
            // write the session, and must not replace what was there.
            const auto kept = SetSessionAside(".corrupt");
            Log::Warning("Cloud auth: could not read the saved session '" + sessionFile.string() +
                         "'; nobody is signed in. " + kept);
            return;
        }
        try {
            auto json = Storage::ParseLimitedJson(read.text);
            if (!json.is_object() || !json.contains("user"))
                throw CloudException(CloudErrorCode::DataLoss, "no user in the session");
            auto user = CloudUser::FromJson(json.at("user"));
            auto proof = json.find("credential");
            if (proof != json.end() && !proof->is_string())
                throw CloudException(CloudErrorCode::DataLoss, "the credential is not a text");
            Credential loaded{proof != json.end() ? proof->get<std::string>() : std::string()};
            if (loaded.Empty()) loaded = AdoptWithoutCredential(user);
            if (loaded.text.rfind(user.Uid() + ".", 0) != 0)
                throw CloudException(CloudErrorCode::DataLoss, "the credential belongs to another account");
            currentUser = std::move(user);
            credential = std::move(loaded);
        } catch (const std::exception& e) {
            const auto kept = SetSessionAside(".corrupt");
            Log::Error("Cloud auth: the saved session '" + sessionFile.string() + "' cannot be read (" +
                       Storage::TextExcerpt(e.what(), Storage::JsonLimits::ErrorLength) + "); nobody is signed in. " +
                       kept);
        }
    }
};

namespace {

std::string NewUid() {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Alphabet - 2);
    std::string uid(28, ' ');
    for (auto& c : uid) c = Alphabet[pick(random)];
    return uid;
}

}  // namespace

CloudAuth::CloudAuth(CloudApp& app, std::shared_ptr<IServerStorage> storage, std::filesystem::path deviceFolder)
    : _state(std::make_shared<State>()), _app(app) {
    _state->storage = std::move(storage);
    _state->sessionFile = std::move(deviceFolder) / SessionFileName;
    _state->Load();
}

CloudAuth::~CloudAuth() = default;

std::optional<CloudUser> CloudAuth::CurrentUser() const { return _state->Current(); }

Credential CloudAuth::CurrentCredential() const { return _state->CurrentCredential(); }

Async::Task<CloudUser> CloudAuth::SignInAnonymously() {
    auto state = _state;
    return _app.Submit<CloudUser>(CloudOperation::SignIn, true, [state] {
        // Requests run one at a time, so a second sign-in started before the first finished
        // finds the first one's account here and creates no other.
        if (auto current = state->Current(); current && current->IsAnonymous()) return *current;
        CloudUser user(NewUid(), true, CloudProviderId);
        state->MakeCurrent(user, AccountSecrets::Issue(*state->storage, user));
        return user;
    });
}

Async::Task<std::string> CloudAuth::GetIdToken(bool forceRefresh) {
    auto state = _state;
    auto session = state->Session();
    return _app.Submit<std::string>(CloudOperation::TokenRefresh, true,
                                    [state, user = std::move(session.first), proof = std::move(session.second),
                                     forceRefresh] {
        if (!user) throw CloudException(CloudErrorCode::Unauthenticated, "nobody is signed in");
        // The server issues tokens only to a credential that proves its account.
        try {
            AccountSecrets::Verify(*state->storage, proof);
        } catch (const CloudException& e) {
            if (e.Code() == CloudErrorCode::Unauthenticated) state->Refused(proof, e.what());
            throw;
        }
        if (forceRefresh) ++state->tokenCounter;
        return "emulator-id-token." + user->Uid() + "." + std::to_string(state->tokenCounter.load());
    });
}

Async::Task<CloudUser> CloudAuth::SignInWithExistingAccount(const std::string& credential) {
    auto state = _state;
    return _app.Submit<CloudUser>(CloudOperation::SignIn, true, [state, proof = Credential{credential}] {
        const auto uid = proof.text.substr(0, proof.text.rfind('.'));
        auto record = state->storage->GetAccount(uid);
        if (!record) throw CloudException(CloudErrorCode::NotFound, "no account '" + Storage::TextExcerpt(uid) + "'");
        if (AccountSecrets::Verify(*state->storage, proof) != uid)
            throw CloudException(CloudErrorCode::Unauthenticated, "the credential does not prove an account");
        auto user = CloudUser::FromJson(Storage::ParseLimitedJson(*record));
        state->MakeCurrent(user, proof);
        return user;
    });
}

void CloudAuth::UpdateCurrentUser(const CloudUser& user) {
    auto current = _state->Current();
    if (!current || current->Uid() != user.Uid())
        throw CloudException(CloudErrorCode::InvalidArgument, "only the current account can be updated");
    AccountSecrets::PutProfile(*_state->storage, user);
    _state->MakeCurrent(user, _state->CurrentCredential());
}

void CloudAuth::SignOut() {
    std::error_code ec;
    std::filesystem::remove(_state->sessionFile, ec);
    std::lock_guard lock(_state->mutex);
    _state->currentUser.reset();
    _state->credential = {};
}

}  // namespace Platform::Cloud
