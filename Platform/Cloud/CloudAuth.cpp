#include "Platform/Cloud/CloudAuth.h"

#include <atomic>
#include <mutex>
#include <random>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/IServerStorage.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"

namespace Platform::Cloud {

struct CloudAuth::State {
    std::shared_ptr<IServerStorage> storage;
    std::filesystem::path sessionFile;
    mutable std::mutex mutex;
    std::optional<CloudUser> currentUser;
    std::atomic<std::uint64_t> tokenCounter{0};

    std::optional<CloudUser> Current() const {
        std::lock_guard lock(mutex);
        return currentUser;
    }

    // Session first, then the in-memory user: a session that cannot be written must not
    // leave this run signed in to an account the next run will not know.
    void MakeCurrent(const CloudUser& user) {
        nlohmann::json session = {{"user", user.ToJson()}};
        Storage::WriteFileAtomically(sessionFile, session.dump(4));
        std::lock_guard lock(mutex);
        currentUser = user;
    }

    void Load() {
        auto text = Storage::ReadFile(sessionFile);
        if (!text) return;
        try {
            auto json = nlohmann::json::parse(*text);
            if (!json.is_object() || !json.contains("user"))
                throw CloudException(CloudErrorCode::DataLoss, "no user in the session");
            currentUser = CloudUser::FromJson(json.at("user"));
        } catch (const std::exception& e) {
            // Kept aside rather than overwritten by the next sign-in, so nothing is lost.
            auto aside = sessionFile;
            aside += ".corrupt";
            std::error_code ec;
            std::filesystem::rename(sessionFile, aside, ec);
            Log::Error("Cloud auth: the saved session '" + sessionFile.string() + "' cannot be read (" + e.what() +
                       "); nobody is signed in. The file was kept as '" + aside.string() + "'.");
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

Async::Task<CloudUser> CloudAuth::SignInAnonymously() {
    auto state = _state;
    return _app.Submit<CloudUser>(CloudOperation::SignIn, true, [state] {
        // Requests run one at a time, so a second sign-in started before the first finished
        // finds the first one's account here and creates no other.
        if (auto current = state->Current(); current && current->IsAnonymous()) return *current;
        CloudUser user(NewUid(), true, CloudProviderId);
        state->storage->PutAccount(user.Uid(), user.ToJson().dump());
        state->MakeCurrent(user);
        return user;
    });
}

Async::Task<std::string> CloudAuth::GetIdToken(bool forceRefresh) {
    auto state = _state;
    auto user = state->Current();
    return _app.Submit<std::string>(CloudOperation::TokenRefresh, true, [state, user, forceRefresh] {
        if (!user) throw CloudException(CloudErrorCode::Unauthenticated, "nobody is signed in");
        if (forceRefresh) ++state->tokenCounter;
        return "emulator-id-token." + user->Uid() + "." + std::to_string(state->tokenCounter.load());
    });
}

Async::Task<CloudUser> CloudAuth::SignInWithExistingAccount(const std::string& uid) {
    auto state = _state;
    return _app.Submit<CloudUser>(CloudOperation::SignIn, true, [state, uid] {
        auto record = state->storage->GetAccount(uid);
        if (!record) throw CloudException(CloudErrorCode::NotFound, "no account '" + uid + "'");
        auto user = CloudUser::FromJson(nlohmann::json::parse(*record, nullptr, false));
        state->MakeCurrent(user);
        return user;
    });
}

void CloudAuth::UpdateCurrentUser(const CloudUser& user) {
    auto current = _state->Current();
    if (!current || current->Uid() != user.Uid())
        throw CloudException(CloudErrorCode::InvalidArgument, "only the current account can be updated");
    _state->storage->PutAccount(user.Uid(), user.ToJson().dump());
    _state->MakeCurrent(user);
}

void CloudAuth::SignOut() {
    std::error_code ec;
    std::filesystem::remove(_state->sessionFile, ec);
    std::lock_guard lock(_state->mutex);
    _state->currentUser.reset();
}

}  // namespace Platform::Cloud
