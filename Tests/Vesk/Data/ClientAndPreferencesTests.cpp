/*
 * Tests two small gateways over the migrated database: one keeps the current user's id in the
 * CLIENT table, the other stores texts by key. The gateways come from their data modules, and the
 * tests change USERS directly to see how the client row reacts through its foreign key.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/Data/DatabaseFixture.h"
#include "Vesk/Vesk.Data.Client/DI/ClientDataModule.h"
#include "Vesk/Vesk.Data.SharedPreferences/DI/SharedPreferencesDataModule.h"

using Korvashane::Vesk::Data::Client::DI::ClientDataModule;
using Korvashane::Vesk::Data::SharedPreferences::DI::SharedPreferencesDataModule;

using ClientGatewayTest = VeskDataTests::DatabaseFixture;
using SharedPreferencesGatewayTest = VeskDataTests::DatabaseFixture;

TEST_F(ClientGatewayTest, KeepsOneRowWhoseUserIsReplaced) {
    ClientDataModule module(databaseCoreModule);
    auto gateway = module.GetClientGatewayProvider()->Provide();
    EXPECT_EQ(gateway, module.GetClientGatewayProvider()->Provide());

    // Without a stored client the gateway answers an empty text instead of failing.
    EXPECT_EQ(gateway->GetUserId(), "");
    // Both users must exist before SetUserId, because the foreign key refuses an id that is absent
    // from USERS.
    AddUser("first");
    AddUser("second");
    gateway->SetUserId("first");
    EXPECT_EQ(gateway->GetUserId(), "first");
    gateway->SetUserId("second");
    EXPECT_EQ(gateway->GetUserId(), "second");
    EXPECT_EQ(Count("CLIENT"), 1);
}

TEST_F(ClientGatewayTest, AnUnknownUserIsRefusedAndTheRowKept) {
    ClientDataModule module(databaseCoreModule);
    auto gateway = module.GetClientGatewayProvider()->Provide();
    AddUser("known");
    gateway->SetUserId("known");
    gateway->SetUserId("nobody");  // the foreign key refuses it; the gateway does not raise
    EXPECT_EQ(gateway->GetUserId(), "known");
}

TEST_F(ClientGatewayTest, FollowsTheUserWhenItIsReKeyed) {
    ClientDataModule module(databaseCoreModule);
    auto gateway = module.GetClientGatewayProvider()->Provide();
    AddUser("old");
    gateway->SetUserId("old");
    // The statement touches USERS alone and the gateway is not told, so the client row has to
    // follow the new key inside the database.
    database->Execute("UPDATE OR IGNORE USERS SET ID = ? WHERE ID = ?;", "new", "old");
    EXPECT_EQ(gateway->GetUserId(), "new");
}

TEST_F(SharedPreferencesGatewayTest, StoresTextsByKey) {
    SharedPreferencesDataModule module(databaseCoreModule);
    auto gateway = module.GetSharedPreferencesGatewayProvider()->Provide();
    EXPECT_EQ(gateway->GetValue("never"), "");
    gateway->SetValue("k", "one");
    gateway->SetValue("k", "two");
    gateway->SetValue("other", "x");
    EXPECT_EQ(gateway->GetValue("k"), "two");
    EXPECT_EQ(gateway->GetValue("other"), "x");
    // Three writes leave two rows, since the second write of k replaces the first.
    EXPECT_EQ(Count("SHARED_PREFERENCES"), 2);
}

TEST_F(SharedPreferencesGatewayTest, EachRequestGetsItsOwnGatewayOverTheOneDatabase) {
    SharedPreferencesDataModule module(databaseCoreModule);
    auto first = module.GetSharedPreferencesGatewayProvider()->Provide();
    auto second = module.GetSharedPreferencesGatewayProvider()->Provide();
    EXPECT_NE(first, second);
    // The value written through one gateway is read through the other, so it lives in the database
    // and not in the gateway object.
    first->SetValue("shared", "yes");
    EXPECT_EQ(second->GetValue("shared"), "yes");
}
