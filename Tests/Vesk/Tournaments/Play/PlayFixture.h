#pragma once
// A signed-in player of the published tournament (see RemoteTournamentsFixture.h) with the
// tournaments domain module over the real data modules of the installation: "s1" is running
// on the device (the configuration's), "s2" running and "s3" announced in the cloud only.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Tests/Vesk/Tournaments/Remote/RemoteTournamentsFixture.h"
#include "Vesk/Vesk.Data.Client/DI/ClientDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/SeasonPlayerDocumentIds.h"
#include "Vesk/Vesk.Data.Users/DI/UsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/LocalUsersDataModule.h"
#include "Vesk/Vesk.Domain.Tournaments/DI/TournamentsDomainModule.h"

namespace PlayTests {

using namespace RemoteTournamentsTests;
namespace Domain = Korvashane::Vesk::Domain::Tournaments;
namespace Properties = Korvashane::Vesk::Core::Properties;

class PlayFixture : public RemoteTournamentsFixture {
protected:
    void SetUp() override {
        RemoteTournamentsFixture::SetUp();
        Publish();
        userId = StartPlaying(first);
    }
    void TearDown() override {
        domain.reset();
        client.reset();
        RemoteTournamentsFixture::TearDown();
    }

    // A start of the game on the installation, the client user being the signed-in one.
    std::string StartPlaying(TestSupport::VeskInstallation& installation, const std::optional<std::string>& uid = {}) {
        domain.reset();
        auto id = Start(installation, uid);
        client = std::make_shared<VK::Data::Client::DI::ClientDataModule>(installation.databaseCore);
        client->GetClientGatewayProvider()->Provide()->SetUserId(id);
        domain = std::make_shared<Domain::DI::TournamentsDomainModule>(
            installation.databaseCore, client, std::make_shared<VK::Data::Users::DI::UsersDataModule>(),
            std::make_shared<VK::Data::Games::Local::DI::LocalGamesDataModule>(installation.databaseCore),
            std::make_shared<VK::Data::Users::Local::DI::LocalUsersDataModule>(installation.databaseCore), local,
            std::make_shared<Remote::DI::RemoteTournamentsDataModule>(installation.cloudCore));
        return id;
    }

    Local::LocalTournamentPlayerProfile Register(const std::string& seasonId) {
        return Run(domain->GetRegisterPlayerInTournamentUseCaseProvider()->Provide()->Execute(
            {userId, Config::TournamentId, seasonId}));
    }
    // Lets the background work (the cloud profile's creation and its follow-up pull) end.
    void Settle() { SettleCloud(); }

    // The stored statistic of the player, by property.
    std::optional<Local::LocalTournamentPlayerGameStatisticsItem> Statistic(const std::string& seasonId,
                                                                            const std::string& propertyId,
                                                                            const std::string& user = {}) {
        for (const auto& row : Statistics()->Get(user.empty() ? userId : user, Config::TournamentId, seasonId))
            if (row.GamePropertyValue().GamePropertyId() == propertyId)
                return row;
        return std::nullopt;
    }
    std::int64_t CloudJoinedAt(const std::string& seasonId) {
        auto document = Document(Remote::SeasonPlayerDocumentIds::Collection,
                                 Remote::SeasonPlayerDocumentIds::Of(userId, seasonId));
        EXPECT_TRUE(document) << "no season player document";
        return document ? document->GetTimestamp("joined_at", std::int64_t{0}) : 0;
    }

    std::string userId;
    std::shared_ptr<VK::Data::Client::DI::ClientDataModule> client;
    std::shared_ptr<Domain::DI::TournamentsDomainModule> domain;
    TestSupport::LogCapture log;
};

}  // namespace PlayTests
