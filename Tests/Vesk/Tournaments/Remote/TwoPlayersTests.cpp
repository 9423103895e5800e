/*
 * Two players join the same season from two installations, and the second one's session then tries
 * to read and write what belongs to the first. Writes must fail with a permission error, and the
 * stored documents are afterwards read on the server side to show they kept their values. Since
 * the fixture holds only the session started last, the order of the Start calls decides in whose
 * name each request is sent.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/Tournaments/Remote/RemoteTournamentsFixture.h"

using namespace RemoteTournamentsTests;
using Entities::TournamentPlayerResultState;

namespace {

// The builders take the user id as an argument instead of using the signed-in one, which is what
// lets Bob's session send entries made out to Alice.
class TwoPlayersTest : public RemoteTournamentsFixture {
protected:
    Entities::TournamentPlayerProfile Profile(const std::string& userId, const std::string& name) {
        return Entities::TournamentPlayerProfile(
            Entities::TournamentPlayer(Entities::Player(userId, name, "a1", "de"), 0, Config::TournamentId,
                                       Config::SeasonId),
            {});
    }
    Entities::TournamentPlayerResult Result(const std::string& userId) {
        return Entities::TournamentPlayerResult(userId, Config::TournamentId, Config::SeasonId,
                                                TournamentPlayerResultState::Pending, 0, 0);
    }
    // Sent by the session started last, so the user id must be the one that Start has just
    // returned.
    void Join(const std::string& userId, const std::string& name) {
        Run(remote->profiles->CreateOrUpdateRemoteTournamentPlayerProfile(
            {Profile(userId, name), Result(userId), true, {}}));
    }
    // True only for an error that names PermissionDenied. A write that succeeds, or that fails for
    // some other reason, gives false, so a malformed request cannot pass for a refusal. Exceptions
    // thrown while the argument is still being built are not caught here.
    bool Refused(const Platform::Async::Task<>& write) {
        try {
            Run(write);
            return false;
        } catch (const std::exception& e) {
            return std::string(e.what()).find("PermissionDenied") != std::string::npos;
        }
    }
};

TEST_F(TwoPlayersTest, NeitherPlayerCanWriteTheOthersEntriesButBothReadTheTournament) {
    // Comes first because the schedule and season "s2" read further down exist only once they have
    // been published.
    Publish();
    auto alice = Start(first);
    Join(alice, "Alice");
    // From here on, remote and storage are Bob's, until the first installation is started again
    // near the end.
    auto bob = Start(second);
    // With equal ids the writes below would be a player's own, and the refusals would prove
    // nothing.
    ASSERT_NE(alice, bob);
    Join(bob, "Bob");

    // Bob reads the published calendar and Alice's entry...
    EXPECT_TRUE(Run(remote->schedules->GetRemoteTournamentSchedule(Config::TournamentId)));
    EXPECT_TRUE(Run(remote->seasons->GetRemoteTournamentSeason("s2")));
    auto aliceEntry = Run(remote->profiles->GetRemoteTournamentPlayerProfile(
        {alice, Config::TournamentId, Config::SeasonId, {}, {}}));
    ASSERT_TRUE(aliceEntry);
    EXPECT_EQ(aliceEntry->TournamentPlayerProfile().TournamentPlayer().Player().Name(), "Alice");

    // ...but writes none of her entries, nor the operator's documents.
    EXPECT_TRUE(Refused(remote->profiles->CreateOrUpdateRemoteTournamentPlayerProfile(
        {Profile(alice, "Mallory"), Result(alice), false, {}})));
    EXPECT_TRUE(Refused(remote->statistics->CreateOrUpdateRemoteTournamentPlayerGameStatistics(
        {alice, Config::SeasonId, Config::TournamentId, {}, {}, {}})));
    EXPECT_TRUE(
        Refused(remote->results->CreateOrUpdateRemoteTournamentPlayerResults({{Result(alice)}, false})));
    EXPECT_TRUE(Refused(remote->rewards->CreateOrUpdateRemoteTournamentPlayerRewards(
        {{Entities::PlainTournamentPlayerRewards(alice, Config::TournamentId, Config::SeasonId,
                                                 Config::GameId, Config::ScoreProperty, 1,
                                                 {CoinsReward(1000)}, 0)},
         false})));
    // Nor an entry of her season named after both of them, which a group read of the season
    // would take for another of hers.
    auto posing = storage->CreateDocumentDraft("vesk_tournaments_seasons_players",
                                               std::string(Config::SeasonId) + "-" + alice + "-" + bob);
    // A regular entry is kept under "s1-<user id>". This one has Bob's id appended while its
    // fields name Alice, and it goes through a raw draft because the repositories take entities,
    // not document ids.
    posing->SetValue("user_id", Value(alice));
    posing->SetValue("season_id", Value(Config::SeasonId));
    posing->SetValue("joined_at", Value(Platform::Cloud::Timestamp::FromUnixSeconds(Now())));
    EXPECT_TRUE(Refused(storage->WriteDocument(posing)));
    // Season "s2" was published as "running", so if this write got through, the server-side check
    // below would find "completed".
    auto forged = storage->CreateDocumentDraft("vesk_tournaments_seasons", "s2");
    forged->SetValue("state", Value("completed"));
    EXPECT_TRUE(Refused(storage->WriteDocument(forged)));
    // Accepts any exception, whereas Refused looks for the permission error. Alice's profile, in
    // contrast, was readable from this same session.
    EXPECT_ANY_THROW(Run(remote->results->GetRemoteTournamentPlayerResults({alice, "", std::nullopt})))
        << "another player's results are private";

    // Checked on the server side, so the outcome does not depend on what Bob is allowed to see.
    // The name would be "Mallory" had his profile write gone through.
    auto entry = ServerRead("vesk_tournaments_seasons_players/s1-" + alice);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->fields.at("name"), Value("Alice"));
    // The id must match the reward Bob tried to write, for season s1 and place 1. A mistyped id
    // would read as absent too, and the check would pass without testing anything.
    EXPECT_FALSE(ServerRead("vesk_users/" + alice + "/tournaments_seasons_rewards/s1-summary-score-1"));
    EXPECT_EQ(ServerRead("vesk_tournaments_seasons/s2")->fields.at("state"), Value("running"));

    // Alice, back on her device, still owns her entries.
    ASSERT_EQ(Start(first), alice);
    // The counterpart to the refused profile write: the same call with the same flag, differing in
    // the name and the session. Its success shows that the refusal depended on who was signed in
    // and not on the form of the request.
    Run(remote->profiles->CreateOrUpdateRemoteTournamentPlayerProfile(
        {Profile(alice, "Alice II"), Result(alice), false, {}}));
    EXPECT_EQ(ServerRead("vesk_tournaments_seasons_players/s1-" + alice)->fields.at("name"),
              Value("Alice II"));
}

}  // namespace
