// One player on three installations sharing one cloud, driven by seeded random sequences of
// saves, grants, wallet edits, tournament statistics, pulls, pushes, offline spells, failed
// writes, a silent server and restarts. After every step the invariants that hold whatever the order are checked;
// after a final sync of every device, that nothing was lost and everyone agrees with the
// cloud. A failing sequence is shrunk by removing steps and printed with its seed.
//
// SYNC_SEQUENCES=N runs N sequences (default 200), SYNC_SEED=S reruns the one of seed S,
// SYNC_STEPS=K makes sequences of K steps (default 10).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "Tests/Vesk/Sync/SyncFixture.h"

namespace SyncTests {
namespace {

namespace fs = std::filesystem;

enum class Op {
    Save,           // a day saved at a progress, with its pushes in the background
    CompleteShare,  // every third day of February saved at 100: three shares complete the month
    PullDays,
    PullDay,
    PullMonths,
    PushDc,
    Grant,
    PullInventory,
    PushInventory,
    EditWallet,
    PushWallets,
    Offline,
    Online,
    FailWrites,  // the next writes of the device fail
    Silent,      // the server takes requests and never answers, or answers again
    Restart,
    Play,            // a finished game's statistics in the tournament: a time with many decimals
    PushStatistics,
    PullProfile,
};

// Times as a game measures them, most with more decimals than a stored statistic keeps.
const double kTimes[] = {2.123456789, 1.0 / 3, 0.1 + 0.2, 7.5, 3.14159265358979, 12.0000001};

struct Step {
    Op op;
    int device;
    int a = 0;
    int b = 0;

    std::string Text() const {
        const std::string d = "device " + std::to_string(device) + ": ";
        switch (op) {
            case Op::Save: return d + "save 2026-" + std::to_string(a / 100) + "-" + std::to_string(a % 100) + " at " + std::to_string(b);
            case Op::CompleteShare: return d + "complete February days with day % 3 == " + std::to_string(a);
            case Op::PullDays: return d + "pull the days of 2026-" + std::to_string(a);
            case Op::PullDay: return d + "pull the day 2026-" + std::to_string(a / 100) + "-" + std::to_string(a % 100);
            case Op::PullMonths: return d + "pull the months";
            case Op::PushDc: return d + "push days, saves and months";
            case Op::Grant: return d + "grant " + std::to_string(b) + " of item " + std::to_string(a);
            case Op::PullInventory: return d + "pull the inventory";
            case Op::PushInventory: return d + "push the inventory";
            case Op::EditWallet: return d + "edit coins by " + std::to_string(a);
            case Op::PushWallets: return d + "push the wallets";
            case Op::Offline: return d + "offline";
            case Op::Online: return d + "online";
            case Op::FailWrites: return d + "the next " + std::to_string(a) + " writes fail";
            case Op::Silent: return std::string(a ? "the server goes silent" : "the server answers again") + " (at device " + std::to_string(device) + ")";
            case Op::Restart: return d + "restart";
            case Op::Play: return d + "play the tournament in " + std::to_string(kTimes[a]) + " s";
            case Op::PushStatistics: return d + "push the tournament statistics";
            case Op::PullProfile: return d + "pull the tournament profile";
        }
        return d + "?";
    }
};

std::string Describe(const std::vector<Step>& steps) {
    std::ostringstream out;
    for (std::size_t i = 0; i < steps.size(); ++i) out << "  " << i + 1 << ". " << steps[i].Text() << "\n";
    return out.str();
}

std::vector<Step> Generate(std::uint64_t seed, int length) {
    std::mt19937_64 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
    struct Weighted {
        Op op;
        int weight;
    };
    const std::vector<Weighted> table = {
        {Op::Save, 16},        {Op::CompleteShare, 3}, {Op::PullDays, 7},      {Op::PullDay, 3},
        {Op::PullMonths, 6},   {Op::PushDc, 6},        {Op::Grant, 8},         {Op::PullInventory, 6},
        {Op::PushInventory, 6}, {Op::EditWallet, 4},   {Op::PushWallets, 3},   {Op::Offline, 5},
        {Op::Online, 4},       {Op::FailWrites, 4},    {Op::Silent, 3},        {Op::Restart, 3},
        {Op::Play, 4},         {Op::PushStatistics, 3}, {Op::PullProfile, 3},
    };
    int total = 0;
    for (const auto& w : table) total += w.weight;
    std::vector<Step> steps;
    for (int i = 0; i < length; ++i) {
        int roll = pick(total);
        Op op = table.front().op;
        for (const auto& w : table) {
            if (roll < w.weight) {
                op = w.op;
                break;
            }
            roll -= w.weight;
        }
        Step step{op, pick(3)};
        static const int progresses[] = {0, 20, 50, 80, 100, 100, 100};
        switch (op) {
            case Op::Save:
                step.a = pick(4) == 0 ? 200 + 1 + pick(3) : 100 + 1 + pick(4);
                step.b = progresses[pick(7)];
                break;
            case Op::CompleteShare: step.a = pick(3); break;
            case Op::PullDays: step.a = 1 + pick(2); break;
            case Op::PullDay: step.a = 100 + 1 + pick(4); break;
            case Op::Grant:
                step.a = pick(3);
                step.b = 1 + pick(3);
                break;
            case Op::EditWallet: step.a = pick(2) ? 10 * (1 + pick(5)) : -10 * (1 + pick(15)); break;
            case Op::FailWrites: step.a = 1 + pick(3); break;
            case Op::Silent: step.a = pick(2); break;
            case Op::Play: step.a = pick(6); break;
            default: break;
        }
        steps.push_back(step);
    }
    return steps;
}

std::string DayId(std::int64_t dayTimestamp) {
    std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(dayTimestamp)))};
    return std::to_string(static_cast<int>(date.year())) + "-" + std::to_string(static_cast<unsigned>(date.month())) + "-" +
           std::to_string(static_cast<unsigned>(date.day()));
}
std::string MonthOf(const std::string& dayId) { return dayId.substr(0, dayId.rfind('-')); }

