// The inventory over real databases made from the shipped seed and the cloud emulator; the
// two installations share one cloud server file and act as two devices of one player.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Cloud/CloudApp.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/VeskInstallations.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Data.Inventory/Local/DI/LocalInventoryDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemAuthenticator.h"
#include "Vesk/Vesk.Data.Inventory/Remote/DI/RemoteInventoryDataModule.h"
#include "Vesk/Vesk.Domain.Inventory/DI/InventoryDomainModule.h"
#include "Vesk/Vesk.Domain.Inventory/PullInventoryUseCase.h"

namespace {

namespace VK = Korvashane::Vesk;
using VK::Data::Inventory::Local::LocalInventoryItem;
using VK::Data::Inventory::Local::LocalInventoryItemAuthenticator;
using VK::Data::Inventory::Local::LocalInventoryItemRawData;

// The inventory modules of one start of an installation.
struct InventoryModules {
    // Everything is built on the installation's own database and cloud cores, so two of these over
    // different installations share no local rows.
    explicit InventoryModules(TestSupport::VeskInstallation& installation)
        : local(std::make_shared<VK::Data::Inventory::Local::DI::LocalInventoryDataModule>(installation.databaseCore)),
          remote(std::make_shared<VK::Data::Inventory::Remote::DI::RemoteInventoryDataModule>(installation.cloudCore)),
          domain(local, remote),
          repository(local->GetLocalInventoryItemsRepositoryProvider()->Provide()) {}

    // Gives the use case's own result: the tests expect 0 for a push that went through, even with
    // rows left out, and -1 when the cloud write failed.
    std::int32_t Push(const std::string& userId) {
        return TestSupport::VeskInstallation::Run(
            domain.GetPushInventoryUseCaseProvider()->Provide()->Execute(VK::Domain::UserIdArgument(userId)));
    }
    // Puts the use case together by hand from the repositories and the authenticator, where Push
    // takes a ready one from the domain module.
    std::int32_t Pull(const std::string& userId) {
        VK::Domain::Inventory::PullInventoryUseCase pull(
            repository, remote->GetRemoteInventoryItemsRepositoryProvider()->Provide(),
            local->GetLocalInventoryItemAuthenticatorProvider()->Provide());
        return TestSupport::VeskInstallation::Run(pull.Execute(VK::Domain::UserIdArgument(userId)));
    }

    // Members are initialized in the order declared here: domain and repository are built from
    // local and remote, so they have to stay below them.
    std::shared_ptr<VK::Data::Inventory::Local::DI::LocalInventoryDataModule> local;
    std::shared_ptr<VK::Data::Inventory::Remote::DI::RemoteInventoryDataModule> remote;
    VK::Domain::Inventory::DI::InventoryDomainModule domain;
    std::shared_ptr<VK::Data::Inventory::Local::ILocalInventoryItemsRepository> repository;
};

// A row as stored, read straight from the table.
struct StoredRow {
    std::int32_t amount;
    std::int64_t createdAt, updatedAt;
    // Depends on the item, the amount and the device identifier in force when it was made, so it
    // cannot be compared across devices or amounts.
    std::string token;
    bool isDirty;
};

// Stored and CloudAmounts look rows up under userId, which Prepare overwrites. A test that
// prepares a second installation has to copy the first id beforehand if it still needs it.
class InventoryTest : public TestSupport::VeskInstallationsFixture {
protected:
    // The user signed in on that installation, with three catalog items: "red" localized
    // in "en" and "de", "blue" only in "de", "sea" not at all.
    std::unique_ptr<InventoryModules> Prepare(TestSupport::VeskInstallation& installation,
                                              const std::optional<std::string>& account = std::nullopt) {
        userId = installation.StartSignedIn(account);
        installation.AddUser(userId);
        auto database = installation.Database();
        // The catalog comes before any inventory row, because the database refuses a row whose
        // item is not in the catalog.
        database->Execute("INSERT INTO CATALOG_ITEMS(ID, CLASS, FAMILY, PATH) VALUES"
                          "('red', 'bottle', 'classic', 'Bottles/red'), ('blue', 'bottle', 'classic', 'Bottles/blue'),"
                          "('sea', 'background', 'nature', 'Backgrounds/sea');");
        database->Execute("INSERT INTO CATALOG_ITEMS_LOCALIZATIONS(CATALOG_ITEM_ID, LANGUAGE, TITLE, DESCRIPTION) VALUES"
                          "('red', 'en', 'Red', 'A red bottle'), ('red', 'de', 'Rot', 'Rot'), ('blue', 'de', 'Blau', 'Blau');");
        return std::make_unique<InventoryModules>(installation);
    }

