/*
 * Declares the local store of tournament rewards, with reads by user and dirty flag, replacement
 * by group, and several ways to change the flag. Rows enter as LocalPlainTournamentPlayerReward
 * and come back as LocalTournamentPlayerReward, built by the cursor mapper.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/RewardTypeToEntryIdMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateToEntryValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentsPlayersRewardsRepository final : public ILocalTournamentsPlayersRewardsRepository {
public:
    LocalTournamentsPlayersRewardsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<RewardTypeToEntryIdMapper> rewardTypeToEntryIdMapper,
        std::unique_ptr<LocalTournamentPlayerRewardFromCursorMapper> rewardFromCursorMapper,
        std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper);

    // The flag chooses seasons, not rows: a chosen season is returned complete, including rows
    // whose flag differs.
    std::vector<LocalTournamentPlayerReward> GetAllSeasonsLocalTournamentPlayerRewards(
        const std::string& userId, bool isDirty) override;
    // A group that no row names is left alone, so an empty vector cannot be used to clear a group.
    void AddOrReplace(const std::vector<LocalPlainTournamentPlayerReward>& rewards) override;
    void SetDirty(const std::string& userId, bool isDirty) override;
    // Pass rows as they were read, because their token has to match the stored one.
    void ClearDirty(const std::vector<LocalTournamentPlayerReward>& rewards) override;
    void MarkAllDirty(const std::string& userId, const ILocalTournamentPlayerRewardAuthenticator& authenticator) override;

private:
    // Takes the database as a parameter so that it writes through the handle the running
    // transaction provides, not through the field.
    void InsertReward(Core::Database::IDatabase& database, const LocalPlainTournamentPlayerReward& row);

    std::shared_ptr<Core::Database::IDatabase> _database;
    // Used on writes only; reads turn the stored type back through the cursor mapper.
    std::unique_ptr<RewardTypeToEntryIdMapper> _rewardTypeToEntryIdMapper;
    std::unique_ptr<LocalTournamentPlayerRewardFromCursorMapper> _rewardFromCursorMapper;
    // Handed over by the module with the others; no operation needs it.
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> _resultStateToEntryValueMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