// What one device holds for the player.
struct LocalState {
    std::map<std::string, std::int32_t> days;
    std::map<std::string, std::int32_t> months;
    std::map<std::string, std::int32_t> inventory;
    std::map<std::string, std::int64_t> wallets;
    std::optional<double> bestTime;
    std::vector<std::string> dirty;   // rows not pushed yet, by table and key
    std::vector<std::string> forged;  // rows whose token fails
};

const char* kItems[] = {"sync-a", "sync-b", "sync-c"};

// One run of a sequence in a world of its own: the template's three installations and cloud,
// copied.
class World {
public:
    World(const fs::path& root, const fs::path& templateFolder, const std::string& userId)
        : _root(root), _userId(userId) {
        fs::copy(templateFolder, root, fs::copy_options::recursive);
        ::setenv(Platform::Cloud::CloudApp::ServerFileVariable, (root / "cloud_server.sqlite").c_str(), 1);
        for (int i = 0; i < 3; ++i)
            _devices.push_back(std::make_unique<TestSupport::VeskInstallation>(root / ("d" + std::to_string(i)), DeviceId(i)));
        _online.assign(3, true);
        _ever100.assign(3, {});
        _stacks.resize(3);
        _apps.resize(3);
    }
    ~World() {
        _stack = nullptr;
        for (auto& stack : _stacks) stack.reset();
        _apps.clear();
        for (auto& device : _devices) {
            device->cloudCore.reset();
            device->databaseCore.reset();
        }
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        Platform::Network::Reachability::SetReachable(true);
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    static std::string DeviceId(int i) { return std::string(32, static_cast<char>('a' + i)); }

    // Runs the steps; the first broken invariant, or empty.
    std::string Play(const std::vector<Step>& steps, std::size_t& failedAt) {
        for (failedAt = 0; failedAt < steps.size(); ++failedAt) {
            Apply(steps[failedAt]);
            Settle(_silent);
            if (auto broken = CheckQuietPoint(); !broken.empty()) return broken;
        }
        return FinalSync();
    }

private:
    template <typename T>
    T Go(const Platform::Async::Task<T>& task) {
        Platform::Async::RunOptions options;
        // A silent server answers nothing: time passes so requests give up on their limits.
        options.frameSeconds = _silent ? 1.0 : 0.0;
        options.maxRealSeconds = 120;
        return Platform::Async::RunUntilComplete(task, options);
    }
    template <typename T>
    bool Try(const Platform::Async::Task<T>& task) {
        try {
            Go(task);
            return true;
        } catch (...) {
            return false;
        }
    }

    // The three devices run side by side and take turns: the one in use owns the process's
    // data folder, device identifier, cloud client and network; the others wait as they were.
    void Use(int device) {
        if (_current == device) return;
        if (!_stacks[device]) {
            Start(device);
            return;
        }
        _current = device;
        auto& installation = *_devices[device];
        Platform::Storage::DataFolder::SetPath(installation.Folder());
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(installation.DeviceId());
        Platform::Cloud::CloudApp::SetDefaultInstance(_apps[device]);
        Korvashane::Vesk::Core::Cloud::CloudContext::Renew();
        _stack = _stacks[device].get();
        App()->SetServerSilent(_silent);
        Platform::Network::Reachability::SetReachable(_online[device]);
    }
    // A new process of the game on the device.
    void Start(int device) {
        _stack = nullptr;
        _stacks[device].reset();
        _apps[device].reset();
        _devices[device]->cloudCore.reset();
        _devices[device]->databaseCore.reset();
        _current = device;
        Platform::Network::Reachability::SetReachable(true);
        StartPlayer(*_devices[device], _stacks[device], _userId);
        _stack = _stacks[device].get();
        _apps[device] = App();
        App()->SetServerSilent(_silent);
        Platform::Network::Reachability::SetReachable(_online[device]);
    }
    std::shared_ptr<Platform::Cloud::CloudApp> App() { return Platform::Cloud::CloudApp::DefaultInstance(); }
    VK::Domain::UserIdArgument Player() const { return VK::Domain::UserIdArgument(_userId); }

    void Save(int monthDay, std::int32_t progress) {
        _stack->service->SaveDailyChallengeResult(DF::SaveDailyChallengeResultArgs(
            Utc(2026, static_cast<unsigned>(monthDay / 100), static_cast<unsigned>(monthDay % 100), 15, 30), progress,
            "classic", "{\"p\":" + std::to_string(progress) + "}"));
        _months.insert(static_cast<unsigned>(monthDay / 100));
        if (progress == 100)
            _completed.insert("2026-" + std::to_string(monthDay / 100) + "-" + std::to_string(monthDay % 100));
    }

    void Apply(const Step& step) {
        if (step.op == Op::Silent) {
            _silent = step.a != 0;
            if (_stack) App()->SetServerSilent(_silent);
            return;
        }
        Use(step.device);
        switch (step.op) {
            case Op::Save: Save(step.a, step.b); break;
            case Op::CompleteShare:
                for (int day = 1; day <= 28; ++day)
                    if (day % 3 == step.a) Save(200 + day, 100);
                break;
            case Op::PullDays:
                Try(_stack->service->GetDailyChallengesResults(Utc(2026, static_cast<unsigned>(step.a), 1), DataSource::Remote));
                break;
            case Op::PullDay:
                Try(_stack->service->GetDailyChallengeResult(
                    Utc(2026, static_cast<unsigned>(step.a / 100), static_cast<unsigned>(step.a % 100)), DataSource::Remote));
                break;
            case Op::PullMonths: Try(_stack->service->GetDailyChallengesMonthlySummaries(DataSource::Remote)); break;
            case Op::PushDc: PushDc(); break;
            case Op::Grant: {
                const std::string item = kItems[step.a];
                std::int32_t amount = step.b;
                for (const auto& row : _stack->Inventory()->GetLocalInventoryItems(_userId))
                    if (row.InventoryItem().CatalogItem().Id() == item) amount += row.InventoryItem().Amount();
                _stack->Inventory()->AddOrUpdateLocalInventoryItems({DI::Local::LocalInventoryItemRawData(
                    _userId, item, amount, _stack->InventoryAuthenticator()->CreateToken(item, amount), 1000, 1000, true)});
                _granted[item] = std::max(_granted[item], amount);
                break;
            }
            case Op::PullInventory: {
                auto pull = _stack->InventoryPull();
                Try(pull->Execute(Player()));
                break;
            }
            case Op::PushInventory: {
                auto push = _stack->InventoryPush();
                Try(push->Execute(Player()));
                break;
            }
            case Op::EditWallet:
                try {
                    _stack->EditBalance()->Execute({_userId, "coins", step.a});
                } catch (const std::exception&) {
                    // Not enough coins: refused, nothing changes.
                }
                break;
            case Op::PushWallets: {
                auto push = _stack->WalletsPush();
                Try(push->Execute(Player()));
                break;
            }
            case Op::Offline:
                _online[step.device] = false;
                Platform::Network::Reachability::SetReachable(false);
                break;
            case Op::Online:
                _online[step.device] = true;
                Platform::Network::Reachability::SetReachable(true);
                break;
            case Op::FailWrites:
                App()->InjectFailure(Platform::Cloud::CloudOperation::CommitBatch, Platform::Cloud::CloudErrorCode::Unavailable, step.a);
                App()->InjectFailure(Platform::Cloud::CloudOperation::CommitTransaction, Platform::Cloud::CloudErrorCode::Unavailable, step.a);
                App()->InjectFailure(Platform::Cloud::CloudOperation::SetDocument, Platform::Cloud::CloudErrorCode::Unavailable, step.a);
                break;
            case Op::Restart: Start(step.device); break;
            case Op::Silent: break;
            case Op::Play:
                _stack->tournaments->GetApplyTournamentGameStatisticsUseCaseProvider()->Provide()->Execute(
                    {_userId, kTournament, kSeason, kGame,
                     {{kTimeProperty, VK::Core::Properties::PropertyValue(VK::Core::Entities::GamePropertyType::Double,
                                                                          kTimes[step.a])}}});
                break;
            case Op::PushStatistics: PushStatistics(); break;
            case Op::PullProfile: PullProfile(); break;
        }
    }

    void PushStatistics() {
        auto push = _stack->tournaments->GetPushTournamentSeasonStatisticsUseCaseProvider()->Provide();
        Try(push->Execute({_userId, kTournament, kSeason}));
    }
    void PullProfile() {
        auto pull = _stack->tournaments->GetPullTournamentPlayerProfileUseCaseProvider()->Provide();
        Try(pull->Execute({_userId, kTournament, kSeason, true}));
    }

    void PushDc() {
        auto days = _stack->dc.domain->GetPushDcDaysResultsUseCaseProvider()->Provide();
        auto saves = _stack->dc.domain->GetPushDcGameSavesUseCaseProvider()->Provide();
        auto months = _stack->dc.domain->GetPushDcMonthsSummariesUseCaseProvider()->Provide();
        Try(days->Execute(Player()));
        Try(saves->Execute(Player()));
        Try(months->Execute(Player()));
    }

    LocalState ReadLocal() {
        LocalState state;
        auto& dc = *_stack->dc.local;
        for (const auto& row : dc.GetLocalDcDaysResultsRepositoryProvider()->Provide()->GetLocalDcDaysResults(
                 _userId, 0, DayKey(2100, 1, 1))) {
            const auto& day = row.DcDayResult();
            const auto id = DayId(day.DayTimestamp());
            state.days[id] = day.Progress();
            if (row.IsDirty()) state.dirty.push_back("day " + id);
            if (!dc.GetLocalDcDayResultAuthenticatorProvider()->Provide()->IsAuthentic(row)) state.forged.push_back("day " + id);
            if (auto save = dc.GetLocalDcGameSavesRepositoryProvider()->Provide()->GetLocalDcGameSave(_userId, day.DayTimestamp())) {
                if (save->IsDirty()) state.dirty.push_back("game save " + id);
                if (!dc.GetLocalDcGameSaveAuthenticatorProvider()->Provide()->IsAuthentic(*save))
                    state.forged.push_back("game save " + id);
            }
        }
        for (const auto& summary : dc.GetLocalDcMonthsSummariesRepositoryProvider()->Provide()->GetLocalDcMonthsSummaries(_userId)) {
            const auto& month = summary.Result();
            const auto id = MonthOf(DayId(month.DcMonthResult().MonthTimestamp()));
            state.months[id] = month.DcMonthResult().DaysCompleted();
            if (month.IsDirty()) state.dirty.push_back("month " + id);
            if (!dc.GetLocalDcMonthResultAuthenticatorProvider()->Provide()->IsAuthentic(month))
                state.forged.push_back("month " + id);
            if (const auto& reward = summary.UserReward()) {
                if (reward->IsDirty()) state.dirty.push_back("month reward " + id);
                if (!dc.GetLocalDcUserMonthRewardAuthenticatorProvider()->Provide()->IsAuthentic(*reward))
                    state.forged.push_back("month reward " + id);
            }
        }
        for (const auto& row : _stack->Inventory()->GetLocalInventoryItems(_userId)) {
            const auto& id = row.InventoryItem().CatalogItem().Id();
            state.inventory[id] = row.InventoryItem().Amount();
            if (row.IsDirty()) state.dirty.push_back("inventory " + id);
            if (!_stack->InventoryAuthenticator()->IsAuthentic(row)) state.forged.push_back("inventory " + id);
        }
        auto statistics = _stack->localTournaments->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()->Provide();
        auto statisticAuthenticator =
            _stack->localTournaments->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()->Provide();
        for (const auto& row : statistics->Get(_userId, kTournament, kSeason)) {
            const auto id = row.GamePropertyValue().GamePropertyId();
            if (row.GameId() == kGame && id == kTimeProperty && row.GamePropertyValue().PropertyValue().IsDouble())
                state.bestTime = std::get<double>(row.GamePropertyValue().PropertyValue().Value());
            if (row.IsDirty()) state.dirty.push_back("tournament statistic " + id);
            if (!statisticAuthenticator->IsAuthentic(row)) state.forged.push_back("tournament statistic " + id);
        }
        for (const auto& row : _stack->Wallets()->GetLocalWallets(_userId)) {
            const auto& id = row.Wallet().CurrencyId();
            state.wallets[id] = row.Wallet().Balance();
            if (row.IsDirty()) state.dirty.push_back("wallet " + id);
            if (!_stack->WalletAuthenticator()->IsAuthentic(row)) state.forged.push_back("wallet " + id);
        }
        return state;
    }

    std::string CheckQuietPoint() {
        std::ostringstream broken;
        if (_stack) {
            auto local = ReadLocal();
            for (const auto& row : local.forged)
                broken << "device " << _current << ": the token of " << row << " does not verify\n";
            auto& ever = _ever100[_current];
            for (const auto& day : ever)
                if (local.days[day] < 100)
                    broken << "device " << _current << ": the completed day " << day << " went back to " << local.days[day] << "\n";
            for (const auto& [day, progress] : local.days)
                if (progress == 100) ever.insert(day);
        }
        auto cloud = CloudState::Read(App(), _userId);
        for (const auto& day : _cloud100)
            if (cloud.days[day] < 100) broken << "cloud: the completed day " << day << " went back to " << cloud.days[day] << "\n";
        for (const auto& [day, progress] : cloud.days)
            if (progress == 100) _cloud100.insert(day);
        for (const auto& [month, most] : _cloudMonths)
            if (cloud.months[month] < most)
                broken << "cloud: the completed days of " << month << " went down from " << most << " to " << cloud.months[month] << "\n";
        for (const auto& [month, count] : cloud.months) _cloudMonths[month] = std::max(_cloudMonths[month], count);
        for (const auto& [item, most] : _cloudInventory)
            if (cloud.inventory[item] < most)
                broken << "cloud: the amount of " << item << " went down from " << most << " to " << cloud.inventory[item] << "\n";
        for (const auto& [item, amount] : cloud.inventory) _cloudInventory[item] = std::max(_cloudInventory[item], amount);
        return broken.str();
    }

    void PullAll() {
        for (unsigned month : _months) Try(_stack->service->GetDailyChallengesResults(Utc(2026, month, 1), DataSource::Remote));
        Try(_stack->service->GetDailyChallengesMonthlySummaries(DataSource::Remote));
        auto pull = _stack->InventoryPull();
        Try(pull->Execute(Player()));
        PullProfile();
    }

    // Every device online with a server that answers: each pushes what it holds and pulls,
    // twice round, so what any of them held has reached all the others.
    std::string FinalSync() {
        _silent = false;
        _online.assign(3, true);
        std::ostringstream broken;
        for (int round = 0; round < 2; ++round)
            for (int device = 0; device < 3; ++device) {
                Use(device);
                Platform::Network::Reachability::SetReachable(true);
                App()->SetServerSilent(false);
                App()->ClearInjectedFailures();
                PushDc();
                auto inventory = _stack->InventoryPush();
                Try(inventory->Execute(Player()));
                const bool walletsDirty = !_stack->Wallets()->GetLocalWallets(_userId).empty() &&
                                          _stack->Wallets()->GetLocalWallets(_userId).front().IsDirty();
                auto wallets = _stack->WalletsPush();
                Try(wallets->Execute(Player()));
                PushStatistics();
                Settle(false);
                if (walletsDirty) {
                    auto cloud = CloudState::Read(App(), _userId);
                    auto local = _stack->Wallets()->GetLocalWallets(_userId).front().Wallet().Balance();
                    if (cloud.wallets["coins"] != local)
                        broken << "device " << device << ": the pushed balance " << local << " is not the cloud's "
                               << cloud.wallets["coins"] << "\n";
                }
                PullAll();
                Settle(false);
                if (auto quiet = CheckQuietPoint(); !quiet.empty()) broken << quiet;
            }
        if (!broken.str().empty()) return "after the final sync:\n" + broken.str();

        auto cloud = CloudState::Read(App(), _userId);
        {
            std::set<std::string> cloudCompleted;
            for (const auto& [day, progress] : cloud.days)
                if (progress == 100) cloudCompleted.insert(day);
            for (const auto& day : _completed)
                if (!cloudCompleted.contains(day)) broken << "cloud: the completed day " << day << " is lost (" << cloud.days[day] << ")\n";
        }
        {
            std::map<std::string, std::int32_t> completedByMonth;
            for (const auto& day : _completed) ++completedByMonth[MonthOf(day)];
            for (const auto& [month, count] : completedByMonth)
                if (cloud.months[month] != count)
                    broken << "cloud: " << month << " counts " << cloud.months[month] << " completed days, the player has " << count << "\n";
        }
        for (const auto& [item, amount] : _granted)
            if (cloud.inventory[item] != amount)
                broken << "cloud: the amount of " << item << " is " << cloud.inventory[item] << ", granted " << amount << "\n";
        for (int device = 0; device < 3; ++device) {
            Use(device);
            PullAll();
            Settle(false);
            auto local = ReadLocal();
            for (const auto& row : local.dirty)
                broken << "device " << device << ": " << row << " never reached the cloud\n";
            for (const auto& [day, progress] : cloud.days)
                if (local.days[day] != progress)
                    broken << "device " << device << ": the day " << day << " holds " << local.days[day] << ", the cloud " << progress << "\n";
            for (const auto& [month, count] : cloud.months)
                if (local.months[month] != count)
                    broken << "device " << device << ": " << month << " counts " << local.months[month] << " completed days, the cloud "
                           << count << "\n";
            for (const auto& [item, amount] : cloud.inventory)
                if (local.inventory[item] != amount)
                    broken << "device " << device << ": the amount of " << item << " is " << local.inventory[item]
                           << ", the cloud's " << amount << "\n";
            // The cloud keeps what was pushed; a device keeps it as stored, to five decimals.
            std::optional<double> cloudTime;
            if (cloud.bestTime) cloudTime = VK::Core::Properties::PropertyValue::RoundToFiveDecimals(*cloud.bestTime);
            if (local.bestTime != cloudTime)
                broken << "device " << device << ": the best time is " << local.bestTime.value_or(-1) << ", the cloud's "
                       << cloudTime.value_or(-1) << "\n";
        }
        return broken.str().empty() ? "" : "after the final sync:\n" + broken.str();
    }

    fs::path _root;
    std::string _userId;
    std::vector<std::unique_ptr<TestSupport::VeskInstallation>> _devices;
    std::vector<std::unique_ptr<SyncStack>> _stacks;
    std::vector<std::shared_ptr<Platform::Cloud::CloudApp>> _apps;
    SyncStack* _stack = nullptr;
    int _current = -1;
    bool _silent = false;
    std::vector<bool> _online;
    // What must never be lost or go down.
    std::set<std::string> _completed;
    std::set<unsigned> _months;  // the months any day was saved in
    std::map<std::string, std::int32_t> _granted;
    std::vector<std::set<std::string>> _ever100;
    std::set<std::string> _cloud100;
    std::map<std::string, std::int32_t> _cloudMonths;
    std::map<std::string, std::int32_t> _cloudInventory;
};

std::optional<std::uint64_t> EnvNumber(const char* name) {
    const char* text = std::getenv(name);
    if (!text || !*text) return std::nullopt;
    return std::stoull(text);
}

// The sequences are shared out among a few tests, so a parallel test run takes them side by
// side.
constexpr int kShards = 8;

class RandomizedSyncTest : public TestSupport::VeskInstallationsFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        VeskInstallationsFixture::SetUp();
        // Where the machine has a memory file system the worlds live there: a sequence
        // commits hundreds of times, and none of that needs to wait for a disk.
        if (fs::is_directory("/dev/shm")) {
            const char* before = std::getenv("TMPDIR");
            std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
            ::setenv("TMPDIR", "/dev/shm", 1);
            memory.emplace();
            if (saved)
                ::setenv("TMPDIR", saved->c_str(), 1);
            else
                ::unsetenv("TMPDIR");
        }
        // The player's three installations, signed in and configured once; each sequence
        // starts from a copy.
        templateFolder = Root() / "template";
        ::setenv(Platform::Cloud::CloudApp::ServerFileVariable, (templateFolder / "cloud_server.sqlite").c_str(), 1);
        std::vector<std::unique_ptr<TestSupport::VeskInstallation>> devices;
        std::unique_ptr<SyncStack> stack;
        for (int i = 0; i < 3; ++i) {
            devices.push_back(std::make_unique<TestSupport::VeskInstallation>(templateFolder / ("d" + std::to_string(i)),
                                                                              World::DeviceId(i)));
            auto id = StartPlayer(*devices.back(), stack, userId.empty() ? std::nullopt : std::optional(userId));
            if (userId.empty()) userId = id;
            for (const char* item : kItems)
                devices.back()->Database()->Execute(
                    "INSERT OR IGNORE INTO CATALOG_ITEMS(ID, CLASS, FAMILY, PATH) VALUES(?, 'bottle', 'f', 'p');", std::string(item));
            // The player joins the season on every device, as one who plays it there.
            auto registration = stack->tournaments->GetRegisterPlayerInTournamentUseCaseProvider()->Provide();
            Run(registration->Execute({userId, kTournament, kSeason}));
            Settle(false);
            stack.reset();
            devices.back()->cloudCore.reset();
            devices.back()->databaseCore.reset();
        }
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
    }

    // The first broken invariant of the sequence, or empty.
    std::string Play(const std::vector<Step>& steps, std::size_t& failedAt) {
        World world(Root() / ("run" + std::to_string(++runs)), templateFolder, userId);
        return world.Play(steps, failedAt);
    }

    // The shortest sequence that still fails, found by leaving steps out one at a time.
    std::vector<Step> Shrink(std::vector<Step> steps, std::size_t failedAt, std::string& message) {
        if (failedAt < steps.size()) steps.resize(failedAt + 1);
        for (bool shorter = true; shorter;) {
            shorter = false;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                auto candidate = steps;
                candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
                std::size_t at = 0;
                auto broken = Play(candidate, at);
                if (broken.empty()) continue;
                if (at < candidate.size()) candidate.resize(at + 1);
                steps = std::move(candidate);
                message = broken;
                shorter = true;
                break;
            }
        }
        return steps;
    }

    fs::path Root() const { return memory ? memory->Path() : temp.Path(); }

    std::optional<TestSupport::TempDir> memory;
    fs::path templateFolder;
    std::string userId;
    int runs = 0;
    TestSupport::LogCapture log;
};

TEST_P(RandomizedSyncTest, NoSequenceOfDevicesFailuresAndRestartsLosesOrLowersAnything) {
    const int shard = GetParam();
    const auto single = EnvNumber("SYNC_SEED");
    if (single && shard != 0) GTEST_SKIP() << "SYNC_SEED runs in the first share only";
    const auto total = EnvNumber("SYNC_SEQUENCES").value_or(kShards * 25);
    const auto length = static_cast<int>(EnvNumber("SYNC_STEPS").value_or(10));
    int failures = 0;
    for (std::uint64_t n = static_cast<std::uint64_t>(shard); n < (single ? 1 : total) && failures < 3; n += kShards) {
        const auto seed = single.value_or(20261229 + n);
        auto steps = Generate(seed, length);
        std::size_t failedAt = 0;
        auto broken = Play(steps, failedAt);
        if (broken.empty()) continue;
        ++failures;
        auto shortest = Shrink(steps, failedAt, broken);
        ADD_FAILURE() << "seed " << seed << " (SYNC_SEED=" << seed << " SYNC_STEPS=" << length
                      << " reruns it), shortest failing sequence:\n"
                      << Describe(shortest) << broken;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, RandomizedSyncTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace SyncTests