    // Builds a row with a token made on the spot. A forged one carries the token of amount + 1: an
    // amount of 7 goes with the token for 8, well formed but not matching. The token uses the
    // current device identifier, so call this while the installation that will hold the row is the
    // active one.
    static LocalInventoryItemRawData Raw(const std::string& userId, const std::string& itemId, std::int32_t amount,
                                         std::int64_t createdAt, std::int64_t updatedAt, bool isDirty,
                                         bool authentic = true) {
        return LocalInventoryItemRawData(
            userId, itemId, amount,
            LocalInventoryItemAuthenticator().CreateToken(itemId, authentic ? amount : amount + 1), createdAt,
            updatedAt, isDirty);
    }

    // Reads the table directly, past the repository under test, and returns a fresh copy on each
    // call; a missing row gives nullopt, which callers must rule out before dereferencing.
    std::optional<StoredRow> Stored(TestSupport::VeskInstallation& installation, const std::string& itemId) {
        struct Reader final : VK::Core::IMapper<VK::Core::Database::ICursor, StoredRow> {
            StoredRow Map(const VK::Core::Database::ICursor& c) override {
                return {c.GetInt("AMOUNT"), c.GetLong("CREATED_AT"), c.GetLong("UPDATED_AT"), c.GetString("TOKEN"),
                        c.GetBool("IS_DIRTY")};
            }
        } reader;
        auto rows = installation.Database()->Fetch(
            "SELECT * FROM USERS_INVENTORY_ITEMS WHERE USER_ID = ? AND CATALOG_ITEM_ID = ?;", reader, userId, itemId);
        if (rows.empty()) return std::nullopt;
        return rows.front();
    }

    std::map<std::string, std::int32_t> CloudAmounts(TestSupport::VeskInstallation& installation) {
        std::map<std::string, std::int32_t> amounts;
        auto documents = Run(installation.cloudCore->GetCloudStorageProvider()->Provide()
                                 ->CreateQuery("vesk_users/" + userId + "/inventory")
                                 ->Execute());
        // Keyed by the document's id, not by its catalog_item_id field. A document without an
        // amount counts as 0 here, while a pull takes it as 1.
        for (const auto& document : documents) amounts[document->GetDocumentId()] = document->GetValue("amount", 0);
        return amounts;
    }

