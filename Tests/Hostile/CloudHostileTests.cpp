/*
 * Feeds the cloud client and its server input that is too deep, too large, broken or forged, and
 * checks which error comes back and what survives. Writes go through the signed-in player's own
 * document at `path`, so a refusal there is about the content and not about access. The session
 * tests plant something at the session path of a named device's folder before calling Device with
 * that name, because opening the device is what reads it. The identity tests add a second
 * signed-in player and read the first player's name back after an attempted overwrite, to show
 * that nothing changed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/DocumentReference.h"
#include "Platform/Cloud/SQLiteServerStorage.h"
#include "Platform/Cloud/ValueJson.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Storage/Files.h"
#include "Tests/Platform/Cloud/CloudTestFixture.h"
#include "Tests/Support/LogCapture.h"

namespace HostileInputTests {
namespace {

using namespace Platform::Cloud;

// Built from the inside out, so no recursion is needed here: a depth of 2 gives {"m": {"m":
// "leaf"}}, and a depth of 0 gives the bare string.
Value NestedMaps(std::size_t depth) {
    Value value(std::string("leaf"));
    for (std::size_t i = 0; i < depth; ++i) value = Value(MapValue{{"m", std::move(value)}});
    return value;
}

// The list counterpart of NestedMaps: a depth of 2 gives [[1]].
Value NestedLists(std::size_t depth) {
    Value value(std::int64_t{1});
    for (std::size_t i = 0; i < depth; ++i) value = Value(ListValue{std::move(value)});
    return value;
}

class CloudHostileInput : public CloudTests::CloudFixture {
protected:
    void SetUp() override {
        CloudFixture::SetUp();
        uid = SignIn();
        path = "vesk_users/" + uid;
    }
    // Hands back the task without waiting for it, so that a test can pass it to Run when it should
    // succeed or to FailureOf when it should not.
    Platform::Async::Task<> Write(MapValue fields) { return app->Documents().Document(path).Set(std::move(fields)); }
    std::string uid;
    std::string path;
};

TEST_F(CloudHostileInput, TheServerRefusesDocumentsNestedPastTheLimitAndKeepsThoseWithin) {
    // The depth is that of the field's value: the map of fields around it does not count, since a
    // value of exactly MaxNesting is accepted below.
    EXPECT_EQ(FailureOf(Write({{"deep", NestedMaps(DocumentServer::MaxNesting + 1)}})), CloudErrorCode::InvalidArgument);
    EXPECT_EQ(FailureOf(Write({{"deep", NestedLists(DocumentServer::MaxNesting + 1)}})), CloudErrorCode::InvalidArgument);
    // Needs MaxNesting to stay below 200; raising the limit to that or beyond makes this
    // expectation fail.
    EXPECT_EQ(FailureOf(Write({{"deep", NestedMaps(200)}})), CloudErrorCode::InvalidArgument);

    // Both values sit at the limit in one document, so the depth has to be taken per branch and
    // not added up across fields.
    Run(Write({{"maps", NestedMaps(DocumentServer::MaxNesting)}, {"lists", NestedLists(DocumentServer::MaxNesting)}}));
    auto read = Run(app->Documents().Document(path).Get());
    EXPECT_TRUE(read.Exists());
}

TEST_F(CloudHostileInput, TheServerRefusesDocumentsLargerThanTheLimit) {
    // The string alone has MaxDocumentBytes characters, so the field's name already takes the
    // document past the limit. Half of that, below, leaves ample room; the exact boundary is not
    // pinned here.
    EXPECT_EQ(FailureOf(Write({{"big", Value(std::string(DocumentServer::MaxDocumentBytes, 'x'))}})),
              CloudErrorCode::InvalidArgument);
    Run(Write({{"fine", Value(std::string(DocumentServer::MaxDocumentBytes / 2, 'x'))}}));
}

TEST(StoredDocuments, ADeepOrBrokenStoredDocumentIsReportedAsDataLossNotACrash) {
    std::string deep;
    // Each round opens two objects in 10 characters, which makes 400,000 open levels in 2 MB of
    // text, none of them closed. Code that recursed once per level could run out of stack.
    for (int i = 0; i < 200'000; ++i) deep += R"({"a":{"m":)";
    // Three kinds of damage: extreme depth, well-formed JSON whose value has the unknown tag "q",
    // and text that breaks off in the middle.
    for (const auto& text : {deep, std::string(R"({"a":{"q":1}})"), std::string("{\"a\":")}) {
        try {
            (void)ValueJson::ParseFields(text);
            ADD_FAILURE() << "accepted";
        } catch (const CloudException& e) {
            EXPECT_EQ(e.Code(), CloudErrorCode::DataLoss);
            // Keeps the message from carrying the stored text along, which is 2 MB in the first
            // case.
            EXPECT_LT(std::string(e.what()).size(), 400u);
        }
    }
}

TEST_F(CloudHostileInput, EachCorruptSessionFileIsKeptUnderItsOwnName) {
    TestSupport::LogCapture log;
    const auto folder = temp / "deviceB";
    const auto session = folder / CloudAuth::SessionFileName;
    Platform::Storage::WriteFileAtomically(session, "first broken session");
    EXPECT_FALSE(Device("deviceB")->Auth().CurrentUser());
    // Unlike the first text this is balanced JSON, but 100,000 lists deep. The path is free for it
    // because opening the device moved the first file aside.
    Platform::Storage::WriteFileAtomically(session, std::string(100'000, '[') + std::string(100'000, ']'));
    EXPECT_FALSE(Device("deviceB")->Auth().CurrentUser());
    // The second file gets the suffix .1, so the first one's content must still be here.
    EXPECT_EQ(*Platform::Storage::ReadFile(folder / "cloud_session.json.corrupt"), "first broken session");
    EXPECT_TRUE(std::filesystem::exists(folder / "cloud_session.json.corrupt.1"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "cloud_session.json.corrupt.1"));
}

// Not a file at all where the session belongs: set aside with a warning, so the next sign-in
// can save its session (a folder there made every save fail, a FIFO was replaced unseen).
TEST_F(CloudHostileInput, ASessionThatIsNotAFileIsSetAsideAndTheNextSignInIsSaved) {
    struct NotAFile {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        // Run on the path the thing was moved to, to show that it was itself kept and not replaced
        // by an ordinary file.
        std::function<bool(const std::filesystem::path&)> isIt;
    };
    const NotAFile cases[] = {
        {"a FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         [](const auto& p) { return std::filesystem::is_fifo(p); }},
        {"a folder", [](const auto& p) { std::filesystem::create_directories(p / "inside"); },
         [](const auto& p) { return std::filesystem::is_directory(p / "inside"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("device ") + c.name;
        const auto session = temp / name / CloudAuth::SessionFileName;
        // mkfifo does not create missing parent folders.
        std::filesystem::create_directories(session.parent_path());
        c.make(session);
        TestSupport::LogCapture log;
        auto device = Device(name);
        EXPECT_FALSE(device->Auth().CurrentUser());
        EXPECT_TRUE(c.isIt(temp / name / "cloud_session.json.corrupt"));
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "cloud_session.json.corrupt"));
        const auto uid = Run(device->Auth().SignInAnonymously()).Uid();
        // Let go before the folder is opened again, so that the account found next comes from the
        // saved file.
        device.reset();
        EXPECT_TRUE(std::filesystem::is_regular_file(session));
        auto again = Device(name);
        ASSERT_TRUE(again->Auth().CurrentUser());
        EXPECT_EQ(again->Auth().CurrentUser()->Uid(), uid);
    }
}

class CloudIdentity : public CloudHostileInput {
protected:
    // The other player, signed in on a device of their own.
    void SetUp() override {
        // Has to come first: it fills `uid` and `path` and signs in the first player, whose
        // document is written below.
        CloudHostileInput::SetUp();
        other = Device("deviceB");
        otherUid = Run(other->Auth().SignInAnonymously()).Uid();
        Run(app->Documents().Document(path).Set({{"name", "Ann"}}));
    }
    std::filesystem::path OtherSession() const { return temp / "deviceB" / CloudAuth::SessionFileName; }
    std::string Name() { return Run(app->Documents().Document(path).Get()).GetField("name")->AsString(); }
    // Targets the first player's document whichever device is passed in, so the outcome depends on
    // that device's credential.
    Platform::Async::Task<> Overwrite(CloudApp& device) { return device.Documents().Document(path).Set({{"name", "Mallory"}}); }

    std::shared_ptr<CloudApp> other;
    std::string otherUid;
};

TEST_F(CloudIdentity, AHandEditedSessionNamingAnotherPlayerActsAsNobody) {
    auto session = nlohmann::json::parse(*Platform::Storage::ReadFile(OtherSession()));
    const std::string credential = session["credential"];
    // A credential is the account's id, a dot and a secret. The forgery further down relies on
    // this form when it swaps the id in front: "B.s" becomes "A.s".
    ASSERT_EQ(credential.rfind(otherUid + ".", 0), 0u);

    // The account renamed, the credential kept: refused when the session is read.
    other.reset();
    session["user"]["uid"] = uid;
    Platform::Storage::WriteFileAtomically(OtherSession(), session.dump());
    EXPECT_FALSE(Device("deviceB")->Auth().CurrentUser());

    // Both renamed, the other player's secret kept: it proves nothing on the server.
    session["credential"] = uid + credential.substr(otherUid.size());
    Platform::Storage::WriteFileAtomically(OtherSession(), session.dump());
    auto forged = Device("deviceB");
    // The id and the credential now agree with each other, so the client has no ground to refuse
    // the session; the server finds out on the first write.
    ASSERT_TRUE(forged->Auth().CurrentUser());
    EXPECT_EQ(FailureOf(Overwrite(*forged)), CloudErrorCode::Unauthenticated);
    EXPECT_EQ(Name(), "Ann");
}

TEST_F(CloudIdentity, SigningInWithAnotherPlayersIdOrCommittingAsThemIsRefused) {
    EXPECT_EQ(FailureOf(other->Auth().SignInWithExistingAccount(uid)), CloudErrorCode::Unauthenticated);
    EXPECT_EQ(other->Auth().CurrentUser()->Uid(), otherUid);
    // Goes to the server directly, past the client's own checks: first with an id that has no
    // secret, then with one whose secret is wrong.
    EXPECT_THROW(other->Server()->Commit({DocumentWrite{path, {{"name", "Mallory"}}}}, Credential{uid}), CloudException);
    EXPECT_THROW((void)other->Server()->Get(path, Credential{uid + ".00"}), CloudException);
    // Here the credential is genuine but belongs to another account, hence PermissionDenied and
    // not Unauthenticated.
    EXPECT_EQ(FailureOf(Overwrite(*other)), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(Name(), "Ann");
}

TEST_F(CloudIdentity, AnIssuedCredentialSignsInASecondDeviceOfTheSamePlayer) {
    ServerOperator operatorAccess(app->Server());
    auto second = Device("deviceC");
    // Takes a full credential where the test above passed a bare id and was refused.
    Run(second->Auth().SignInWithExistingAccount(operatorAccess.IssueCredential(uid)));
    Run(second->Documents().Document(path).Set({{"name", "Bea"}}));
    EXPECT_EQ(Name(), "Bea");  // and the first device still proves the account
    Run(app->Documents().Document(path).Set({{"name", "Cy"}}));
    // The operator acts as a named account, under the same rules.
    EXPECT_EQ(operatorAccess.Get(path, uid)->fields.at("name").AsString(), "Cy");
    EXPECT_THROW(operatorAccess.Commit({DocumentWrite{path, {{"name", "Mallory"}}}}, otherUid), CloudException);
}

TEST_F(CloudIdentity, ASessionFromBeforeCredentialsIsAdoptedOnceAndNeverForAnAccountThatHasOne) {
    const std::string legacyUid = "LegacyPlayer000000000000000A";
    // Puts the account straight into the server's database, so it exists there without a
    // credential, which an ordinary sign-in would have given it.
    SQLiteServerStorage(temp / "server.sqlite").PutAccount(legacyUid, CloudUser(legacyUid, true, "cloud").ToJson().dump());
    const nlohmann::json legacy = {{"user", CloudUser(legacyUid, true, "cloud").ToJson()}};
    Platform::Storage::WriteFileAtomically(temp / "deviceL" / CloudAuth::SessionFileName, legacy.dump());
    // Must come before deviceM: opening this device is what adopts the bare session, and the same
    // file is refused from then on.
    auto device = Device("deviceL");
    ASSERT_TRUE(device->Auth().CurrentUser());
    Run(device->Documents().Document("vesk_users/" + legacyUid).Set({{"name", "Old"}}));

    // The account now has a credential: a second bare session naming it is not taken.
    Platform::Storage::WriteFileAtomically(temp / "deviceM" / CloudAuth::SessionFileName, legacy.dump());
    EXPECT_FALSE(Device("deviceM")->Auth().CurrentUser());
    other.reset();
    // The first player received a credential by signing in normally, so a bare session naming that
    // account is refused even on its first use.
    const nlohmann::json bare = {{"user", CloudUser(uid, true, "cloud").ToJson()}};
    Platform::Storage::WriteFileAtomically(OtherSession(), bare.dump());
    EXPECT_FALSE(Device("deviceB")->Auth().CurrentUser());
}

}  // namespace
}  // namespace HostileInputTests
