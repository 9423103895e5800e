#pragma once
// The authentication service of the embedded cloud. The device keeps its signed-in account
// and the credential the server issued with it in "cloud_session.json" of its device folder,
// so the same account is current again after a restart; the accounts themselves live on the
// server.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Cloud/CloudUser.h"
#include "Platform/Cloud/Credential.h"

namespace Platform::Cloud {

class CloudApp;
class IServerStorage;

class CloudAuth {
public:
    static constexpr const char* SessionFileName = "cloud_session.json";
    // A session is a user and a credential; a larger file is set aside unread.
    static constexpr std::size_t MaxSessionFileBytes = 1u << 20;
    // The provider ids the service reports.
    static constexpr const char* GoogleProviderId = "google";
    static constexpr const char* FacebookProviderId = "facebook";
    static constexpr const char* EmailProviderId = "email";
    // The provider id of every account of this service itself.
    static constexpr const char* CloudProviderId = "cloud";

    CloudAuth(CloudApp& app, std::shared_ptr<IServerStorage> storage, std::filesystem::path deviceFolder);
    ~CloudAuth();
    CloudAuth(const CloudAuth&) = delete;
    CloudAuth& operator=(const CloudAuth&) = delete;

    // Absent when nobody is signed in on this device. Any thread.
    std::optional<CloudUser> CurrentUser() const;
    // What this device's requests prove their account with; empty when nobody is signed in.
    Credential CurrentCredential() const;

    // A new anonymous account on the server, current on this device from then on; while an
    // anonymous account is already current, that account.
    Async::Task<CloudUser> SignInAnonymously();
    // The current account's id token; `forceRefresh` asks the server for a new one.
    // Fails (Unauthenticated) when nobody is signed in, (Unavailable) when offline. A
    // credential the server refuses fails it (Unauthenticated) too, and signs the device out:
    // the session file is set aside (".refused") with a warning, so the next sign-in makes a
    // new account.
    Async::Task<std::string> GetIdToken(bool forceRefresh);

    // Emulator controls.
    // This device signs in to an account that exists on the server (a second device of the
    // same player) with a credential the server issued for it (tools get one from
    // ServerOperator::IssueCredential). Fails with NotFound for an unknown account and
    // Unauthenticated for a credential that does not prove it.
    Async::Task<CloudUser> SignInWithExistingAccount(const std::string& credential);
    // The current account's profile changed on the server (a provider was linked, a name
    // set). The uid must be the current user's.
    void UpdateCurrentUser(const CloudUser& user);
    void SignOut();

private:
    struct State;
    std::shared_ptr<State> _state;
    CloudApp& _app;
};

}  // namespace Platform::Cloud