    TestSupport::LogCapture log;
    std::string userId;
};

TEST_F(InventoryTest, UpsertOnlyEverRaisesAStoredAmount) {
    auto inventory = Prepare(first);
    inventory->repository->AddOrUpdateLocalInventoryItems({Raw(userId, "red", 5, 100, 200, false)});
    // A copy taken before the loop, used as the reference for the cases that must change nothing.
    const auto stored = *Stored(first, "red");

    struct Case {
        std::int32_t amount;
        bool changes;
    };
    // All cases act on the same row, so their order matters: 6 raises it and must come last, or
    // the comparisons with the first state would no longer hold.
    for (const auto& c : {Case{3, false}, Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(c.amount);
        // Each offered row differs from the stored one in its times and dirty flag too, so a
        // partial update shows. Its update time of 300 is later than the stored 200, which proves
        // that being newer is not enough: 3 and an equal 5 are both ignored.
        inventory->repository->AddOrUpdateLocalInventoryItems({Raw(userId, "red", c.amount, 900, 300, true)});
        auto row = *Stored(first, "red");
        EXPECT_EQ(row.createdAt, 100) << "the creation time always stays";
        if (!c.changes) {
            EXPECT_EQ(row.amount, stored.amount);
            EXPECT_EQ(row.token, stored.token);
            EXPECT_EQ(row.updatedAt, stored.updatedAt);
            EXPECT_EQ(row.isDirty, stored.isDirty);
            continue;
        }
        EXPECT_EQ(row.amount, 6);
        // The token has to move together with the amount; the old one, made for 5, would mark the
        // row as forged beside a 6.
        EXPECT_EQ(row.token, LocalInventoryItemAuthenticator().CreateToken("red", 6));
        EXPECT_EQ(row.updatedAt, 300);
        EXPECT_TRUE(row.isDirty);
    }

    // A row the database refuses (no such catalog item) does not stop the others.
    inventory->repository->AddOrUpdateLocalInventoryItems(
        {Raw(userId, "", 1, 1, 1, true), Raw(userId, "blue", 2, 400, 400, false)});
    // The refused row stood first in the list, so a write that gave up at the first error would
    // have lost "blue" as well.
    EXPECT_FALSE(Stored(first, "").has_value());
    ASSERT_TRUE(Stored(first, "blue").has_value());
    // A row that did not exist yet takes its creation time from the data offered; only later
    // upserts leave it alone.
    EXPECT_EQ(Stored(first, "blue")->createdAt, 400);
}

TEST_F(InventoryTest, DirtyRowsAreFoundWhateverTheLocalizationsOfTheirItems) {
    auto inventory = Prepare(first);
    // A second user with a dirty row of the same item, to show that both the search and the
    // clearing below keep to one user.
    first.Database()->Execute("INSERT INTO USERS(ID, NAME, AVATAR, COUNTRY, CREATED_AT, UPDATED_AT, "
                              "RELEVANCE_TIMESTAMP, IS_DIRTY) VALUES('other', 'n', '', '', 0, 0, 0, 0);");
    inventory->repository->AddOrUpdateLocalInventoryItems(
        {Raw(userId, "red", 1, 1, 1, true), Raw(userId, "blue", 2, 1, 1, true), Raw(userId, "sea", 3, 1, 1, true),
         Raw("other", "red", 4, 1, 1, true)});
    std::map<std::string, LocalInventoryItem> found;
    for (const auto& row : inventory->repository->GetDirtyLocalInventoryItems(userId))
        found.emplace(row.InventoryItem().CatalogItem().Id(), row);
    ASSERT_EQ(found.size(), 3u) << "one row each, localized in \"en\", in another language only, or not at all";
    // The item without any localization is the hardest one to find: its catalog columns must still
    // come through in full.
    const auto& sea = found.at("sea").InventoryItem();
    EXPECT_EQ(sea.UserId(), userId);
    EXPECT_EQ(sea.Amount(), 3);
    EXPECT_EQ(sea.CatalogItem().Path(), "Backgrounds/sea");
    EXPECT_EQ(sea.CatalogItem().Class(), "background");
    EXPECT_EQ(sea.CatalogItem().Family(), "nature");
    // Amount and token have to survive the read unchanged, since a push relies on this check to
    // decide what it sends.
    EXPECT_TRUE(LocalInventoryItemAuthenticator().IsAuthentic(found.at("sea")));

    // Clears all three rows of this user at once and leaves the other user's row dirty.
    inventory->repository->SetLocalInventoryItemsDirty(userId, false);
    EXPECT_TRUE(inventory->repository->GetDirtyLocalInventoryItems(userId).empty());
    EXPECT_EQ(inventory->repository->GetDirtyLocalInventoryItems("other").size(), 1u);
}

TEST_F(InventoryTest, WhatOneInstallationPushesTheOtherPullsWithTokensOfItsOwnDevice) {
    auto inventory = Prepare(first);
    inventory->repository->AddOrUpdateLocalInventoryItems(
        {Raw(userId, "red", 3, 100, 150, true), Raw(userId, "blue", 2, 100, 150, true),
         Raw(userId, "sea", 7, 100, 150, true, /*authentic=*/false)});
    EXPECT_EQ(inventory->Push(userId), 0);
    EXPECT_EQ(CloudAmounts(first), (std::map<std::string, std::int32_t>{{"red", 3}, {"blue", 2}}))
        << "a tampered row is never sent";
    // That includes the forged "sea", which was not sent: its flag goes too, so the next push will
    // not pick it up again.
    EXPECT_TRUE(inventory->repository->GetDirtyLocalInventoryItems(userId).empty()) << "every flag is cleared";
    inventory.reset();

    // The same player on a second device: its own database, its own device identifier.
    const auto player = userId;
    auto other = Prepare(second, player);
    ASSERT_EQ(userId, player);
    // A lower change of the second device's own: 1 here against 2 in the cloud, so the pull should
    // replace it and drop its dirty flag.
    other->repository->AddOrUpdateLocalInventoryItems({Raw(userId, "blue", 1, 500, 500, true)});
    EXPECT_EQ(other->Pull(userId), 0);

    auto red = Stored(second, "red");
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->amount, 3);
    // The first device's creation time came through the cloud; it is not the time of the pull.
    EXPECT_EQ(red->createdAt, 100);
    EXPECT_FALSE(red->isDirty);
    // The pull makes the token anew, as the first device's would not match here. The expected
    // value is computed while the second identifier is in force.
    EXPECT_EQ(red->token, LocalInventoryItemAuthenticator().CreateToken("red", 3))
        << "the token of this device";
    EXPECT_EQ(Stored(second, "blue")->amount, 2) << "the cloud holds more than the change not pushed yet";
    EXPECT_FALSE(Stored(second, "blue")->isDirty);
    EXPECT_FALSE(Stored(second, "sea").has_value());

    // Takes on the first device's identifier to compute the token it would have made. Item and
    // amount are the same as above, so only the device can account for the difference.
    Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(first.DeviceId());
    EXPECT_NE(red->token, LocalInventoryItemAuthenticator().CreateToken("red", 3))
        << "not the first device's token";
}

// Another device of the player raised amounts in the cloud while this one held changes of its
// own; whichever comes first, this device's pull or its push, no amount goes down anywhere.
TEST_F(InventoryTest, AnAmountNeverGoesDownWhetherThePullOrThePushComesFirst) {
    struct Case {
        const char* item;
        std::optional<std::int32_t> local;  // none: no row here
        bool dirty;
        bool forged;                        // the row's token is not its own
        std::optional<std::int32_t> cloud;  // none: no document
        std::int32_t afterPull;             // the row here once pulled
        bool dirtyAfterPull;
        std::int32_t cloudAfterPush;        // pushed first, or after the pull
    };
    // Two rules decide the columns: a pull replaces a genuine row only with a strictly greater
    // amount, and a forged row counts for nothing. So i2 keeps 5 over the cloud's 3 and stays
    // dirty to be pushed, i3 is equal and also stays dirty, while i5 falls from a forged 9 to the
    // cloud's 4.
    const std::vector<Case> cases = {
        {"i1", 1, true, false, 3, 3, false, 3},   // a lower change not pushed yet
        {"i2", 5, true, false, 3, 5, true, 5},    // a greater change not pushed yet
        {"i3", 3, true, false, 3, 3, true, 3},    // the same amount
        {"i4", 2, false, false, 4, 4, false, 4},  // a clean row behind the cloud
        {"i5", 9, true, true, 4, 4, false, 4},    // a forged amount is nobody's
        {"i6", std::nullopt, false, false, 2, 2, false, 2},
        {"i7", 2, true, false, std::nullopt, 2, true, 2},
    };
    // Each order gets a folder, an installation and a device identifier of its own, so the second
    // round does not start from rows the first has already evened out.
    for (bool pullFirst : {true, false}) {
        SCOPED_TRACE(pullFirst ? "pulled, then pushed" : "pushed before any pull");
        TestSupport::TempDir folder;
        TestSupport::VeskInstallation device(folder / "device", pullFirst ? "aaaa0000" : "bbbb1111");
        auto inventory = Prepare(device);
        for (const auto& c : cases)
            device.Database()->Execute("INSERT INTO CATALOG_ITEMS(ID, CLASS, FAMILY, PATH) VALUES(?, 'bottle', 'f', 'p');",
                                       std::string(c.item));
        std::vector<VK::Data::Inventory::Remote::RemoteInventoryItem> cloud;
        // Fills the cloud through the remote repository, as another device of the player would. i7
        // is left out, so its document can only come from the push.
        for (const auto& c : cases)
            if (c.cloud) cloud.emplace_back(userId, c.item, *c.cloud, 10, 10, true);
        Run(inventory->remote->GetRemoteInventoryItemsRepositoryProvider()->Provide()->AddOrUpdateRemoteInventoryItems(
            userId, cloud));
        for (const auto& c : cases)
            if (c.local)
                inventory->repository->AddOrUpdateLocalInventoryItems(
                    {Raw(userId, c.item, *c.local, 20, 20, c.dirty, !c.forged)});

        if (pullFirst) {
            EXPECT_EQ(inventory->Pull(userId), 0);
            for (const auto& c : cases) {
                SCOPED_TRACE(c.item);
                auto row = Stored(device, c.item);
                ASSERT_TRUE(row.has_value());
                EXPECT_EQ(row->amount, c.afterPull);
                EXPECT_EQ(row->isDirty, c.dirtyAfterPull);
                // Holds for i5 as well: the forged token is replaced along with its amount, and
                // the row is genuine again after the pull.
                EXPECT_EQ(row->token, LocalInventoryItemAuthenticator().CreateToken(c.item, row->amount));
            }
        }
        EXPECT_EQ(inventory->Push(userId), 0);
        auto amounts = CloudAmounts(device);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.item);
            // An item without a document reads as 0 through the map's operator[], which fails here
            // because every expected amount is at least 2.
            EXPECT_EQ(amounts[c.item], c.cloudAfterPush);
            auto row = Stored(device, c.item);
            // Happens for i6 when pushed first: there is no row here, and a push does not bring
            // one in.
            if (!row) continue;
            EXPECT_FALSE(row->isDirty);
            // Without a pull, the clean i4 is not part of the push and stays at 2 while the cloud
            // holds 4, so it is left out. Dirty rows do catch up: i1 goes from 1 to the cloud's 3
            // during the push itself.
            if (!c.forged && (pullFirst || c.dirty)) {
                EXPECT_EQ(row->amount, c.cloudAfterPush) << "the row took what the cloud holds";
            }
        }
        // The modules go first, then the cores they were built on, all before device and folder
        // leave scope at the end of the round.
        inventory.reset();
        device.databaseCore.reset();
        device.cloudCore.reset();
    }
}

TEST_F(InventoryTest, PushWhoseWriteFailsLeavesTheSentRowsDirty) {
    auto inventory = Prepare(first);
    inventory->repository->AddOrUpdateLocalInventoryItems(
        {Raw(userId, "red", 3, 100, 150, true), Raw(userId, "blue", 2, 100, 150, true)});
    // Hits one commit only: the second push below succeeds without anything being reset.
    Platform::Cloud::CloudApp::DefaultInstance()->InjectFailure(Platform::Cloud::CloudOperation::CommitTransaction,
                                                                Platform::Cloud::CloudErrorCode::Unavailable);
    EXPECT_EQ(inventory->Push(userId), -1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Push users inventory items error: "));
    EXPECT_TRUE(CloudAmounts(first).empty()) << "both items go in one commit, which failed whole";
    EXPECT_EQ(inventory->repository->GetDirtyLocalInventoryItems(userId).size(), 2u);

    // The retry needs no new change, because the flags that stayed set are what put both rows into
    // this push.
    EXPECT_EQ(inventory->Push(userId), 0);
    EXPECT_EQ(CloudAmounts(first).size(), 2u);
}

TEST_F(InventoryTest, AFailedWriteLeavesTheSentRowsDirtyWhateverChangedMeanwhile) {
    auto inventory = Prepare(first);
    inventory->repository->AddOrUpdateLocalInventoryItems(
        {Raw(userId, "red", 3, 100, 150, true), Raw(userId, "blue", 2, 100, 150, true),
         Raw(userId, "sea", 1, 100, 150, false)});
    auto app = Platform::Cloud::CloudApp::DefaultInstance();
    // Keeps the commit waiting after it has been sent, which opens a window for changing rows in
    // the middle of a push.
    app->HoldWrites();
    // Held in a local so that the use case lives as long as its unfinished task.
    auto useCase = inventory->domain.GetPushInventoryUseCaseProvider()->Provide();
    auto push = useCase->Execute(VK::Domain::UserIdArgument(userId));
    // The push may need several steps before its write is out, so each round lets the cloud go
    // idle and then runs a frame. The limit of 1000 turns a push that never writes into a failed
    // assertion below instead of a hang.
    for (int i = 0; i < 1000 && app->View()->HeldCount() == 0; ++i) {
        app->WaitUntilIdle();
        Frame(0);
    }
    ASSERT_EQ(app->PendingOperations(), 1u) << "the write is out";
    EXPECT_EQ(inventory->repository->GetDirtyLocalInventoryItems(userId).size(), 2u) << "dirty until the cloud answers";

    // While it is out, a pull brings a greater amount of one item.
    inventory->repository->AddOrUpdateLocalInventoryItems({Raw(userId, "red", 5, 100, 160, false)});
    // Injected while the commit is held and before it is released, so the failure meets this very
    // write.
    app->InjectFailure(Platform::Cloud::CloudOperation::CommitTransaction, Platform::Cloud::CloudErrorCode::Unavailable);
    app->ReleaseWrites();
    EXPECT_EQ(Run(push), -1);
    // The clean 5 replaced the dirty 3 that was being sent. A failed push that marked all its rows
    // dirty again would wrongly flag this one.
    EXPECT_FALSE(Stored(first, "red")->isDirty) << "it holds the cloud's amount, not the one sent";
    EXPECT_TRUE(Stored(first, "blue")->isDirty);
    // Never part of the push, so its failure must not make it dirty either.
    EXPECT_FALSE(Stored(first, "sea")->isDirty) << "clean before the push";
}

TEST_F(InventoryTest, PullKeepsToTheUserOfThePathAndToRaisingAmounts) {
    auto inventory = Prepare(first);
    inventory->repository->AddOrUpdateLocalInventoryItems({Raw(userId, "sea", 4, 100, 100, false)});
    auto storage = first.cloudCore->GetCloudStorageProvider()->Provide();
    const auto path = "vesk_users/" + userId + "/inventory";
    // Writes the fields by hand, so that a document can lack its amount or name an owner other
    // than the user in its path. The document id and the item id are given separately for the same
    // reason.
    auto document = [&](const std::string& id, const std::string& owner, const std::string& itemId,
                        std::optional<std::int32_t> amount) {
        auto draft = storage->CreateDocumentDraft(path, id);
        draft->SetValue("owner_id", owner);
        draft->SetValue("catalog_item_id", itemId);
        if (amount) draft->SetValue("amount", *amount);
        draft->SetValue("created_at", VK::Core::Cloud::CloudTime::ToCloudTimestamp(70));
        return draft;
    };
    Run(storage->WriteDocuments({document("red", userId, "red", std::nullopt), document("nameless", userId, "", 2),
                                 document("blue", "someone-else", "blue", 5), document("sea", userId, "sea", 9)}));

    EXPECT_EQ(inventory->Pull(userId), 0) << "the row the database refuses is only left out";
    EXPECT_EQ(Stored(first, "red")->amount, 1) << "a document without an amount holds one";
    EXPECT_EQ(Stored(first, "red")->createdAt, 70);
    EXPECT_FALSE(Stored(first, "blue").has_value()) << "a document of another owner";
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "names the owner 'someone-else'; it is skipped."));
    // The cloud's 9 is above the local 4, so the row is raised, and it stays clean because the
    // cloud already holds that amount.
    EXPECT_EQ(Stored(first, "sea")->amount, 9);
    EXPECT_FALSE(Stored(first, "sea")->isDirty);
}

}  // namespace
