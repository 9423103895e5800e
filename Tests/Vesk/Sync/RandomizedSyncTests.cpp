// One player on three installations sharing one cloud, driven by seeded random sequences of
// what play does: saves, grants, wallet edits, tournament joins, games, results and rewards,
// pulls and pushes, offline spells (the network off, or the client answering from its cache
// and holding its writes), failed writes, a silent server, restarts and kills.
//
// Each installation is a process of its own (this program started again as a child), so each
// has its own data folder, device identifier, network, clock and cloud client, and a kill is
// a real kill. The test sends it one command at a time. Nothing a step starts is awaited: the
// device's cloud requests wait in its client until the test lets the server answer them, a
// few at a time (the step's "answers"), while time may pass on the device's clock (so time
// limits run out with the write still on its way). So the steps of one device overlap, and
// another device's writes land between one device's read and its write. Requests go in
// rounds rather than on a timer so that a seed always replays the same run.
//
// After every step the invariants that hold whatever the order are checked; after a final
// sync of every device, that nothing was lost, everything any installation holds is in the
// cloud, and everyone agrees with it. A failing sequence is shrunk by removing steps and
// printed with its seed.
//
// SYNC_SEQUENCES=N runs N sequences (default 32), SYNC_SEED=S reruns the one of seed S,
// SYNC_STEPS=K makes sequences of K steps (default 12), SYNC_REPLAY='...' replays the shortest
// sequence a failure printed, SYNC_SHRINK=0 prints failures unshrunk, SYNC_TRACE=1 prints what
// the device holds after each step, and SYNC_DEVICE_ERRORS=DIR keeps the device processes' errors.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include <sqlite3.h>

#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/ShippedConfiguration.h"
#include "Tests/Vesk/Sync/SyncFixture.h"
#include "Vesk/Vesk.Core/Sync/SyncLane.h"
#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/LocalUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/RemoteUsersDataModule.h"
#include "Vesk/Vesk.Domain.Users/DI/UsersDomainModule.h"
#include "Vesk/Vesk.Features.DailyChallenges/DI/DailyChallengesFeatureModule.h"
#include "Vesk/Vesk/Sync/LaneDailyChallengesDomainModule.h"
#include "Vesk/Vesk/Sync/LaneInventoryDomainModule.h"
#include "Vesk/Vesk/Sync/LaneTournamentsDomainModule.h"
#include "Vesk/Vesk/Sync/LaneUsersDomainModule.h"
#include "Vesk/Vesk/Sync/NetworkReturnWatch.h"
#include "Vesk/Vesk/Sync/PendingPushes.h"
#include "Vesk/Vesk/VeskApplication.h"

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
    Offline,     // the network is off
    Cached,      // the client loses the server: reads come from its cache, writes wait in it
    Online,
    FailWrites,  // the next writes of the device fail
    Silent,      // the server takes requests and never answers, or answers again
    Restart,     // the game closed and started again
    Kill,        // the game's process killed, then started again from its files
    Join,        // the player joins the season
    Play,        // a finished game's statistics: levels (summed), best level (the greatest), a time (the least)
    PushStatistics,
    PullProfile,
    Result,      // the player's result of the season, stored on this device
    PushResults,
    PullResults,
    Reward,      // a reward of the season given on this device
    PushRewards,
    PullRewards,
    LoseAccount,  // the server loses the account: this device signs in to a new one, the others are gone with it
};

// Times as a game measures them, most with more decimals than a stored statistic keeps.
const double kTimes[] = {2.123456789, 1.0 / 3, 0.1 + 0.2, 7.5, 3.14159265358979, 12.0000001};
constexpr const char* kSumProperty = "levels_completed";
constexpr const char* kMaxProperty = "best_level";
const char* kItems[] = {"sync-a", "sync-b", "sync-c"};
// The seconds that may pass on a device while its requests are on their way: past five, the
// time limit of a request runs out while its write still reaches the server later.
const int kSeconds[] = {0, 0, 0, 0, 1, 2, 6};

struct Step {
    Op op;
    int device;
    int a = 0;
    int b = 0;
    int answers = 0;  // rounds of the device's requests the server answers after the step
    int seconds = 0;  // passing on the device's clock before those answers

    std::string Text() const {
        const std::string d = "device " + std::to_string(device) + ": ";
        std::string text;
        switch (op) {
            case Op::Save: text = d + "save 2026-" + std::to_string(a / 100) + "-" + std::to_string(a % 100) + " at " + std::to_string(b); break;
            case Op::CompleteShare: text = d + "complete February days with day % 3 == " + std::to_string(a); break;
            case Op::PullDays: text = d + "pull the days of 2026-" + std::to_string(a); break;
            case Op::PullDay: text = d + "pull the day 2026-" + std::to_string(a / 100) + "-" + std::to_string(a % 100); break;
            case Op::PullMonths: text = d + "pull the months"; break;
            case Op::PushDc: text = d + "push days, saves and months"; break;
            case Op::Grant: text = d + "grant " + std::to_string(b) + " of item " + std::to_string(a); break;
            case Op::PullInventory: text = d + "pull the inventory"; break;
            case Op::PushInventory: text = d + "push the inventory"; break;
            case Op::EditWallet: text = d + "edit coins by " + std::to_string(a); break;
            case Op::PushWallets: text = d + "push the wallets"; break;
            case Op::Offline: text = d + "offline"; break;
            case Op::Cached: text = d + "the client loses the server (reads from its cache, writes wait)"; break;
            case Op::Online: text = d + "online"; break;
            case Op::FailWrites: text = d + "the next " + std::to_string(a) + " writes fail"; break;
            case Op::Silent: text = std::string(a ? "the server goes silent" : "the server answers again") + " (at device " + std::to_string(device) + ")"; break;
            case Op::Restart: text = d + "restart"; break;
            case Op::Kill:
                text = d + (a == 0 ? "killed" : a == 1 ? "killed once the server took its requests, before it saw the answers"
                                                       : "killed while it handles the answers");
                break;
            case Op::Join: text = d + "join the season"; break;
            case Op::Play:
                text = d + "play: " + std::to_string(a + 1) + " levels, best level " + std::to_string(b) + ", " + std::to_string(kTimes[a + b % 4]) + " s";
                break;
            case Op::PushStatistics: text = d + "push the tournament statistics"; break;
            case Op::PullProfile: text = d + "pull the tournament profile"; break;
            case Op::Result: text = d + "store the season's result in state " + std::to_string(a); break;
            case Op::PushResults: text = d + "push the results"; break;
            case Op::PullResults: text = d + "pull the results"; break;
            case Op::Reward: text = d + "reward place " + std::to_string(a) + " with " + std::to_string(b) + " coins"; break;
            case Op::PushRewards: text = d + "push the rewards"; break;
            case Op::PullRewards: text = d + "pull the rewards"; break;
            case Op::LoseAccount: text = d + "the server loses the account; the device signs in to a new one"; break;
        }
        if (op != Op::Silent && (answers > 0 || seconds > 0))
            text += " (then " + std::to_string(seconds) + " s pass and " + std::to_string(answers) + " rounds are answered)";
        return text;
    }
};

std::string Describe(const std::vector<Step>& steps) {
    std::ostringstream out;
    for (std::size_t i = 0; i < steps.size(); ++i) out << "  " << i + 1 << ". " << steps[i].Text() << "\n";
    return out.str();
}

// A sequence as SYNC_REPLAY takes it: "op device a b answers seconds" for each step, ';' between.
std::string Encode(const std::vector<Step>& steps) {
    std::string text;
    for (const auto& s : steps)
        text += (text.empty() ? "" : ";") + std::to_string(static_cast<int>(s.op)) + " " + std::to_string(s.device) + " " +
                std::to_string(s.a) + " " + std::to_string(s.b) + " " + std::to_string(s.answers) + " " + std::to_string(s.seconds);
    return text;
}
std::vector<Step> Decode(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ';');) {
        std::istringstream fields(item);
        int op = 0;
        Step step{Op::Save, 0};
        if (fields >> op >> step.device >> step.a >> step.b >> step.answers >> step.seconds) {
            step.op = static_cast<Op>(op);
            steps.push_back(step);
        }
    }
    return steps;
}

std::vector<Step> Generate(std::uint64_t seed, int length) {
    std::mt19937_64 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
    struct Weighted {
        Op op;
        int weight;
    };
    const std::vector<Weighted> table = {
        {Op::Save, 16},         {Op::CompleteShare, 3},  {Op::PullDays, 6},       {Op::PullDay, 3},
        {Op::PullMonths, 5},    {Op::PushDc, 5},         {Op::Grant, 7},          {Op::PullInventory, 5},
        {Op::PushInventory, 5}, {Op::EditWallet, 3},     {Op::PushWallets, 3},    {Op::Offline, 3},
        {Op::Cached, 3},        {Op::Online, 5},         {Op::FailWrites, 3},     {Op::Silent, 2},
        {Op::Restart, 2},       {Op::Kill, 3},           {Op::Join, 6},           {Op::Play, 8},
        {Op::PushStatistics, 5}, {Op::PullProfile, 4},   {Op::Result, 2},         {Op::PushResults, 2},
        {Op::PullResults, 2},   {Op::Reward, 2},         {Op::PushRewards, 2},    {Op::PullRewards, 2},
        {Op::LoseAccount, 1},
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
            case Op::Kill: step.a = pick(3); break;
            case Op::Play:
                step.a = pick(3);
                step.b = 1 + pick(20);
                break;
            case Op::Result: step.a = pick(3); break;
            case Op::Reward:
                step.a = 1 + pick(3);
                step.b = 10 * (1 + pick(5));
                break;
            default: break;
        }
        step.answers = pick(4);
        step.seconds = kSeconds[pick(7)];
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

double AsNumber(const VK::Core::Properties::PropertyValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t> || std::is_same_v<V, double>)
                return static_cast<double>(v);
            else
                return -1;
        },
        value.Value());
}

// What one device holds for the player, as the device tells it: one line a record.
struct LocalState {
    std::map<std::string, std::int32_t> days;
    std::map<std::string, std::int32_t> months;
    std::map<std::string, std::int32_t> inventory;
    std::map<std::string, std::int64_t> wallets;
    std::map<std::string, double> statistics;
    std::set<std::string> results;
    std::set<std::string> rewards;  // by group and place, as the cloud names their documents
    std::vector<std::string> dirty;   // rows not pushed yet, by table and key
    std::vector<std::string> forged;  // rows whose token fails

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& [id, v] : days) lines.push_back("day " + id + " " + std::to_string(v));
        for (const auto& [id, v] : months) lines.push_back("month " + id + " " + std::to_string(v));
        for (const auto& [id, v] : inventory) lines.push_back("item " + id + " " + std::to_string(v));
        for (const auto& [id, v] : wallets) lines.push_back("wallet " + id + " " + std::to_string(v));
        for (const auto& [id, v] : statistics) {
            char text[64];
            std::snprintf(text, sizeof text, "%.17g", v);
            lines.push_back("stat " + id + " " + text);
        }
        for (const auto& id : results) lines.push_back("result " + id);
        for (const auto& id : rewards) lines.push_back("reward " + id);
        for (const auto& row : dirty) lines.push_back("dirty " + row);
        for (const auto& row : forged) lines.push_back("forged " + row);
        return lines;
    }
    static LocalState Parse(const std::vector<std::string>& lines) {
        LocalState state;
        for (const auto& line : lines) {
            std::istringstream in(line);
            std::string kind, id;
            in >> kind;
            if (kind == "dirty" || kind == "forged") {
                std::string rest;
                std::getline(in >> std::ws, rest);
                (kind == "dirty" ? state.dirty : state.forged).push_back(rest);
                continue;
            }
            in >> id;
            if (kind == "day") in >> state.days[id];
            if (kind == "month") in >> state.months[id];
            if (kind == "item") in >> state.inventory[id];
            if (kind == "wallet") in >> state.wallets[id];
            if (kind == "stat") in >> state.statistics[id];
            if (kind == "result") state.results.insert(id);
            if (kind == "reward") state.rewards.insert(id);
        }
        return state;
    }
};

// ---------------------------------------------------------------------------------------------
// The installation's side: the child process that runs one device and does what it is told.

// The device's pushes and pulls on one lane, composed over the stack's modules as the root
// composes its own: the daily challenges (and the service's own pushes), the inventory push,
// the tournaments and the wallets; and what waits is sent when the network comes back.
struct LaneStack {
    explicit LaneStack(TestSupport::VeskInstallation& installation, SyncStack& stack)
        : lane(std::make_shared<VK::Core::Sync::SyncLane>()),
          dcDomain(std::make_shared<VK::Sync::LaneDailyChallengesDomainModule>(lane, stack.dc.domain)),
          inventoryDomain(std::make_shared<VK::Sync::LaneInventoryDomainModule>(lane, stack.inventoryDomain)),
          tournaments(std::make_shared<VK::Sync::LaneTournamentsDomainModule>(lane, stack.tournaments)),
          usersDomain(std::make_shared<VK::Sync::LaneUsersDomainModule>(
              lane, std::make_shared<VK::Domain::Users::DI::UsersDomainModule>(
                        std::make_shared<VK::Data::Games::Local::DI::LocalGamesDataModule>(installation.databaseCore),
                        std::make_shared<VK::Data::Users::Local::DI::LocalUsersDataModule>(installation.databaseCore),
                        std::make_shared<VK::Data::Users::Remote::DI::RemoteUsersDataModule>(installation.cloudCore),
                        stack.localWallets, stack.remoteWallets))),
          pendingPushes(std::make_shared<VK::Sync::PendingPushes>(installation.databaseCore, usersDomain, dcDomain,
                                                                   inventoryDomain, tournaments)),
          networkReturn(std::make_unique<VK::Sync::NetworkReturnWatch>(stack.dc.client, pendingPushes)),
          service(std::make_shared<DF::DI::DailyChallengesFeatureModule>(installation.databaseCore, stack.dc.client,
                                                                          stack.dc.local, stack.localInventory, dcDomain,
                                                                          inventoryDomain)
                      ->GetDailyChallengesServiceProvider()
                      ->Provide()) {}

    std::shared_ptr<VK::Core::Sync::SyncLane> lane;
    std::shared_ptr<VK::Domain::DailyChallenges::DI::IDailyChallengesDomainModule> dcDomain;
    std::shared_ptr<VK::Domain::Inventory::DI::IInventoryDomainModule> inventoryDomain;
    std::shared_ptr<VK::Domain::Tournaments::DI::ITournamentsDomainModule> tournaments;
    std::shared_ptr<VK::Domain::Users::DI::IUsersDomainModule> usersDomain;
    std::shared_ptr<VK::Sync::PendingPushes> pendingPushes;
    std::unique_ptr<VK::Sync::NetworkReturnWatch> networkReturn;
    std::shared_ptr<DF::IDailyChallengesService> service;
};

class Device {
public:
    // One command; the answer's lines.
    std::vector<std::string> Handle(const std::string& command) {
        std::istringstream in(command);
        std::string verb;
        in >> verb;
        std::vector<std::string> answer;
        if (verb == "open") {
            in >> _folder >> _deviceId >> _userId >> _serverFile;
            // A world of its own: nothing of the one before (a restart keeps them, a new world does not).
            _network = Network::Online;
            _silent = false;
            Open();
        } else if (verb == "close") {
            Close();
        } else if (verb == "op") {
            int op = 0, a = 0, b = 0;
            in >> op >> a >> b;
            Apply(static_cast<Op>(op), a, b, answer);
        } else if (verb == "tick") {
            double seconds = 0;
            int rounds = 0;
            in >> seconds >> rounds;
            // Time passes while the requests are on their way, then the server answers them.
            if (seconds > 0) Platform::Loop::Step(seconds);
            for (int i = 0; i < rounds; ++i) Answer();
            Platform::Loop::StepFrames(3, 0);
        } else if (verb == "kill") {
            int when = 0;
            in >> when;
            if (when >= 1) {
                App()->ReleaseOperations();
                App()->WaitUntilIdle();
            }
            if (when >= 2) Platform::Loop::StepFrames(1, 0);
            std::raise(SIGKILL);
        } else if (verb == "final") {
            // Online with a server that answers, everything pushed, then pulled.
            Apply(Op::Online, 0, 0, answer);
            _silent = false;
            App()->SetServerSilent(false);
            App()->ClearInjectedFailures();
            Settle();
            const auto wallets = _stack->Wallets()->GetLocalWallets(_userId);
            if (!wallets.empty() && wallets.front().IsDirty())
                answer.push_back("pushed-balance " + std::to_string(wallets.front().Wallet().Balance()));
            PushAll();
            if (!Settle()) answer.push_back("unsettled after the pushes");
            std::string month;
            std::vector<unsigned> months;
            while (in >> month) months.push_back(static_cast<unsigned>(std::stoi(month)));
            PullAll(months);
            if (!Settle()) answer.push_back("unsettled after the pulls");
        } else if (verb == "relogin") {
            Close();
            SignInAsTheGameDoes();
            Open();
            answer.push_back("user " + _userId);
        } else if (verb == "state") {
            answer = ReadLocal().Lines();
        } else {
            answer.push_back("error unknown command " + verb);
        }
        return answer;
    }

private:
    // The task is not awaited; it and what runs it are kept until it ends.
    template <typename T>
    void Keep(const Platform::Async::Task<T>& task, std::shared_ptr<void> owner = nullptr) {
        _inflight.push_back([task, owner] { return task.IsCompleted(); });
    }
    template <typename R, typename A>
    static A ArgsOf(const VK::Core::ICommand<R, A>&);
    template <typename UseCase>
    void Start(const std::shared_ptr<UseCase>& useCase, const decltype(ArgsOf(std::declval<UseCase&>()))& args) {
        Keep(useCase->Execute(args), useCase);
    }
    std::shared_ptr<Platform::Cloud::CloudApp> App() { return Platform::Cloud::CloudApp::DefaultInstance(); }
    VK::Domain::UserIdArgument Player() const { return VK::Domain::UserIdArgument(_userId); }

    void Open() {
        ::setenv(Platform::Cloud::CloudApp::ServerFileVariable, _serverFile.c_str(), 1);
        _installation = std::make_unique<TestSupport::VeskInstallation>(_folder, _deviceId);
        Platform::Network::Reachability::SetReachable(true);
        StartPlayer(*_installation, _stack, _userId);
        _lane = std::make_unique<LaneStack>(*_installation, *_stack);
        // Signed in: what waits is sent, as the game's sign-in does.
        _lane->pendingPushes->PushAllOf(_userId);
        // From now on the server answers the device's requests only when the test says so.
        App()->HoldOperations();
        App()->KeepCache(true);
        App()->SetServerSilent(_silent);
        SetNetwork(_network);
    }
    // The game's own sign-in, which finds the account the server lost and moves the player's
    // rows to the new one.
    void SignInAsTheGameDoes() {
        TestSupport::VeskInstallation installation(_folder, _deviceId);
        installation.MakeCurrent();
        Platform::Network::Reachability::SetReachable(true);
        VK::VeskApplication::SetInstanceForTests(nullptr);
        {
            auto application = VK::VeskApplication::GetInstance();
            TestSupport::VeskInstallation::Run(application->Initialize(TestSupport::ShippedConfiguration()));
            _userId = TestSupport::VeskInstallation::Run(application->GetAuthorizationService()->Authorize()).Id();
            for (int i = 0; i < 30; ++i) {
                App()->WaitUntilIdle();
                Platform::Loop::StepFrames(2, 0);
            }
        }
        VK::VeskApplication::SetInstanceForTests(nullptr);
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
    }
    // The game closed by the player once what it had started ended (a kill is the abrupt
    // end): the server answers, time limits pass for what it keeps; then the cloud client goes
    // first, so anything still waiting on it ends while the modules and the database it
    // reaches are whole.
    void Close() {
        if (_stack) (void)Settle();
        if (_installation) _installation->cloudCore.reset();
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        for (int i = 0; i < 20; ++i) Platform::Loop::StepFrames(1, 0);
        _inflight.clear();
        _lane.reset();
        _stack.reset();
        if (_installation) _installation->databaseCore.reset();
        _installation.reset();
        Platform::Network::Reachability::SetReachable(true);
    }

    void Answer() {
        App()->ReleaseOperations();
        App()->WaitUntilIdle();
        App()->HoldOperations();
        Platform::Loop::StepFrames(5, 0);
    }
    // Until what was started has ended: the server answers, and later time passes too, so
    // requests a silent server kept give up on their time limits.
    bool Settle() {
        for (int i = 0; i < 16; ++i) {
            App()->ReleaseOperations();
            App()->WaitUntilIdle();
            Platform::Loop::StepFrames(2, i % 2 == 1 ? 1.0 : 0.0);
        }
        App()->WaitUntilIdle();
        App()->HoldOperations();
        for (const auto& done : _inflight)
            if (!done()) return false;
        _inflight.clear();
        return true;
    }

    enum class Network { Online, Offline, Cached };
    void SetNetwork(Network network) {
        _network = network;
        Platform::Network::Reachability::SetReachable(network != Network::Offline);
        App()->ServeFromCache(network == Network::Cached);
        if (network == Network::Cached)
            App()->HoldWrites();
        else
            App()->ReleaseWrites();
    }

    void Save(int monthDay, std::int32_t progress) {
        _lane->service->SaveDailyChallengeResult(DF::SaveDailyChallengeResultArgs(
            Utc(2026, static_cast<unsigned>(monthDay / 100), static_cast<unsigned>(monthDay % 100), 15, 30), progress,
            "classic", "{\"p\":" + std::to_string(progress) + "}"));
    }
    void PushDc() {
        Start(_lane->dcDomain->GetPushDcDaysResultsUseCaseProvider()->Provide(), Player());
        Start(_lane->dcDomain->GetPushDcGameSavesUseCaseProvider()->Provide(), Player());
        Start(_lane->dcDomain->GetPushDcMonthsSummariesUseCaseProvider()->Provide(), Player());
    }
    VK::Core::Properties::GamePropertyValue Statistic(const char* property, VK::Core::Entities::GamePropertyType type,
                                                      auto value) {
        return {property, VK::Core::Properties::PropertyValue(type, value)};
    }

    void Apply(Op op, int a, int b, std::vector<std::string>& answer) {
        auto& t = *_lane->tournaments;
        switch (op) {
            case Op::Save: Save(a, b); break;
            case Op::CompleteShare:
                for (int day = 1; day <= 28; ++day)
                    if (day % 3 == a) Save(200 + day, 100);
                break;
            case Op::PullDays:
                Keep(_lane->service->GetDailyChallengesResults(Utc(2026, static_cast<unsigned>(a), 1), DataSource::Remote));
                break;
            case Op::PullDay:
                Keep(_lane->service->GetDailyChallengeResult(Utc(2026, static_cast<unsigned>(a / 100), static_cast<unsigned>(a % 100)),
                                                              DataSource::Remote));
                break;
            case Op::PullMonths: Keep(_lane->service->GetDailyChallengesMonthlySummaries(DataSource::Remote)); break;
            case Op::PushDc: PushDc(); break;
            case Op::Grant: {
                const std::string item = kItems[a];
                std::int32_t amount = b;
                for (const auto& row : _stack->Inventory()->GetLocalInventoryItems(_userId))
                    if (row.InventoryItem().CatalogItem().Id() == item) amount += row.InventoryItem().Amount();
                _stack->Inventory()->AddOrUpdateLocalInventoryItems({DI::Local::LocalInventoryItemRawData(
                    _userId, item, amount, _stack->InventoryAuthenticator()->CreateToken(item, amount), 1000, 1000, true)});
                answer.push_back("granted " + item + " " + std::to_string(amount));
                break;
            }
            case Op::PullInventory: Start(_stack->InventoryPull(), Player()); break;
            case Op::PushInventory: Start(_lane->inventoryDomain->GetPushInventoryUseCaseProvider()->Provide(), Player()); break;
            case Op::EditWallet:
                try {
                    _stack->EditBalance()->Execute({_userId, "coins", a});
                } catch (const std::exception&) {
                    // Not enough coins: refused, nothing changes.
                }
                break;
            case Op::PushWallets: Start(_lane->usersDomain->GetPushClientWalletsUseCaseProvider()->Provide(), Player()); break;
            case Op::Offline: SetNetwork(Network::Offline); break;
            case Op::Cached: SetNetwork(Network::Cached); break;
            case Op::Online: SetNetwork(Network::Online); break;
            case Op::FailWrites:
                App()->InjectFailure(Platform::Cloud::CloudOperation::CommitBatch, Platform::Cloud::CloudErrorCode::Unavailable, a);
                App()->InjectFailure(Platform::Cloud::CloudOperation::CommitTransaction, Platform::Cloud::CloudErrorCode::Unavailable, a);
                App()->InjectFailure(Platform::Cloud::CloudOperation::SetDocument, Platform::Cloud::CloudErrorCode::Unavailable, a);
                break;
            case Op::Silent:
                _silent = a != 0;
                App()->SetServerSilent(_silent);
                break;
            case Op::Restart:
                Close();
                Open();
                break;
            case Op::Kill:
            case Op::LoseAccount: break;  // the test's own commands
            case Op::Join:
                Start(t.GetRegisterPlayerInTournamentUseCaseProvider()->Provide(), {_userId, kTournament, kSeason});
                break;
            case Op::Play: {
                using Type = VK::Core::Entities::GamePropertyType;
                try {
                    (void)t.GetApplyTournamentGameStatisticsUseCaseProvider()->Provide()->Execute(
                        {_userId, kTournament, kSeason, kGame,
                         {Statistic(kSumProperty, Type::Integer, static_cast<std::int32_t>(a + 1)),
                          Statistic(kMaxProperty, Type::Integer, static_cast<std::int32_t>(b)),
                          Statistic(kTimeProperty, Type::Double, kTimes[a + b % 4])}});
                } catch (const std::exception&) {
                    // The season is not joined on this device (nor pulled): the game offers no tournament game.
                }
                break;
            }
            case Op::PushStatistics:
                Start(t.GetPushTournamentSeasonStatisticsUseCaseProvider()->Provide(), {_userId, kTournament, kSeason});
                break;
            case Op::PullProfile:
                Start(t.GetPullTournamentPlayerProfileUseCaseProvider()->Provide(), {_userId, kTournament, kSeason, true});
                break;
            case Op::Result: {
                const auto now = static_cast<std::int64_t>(1'800'000'000 + a);
                (void)t.GetSaveTournamentPlayerResultsUseCaseProvider()->Provide()->Execute(
                    {{VK::Core::Entities::TournamentPlayerResult(_userId, kTournament, kSeason,
                                                                 static_cast<VK::Core::Entities::TournamentPlayerResultState>(a), now, now)},
                     true});
                break;
            }
            case Op::PushResults: Start(t.GetPushTournamentPlayerResultsUseCaseProvider()->Provide(), {_userId}); break;
            case Op::PullResults:
                Start(t.GetPullTournamentPlayerResultsUseCaseProvider()->Provide(), {_userId, kSeason, std::nullopt, true});
                break;
            case Op::Reward: {
                VK::Core::Entities::Reward reward(VK::Core::Entities::RewardType::Currency, std::nullopt,
                                                  VK::Core::Entities::Currency("coins", 100), b);
                (void)t.GetSaveTournamentPlayerRewardsUseCaseProvider()->Provide()->Execute(
                    {{VK::Core::Entities::TournamentPlayerReward(_userId, kTournament, kSeason, kGame, kSumProperty, a, reward,
                                                                 1'800'000'000)},
                     true});
                break;
            }
            case Op::PushRewards: Start(t.GetPushTournamentPlayerRewardsUseCaseProvider()->Provide(), {_userId}); break;
            case Op::PullRewards: Start(t.GetPullTournamentPlayerRewardsUseCaseProvider()->Provide(), {_userId, true}); break;
        }
    }

    void PushAll() {
        auto& t = *_lane->tournaments;
        PushDc();
        Start(_lane->inventoryDomain->GetPushInventoryUseCaseProvider()->Provide(), Player());
        Start(_lane->usersDomain->GetPushClientWalletsUseCaseProvider()->Provide(), Player());
        Start(t.GetPushTournamentSeasonStatisticsUseCaseProvider()->Provide(), {_userId, kTournament, kSeason});
        Start(t.GetPushTournamentPlayerResultsUseCaseProvider()->Provide(), {_userId});
        Start(t.GetPushTournamentPlayerRewardsUseCaseProvider()->Provide(), {_userId});
    }
    void PullAll(const std::vector<unsigned>& months) {
        auto& t = *_lane->tournaments;
        for (unsigned month : months) Keep(_lane->service->GetDailyChallengesResults(Utc(2026, month, 1), DataSource::Remote));
        Keep(_lane->service->GetDailyChallengesMonthlySummaries(DataSource::Remote));
        Start(_stack->InventoryPull(), Player());
        Start(t.GetPullTournamentPlayerProfileUseCaseProvider()->Provide(), {_userId, kTournament, kSeason, true});
        Start(t.GetPullTournamentPlayerResultsUseCaseProvider()->Provide(), {_userId, kSeason, std::nullopt, true});
        Start(t.GetPullTournamentPlayerRewardsUseCaseProvider()->Provide(), {_userId, true});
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
        auto& tournaments = *_stack->localTournaments;
        auto statistics = tournaments.GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()->Provide();
        auto statisticAuthenticator = tournaments.GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()->Provide();
        for (const auto& row : statistics->Get(_userId, kTournament, kSeason)) {
            const auto id = row.GamePropertyValue().GamePropertyId();
            if (row.GameId() == kGame && (id == kSumProperty || id == kMaxProperty || id == kTimeProperty))
                state.statistics[id] = AsNumber(row.GamePropertyValue().PropertyValue());
            if (row.IsDirty()) state.dirty.push_back("tournament statistic " + id);
            if (!statisticAuthenticator->IsAuthentic(row)) state.forged.push_back("tournament statistic " + id);
        }
        if (tournaments.GetLocalTournamentsPlayersRepositoryProvider()->Provide()->IsDirty(kTournament, kSeason, _userId))
            state.dirty.push_back("tournament player " + std::string(kSeason));
        auto results = tournaments.GetLocalTournamentsPlayersResultsRepositoryProvider()->Provide();
        auto resultAuthenticator = tournaments.GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide();
        for (bool dirty : {false, true})
            for (const auto& row : results->GetLocalTournamentPlayerResults(_userId, dirty)) {
                const auto& season = row.Result().TournamentSeasonId();
                state.results.insert(season);
                if (row.IsDirty()) state.dirty.push_back("tournament result " + season);
                // A result pulled without a token is stored so by design, never pushed.
                if (!row.Token().empty() && !resultAuthenticator->IsAuthentic(row))
                    state.forged.push_back("tournament result " + season);
            }
        auto rewards = tournaments.GetLocalTournamentsPlayersRewardsRepositoryProvider()->Provide();
        auto rewardAuthenticator = tournaments.GetLocalTournamentPlayerRewardAuthenticatorProvider()->Provide();
        for (bool dirty : {false, true})
            for (const auto& row : rewards->GetAllSeasonsLocalTournamentPlayerRewards(_userId, dirty)) {
                const auto& reward = row.TournamentPlayerReward();
                const auto group =
                    reward.TournamentSeasonId() + "-" + reward.GameId() + "-" + reward.GamePropertyId() + "-" + std::to_string(reward.Place());
                state.rewards.insert(group);
                const auto key = "tournament reward " + group;
                if (row.IsDirty() && std::find(state.dirty.begin(), state.dirty.end(), key) == state.dirty.end())
                    state.dirty.push_back(key);
                if (!row.Token().empty() && !rewardAuthenticator->IsAuthentic(row) &&
                    std::find(state.forged.begin(), state.forged.end(), key) == state.forged.end())
                    state.forged.push_back(key);
            }
        for (const auto& row : _stack->Wallets()->GetLocalWallets(_userId)) {
            const auto& id = row.Wallet().CurrencyId();
            state.wallets[id] = row.Wallet().Balance();
            if (row.IsDirty()) state.dirty.push_back("wallet " + id);
            if (!_stack->WalletAuthenticator()->IsAuthentic(row)) state.forged.push_back("wallet " + id);
        }
        return state;
    }

    std::string _folder, _deviceId, _userId, _serverFile;
    std::unique_ptr<TestSupport::VeskInstallation> _installation;
    std::unique_ptr<SyncStack> _stack;
    std::unique_ptr<LaneStack> _lane;
    std::vector<std::function<bool()>> _inflight;
    Network _network = Network::Online;
    bool _silent = false;
};

constexpr const char* kDeviceVariable = "SYNC_DEVICE_PROCESS";

class SyncDeviceProcess : public TestSupport::VeskInstallationsFixture {
protected:
    TestSupport::LogCapture log;
};

TEST_F(SyncDeviceProcess, AnswersTheRandomizedSyncTestsCommands) {
    if (!std::getenv(kDeviceVariable)) GTEST_SKIP() << "a device of the randomized sync test, started by it";
    std::FILE* commands = ::fdopen(TestSupport::ChildChannel::CommandsFd, "r");
    ASSERT_NE(commands, nullptr);
    Device device;
    std::string line;
    for (int c; (c = std::fgetc(commands)) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        std::vector<std::string> answer;
        try {
            answer = device.Handle(line);
        } catch (const std::exception& e) {
            answer.push_back(std::string("error ") + e.what());
        }
        line.clear();
        std::string text;
        for (const auto& a : answer) text += a + "\n";
        text += ".\n";
        if (::write(TestSupport::ChildChannel::AnswersFd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) break;
    }
    std::fclose(commands);
    ::_exit(0);  // the test's process owns what the fixture would tidy up
}

// ---------------------------------------------------------------------------------------------
// The test's side.

// A device process, started again when it was killed.
class DeviceProcess {
public:
    explicit DeviceProcess(fs::path errors) : _errors(std::move(errors)) {}

    std::vector<std::string> Ask(const std::string& command) {
        if (!_channel || !_channel->Alive())
            _channel = std::make_unique<TestSupport::ChildChannel>(
                "SyncDeviceProcess.*", std::vector<std::string>{std::string(kDeviceVariable) + "=1"}, _errors);
        auto answer = _channel->Ask(command);
        if (!answer)
            throw std::runtime_error("the device process ended at '" + command + "' (status " + std::to_string(_channel->Status()) +
                                     "), its errors in " + _errors.string());
        for (const auto& line : *answer)
            if (line.starts_with("error ")) throw std::runtime_error("the device could not do '" + command + "': " + line);
        return *answer;
    }
    // The process is killed by its own command, at the moment the command names.
    void Kill(int when) {
        if (_channel && _channel->Alive() && _channel->Ask("kill " + std::to_string(when))) throw std::runtime_error("a killed device answered");
        _channel.reset();
    }

private:
    fs::path _errors;
    std::unique_ptr<TestSupport::ChildChannel> _channel;
};

// One run of a sequence in a world of its own: the template's three installations and cloud,
// copied.
class World {
public:
    World(const fs::path& root, const fs::path& templateFolder, const std::string& userId, std::vector<DeviceProcess>& devices)
        : _root(root), _userId(userId), _devices(devices) {
        fs::copy(templateFolder, root, fs::copy_options::recursive);
        Platform::Cloud::CloudAppOptions options;
        options.serverFile = root / "cloud_server.sqlite";
        options.deviceFolder = root / "reader";
        fs::create_directories(options.deviceFolder);
        _reader = Platform::Cloud::CloudApp::Create(options);
        for (int i = 0; i < 3; ++i) Open(i);
        _ever.resize(3);
    }
    ~World() {
        for (auto& device : _devices) {
            try {
                device.Ask("close");
            } catch (const std::exception&) {
            }
        }
        _reader.reset();
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    static std::string DeviceId(int i) { return std::string(32, static_cast<char>('a' + i)); }

    // Runs the steps; the first broken invariant, or empty.
    std::string Play(const std::vector<Step>& steps, std::size_t& failedAt) {
        for (failedAt = 0; failedAt < steps.size(); ++failedAt) {
            auto step = steps[failedAt];
            // After a lost account only the device that signed in to the new one plays on.
            if (_gone[step.device]) step.device = _survivor;
            Apply(step);
            if (step.op != Op::Silent && (step.seconds > 0 || step.answers > 0))
                Ask(step.device, "tick " + std::to_string(step.seconds) + " " + std::to_string(step.answers));
            auto local = ReadLocal(step.device);
            if (std::getenv("SYNC_TRACE")) {
                std::cerr << "after " << step.Text() << ":\n";
                for (const auto& line : local.Lines()) std::cerr << "    " << line << "\n";
            }
            if (auto broken = Check(step.device, local); !broken.empty()) return broken;
        }
        return FinalSync();
    }

private:
    std::vector<std::string> Ask(int device, const std::string& command) { return _devices[device].Ask(command); }
    // The server forgets the account: its documents and its sign-in.
    void LoseAccount() {
        sqlite3* db = nullptr;
        if (sqlite3_open((_root / "cloud_server.sqlite").c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open the server file");
        sqlite3_busy_timeout(db, 30000);
        sqlite3_stmt* statement = nullptr;
        for (const char* sql : {"DELETE FROM documents WHERE path LIKE 'vesk_users/' || ?1 || '%' OR path LIKE '%-' || ?1;",
                                "DELETE FROM accounts WHERE uid = ?1;"}) {
            sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
            sqlite3_bind_text(statement, 1, _userId.c_str(), -1, SQLITE_TRANSIENT);
            const int done = sqlite3_step(statement);
            sqlite3_finalize(statement);
            if (done != SQLITE_DONE) {
                sqlite3_close(db);
                throw std::runtime_error("the server file refused to forget the account");
            }
        }
        sqlite3_close(db);
    }
    void Open(int device) {
        Ask(device, "open " + (_root / ("d" + std::to_string(device))).string() + " " + DeviceId(device) + " " + _userId + " " +
                        (_root / "cloud_server.sqlite").string());
    }
    LocalState ReadLocal(int device) { return LocalState::Parse(Ask(device, "state")); }
    static std::string Command(const Step& step) {
        return "op " + std::to_string(static_cast<int>(step.op)) + " " + std::to_string(step.a) + " " + std::to_string(step.b);
    }

    void Apply(const Step& step) {
        switch (step.op) {
            case Op::Silent:
                _silent = step.a != 0;
                for (int device = 0; device < 3; ++device)
                    if (!_gone[device]) Ask(device, Command(step));
                return;
            case Op::Kill: {
                _devices[step.device].Kill(step.a);
                Open(step.device);
                // The device comes back as it was: its network and a server that may be silent.
                for (const auto& earlier : _network[step.device]) Ask(step.device, Command(earlier));
                if (_silent) Ask(step.device, Command(Step{Op::Silent, step.device, 1}));
                return;
            }
            case Op::LoseAccount: {
                LoseAccount();
                for (const auto& line : Ask(step.device, "relogin"))
                    if (line.starts_with("user ")) _userId = line.substr(5);
                // Nothing can bring back what only the cloud or the devices gone with the
                // account held: from now on the player is what this device holds.
                for (int device = 0; device < 3; ++device)
                    if (device != step.device && !_gone[device]) {
                        _gone[device] = true;
                        Ask(device, "close");
                    }
                _survivor = step.device;
                const auto local = ReadLocal(step.device);
                _completed.clear();
                for (const auto& [day, progress] : local.days)
                    if (progress == 100) _completed.insert(day);
                _granted.clear();
                for (const auto& [item, amount] : local.inventory) _granted[item] = amount;
                _cloud = {};
                return;
            }
            case Op::Offline:
            case Op::Cached:
            case Op::Online: _network[step.device] = {step}; break;
            case Op::Save:
                _months.insert(static_cast<unsigned>(step.a / 100));
                if (step.b == 100) _completed.insert("2026-" + std::to_string(step.a / 100) + "-" + std::to_string(step.a % 100));
                break;
            case Op::CompleteShare:
                _months.insert(2);
                for (int day = 1; day <= 28; ++day)
                    if (day % 3 == step.a) _completed.insert("2026-2-" + std::to_string(day));
                break;
            default: break;
        }
        for (const auto& line : Ask(step.device, Command(step))) {
            std::istringstream in(line);
            std::string kind, item;
            std::int32_t amount = 0;
            if (in >> kind >> item >> amount && kind == "granted") _granted[item] = std::max(_granted[item], amount);
        }
    }

    // What holds after every step, whatever the order: the device's tokens verify; nothing
    // that only grows went down on the device or in the cloud; every season entry holds the join.
    std::string Check(int device, const LocalState& local) {
        std::ostringstream broken;
        const std::string d = "device " + std::to_string(device) + ": ";
        for (const auto& row : local.forged) broken << d << "the token of " << row << " does not verify\n";
        auto& ever = _ever[device];
        for (const auto& day : ever.completed)
            if (!local.days.contains(day) || local.days.at(day) < 100)
                broken << d << "the completed day " << day << " went back to " << (local.days.contains(day) ? local.days.at(day) : -1) << "\n";
        for (const auto& [day, progress] : local.days)
            if (progress == 100) ever.completed.insert(day);
        for (const char* property : {kSumProperty, kMaxProperty}) {
            const double now = local.statistics.contains(property) ? local.statistics.at(property) : 0;
            if (now < ever.statistics[property])
                broken << d << "the statistic " << property << " went down from " << ever.statistics[property] << " to " << now << "\n";
            ever.statistics[property] = std::max(ever.statistics[property], now);
        }

        auto cloud = CloudState::Read(_reader, _userId);
        for (const auto& day : _cloud.completed)
            if (cloud.days[day] < 100) broken << "cloud: the completed day " << day << " went back to " << cloud.days[day] << "\n";
        for (const auto& [day, progress] : cloud.days)
            if (progress == 100) _cloud.completed.insert(day);
        for (const auto& [month, most] : _cloud.months)
            if (cloud.months[month] < most)
                broken << "cloud: the completed days of " << month << " went down from " << most << " to " << cloud.months[month] << "\n";
        for (const auto& [month, count] : cloud.months) _cloud.months[month] = std::max(_cloud.months[month], count);
        for (const auto& [item, most] : _cloud.inventory)
            if (cloud.inventory[item] < most)
                broken << "cloud: the amount of " << item << " went down from " << most << " to " << cloud.inventory[item] << "\n";
        for (const auto& [item, amount] : cloud.inventory) _cloud.inventory[item] = std::max(_cloud.inventory[item], amount);
        for (const char* property : {kSumProperty, kMaxProperty}) {
            const double now = cloud.statistics.contains(property) ? cloud.statistics.at(property) : 0;
            if (now < _cloud.statistics[property])
                broken << "cloud: the statistic " << property << " went down from " << _cloud.statistics[property] << " to " << now << "\n";
            _cloud.statistics[property] = std::max(_cloud.statistics[property], now);
        }
        if (cloud.entry && !cloud.joined) broken << "cloud: the season entry lacks the join (user_id, joined_at)\n";
        return broken.str();
    }

    // Every device online with a server that answers: each pushes what it holds and pulls,
    // twice round, so what any of them held has reached all the others.
    std::string FinalSync() {
        _silent = false;
        std::string months;
        for (unsigned month : _months) months += " " + std::to_string(month);
        std::ostringstream broken;
        for (int round = 0; round < 2; ++round)
            for (int device = 0; device < 3; ++device) {
                if (_gone[device]) continue;
                for (const auto& line : Ask(device, "final" + months)) {
                    if (line.starts_with("unsettled"))
                        broken << "device " << device << ": work was still under way " << line.substr(10) << "\n";
                    if (line.starts_with("pushed-balance ")) {
                        const auto local = std::stoll(line.substr(15));
                        auto cloud = CloudState::Read(_reader, _userId);
                        if (cloud.wallets["coins"] != local)
                            broken << "device " << device << ": the pushed balance " << local << " is not the cloud's "
                                   << cloud.wallets["coins"] << "\n";
                    }
                }
                broken << Check(device, ReadLocal(device));
            }
        if (!broken.str().empty()) return "after the final sync:\n" + Once(broken.str());

        auto cloud = CloudState::Read(_reader, _userId);
        {
            std::set<std::string> cloudCompleted;
            for (const auto& [day, progress] : cloud.days)
                if (progress == 100) cloudCompleted.insert(day);
            for (const auto& day : _completed)
                if (!cloudCompleted.contains(day))
                    broken << "cloud: the completed day " << day << " is lost ("
                           << (cloud.days.contains(day) ? std::to_string(cloud.days.at(day)) : "absent") << ")\n";
        }
        {
            std::map<std::string, std::int32_t> completedByMonth;
            for (const auto& day : _completed) ++completedByMonth[MonthOf(day)];
            for (const auto& [month, count] : completedByMonth)
                if (!cloud.months.contains(month) || cloud.months.at(month) != count)
                    broken << "cloud: " << month << " counts " << (cloud.months.contains(month) ? cloud.months.at(month) : 0)
                           << " completed days, the player has " << count << "\n";
        }
        for (const auto& [item, amount] : _granted)
            if (!cloud.inventory.contains(item) || cloud.inventory.at(item) != amount)
                broken << "cloud: the amount of " << item << " is " << (cloud.inventory.contains(item) ? cloud.inventory.at(item) : 0)
                       << ", granted " << amount << "\n";
        for (int device = 0; device < 3; ++device) {
            if (_gone[device]) continue;
            Ask(device, "final" + months);
            auto local = ReadLocal(device);
            const std::string d = "device " + std::to_string(device) + ": ";
            for (const auto& row : local.dirty) broken << d << row << " never reached the cloud\n";
            // Both ways: the device holds what the cloud holds, and the cloud what the device holds.
            auto compare = [&](const char* what, const auto& mine, const auto& theirs) {
                for (const auto& [id, value] : theirs)
                    if (!mine.contains(id) || mine.at(id) != value)
                        broken << d << what << " " << id << " holds " << (mine.contains(id) ? std::to_string(mine.at(id)) : "nothing")
                               << ", the cloud " << value << "\n";
                for (const auto& [id, value] : mine)
                    if (!theirs.contains(id)) broken << d << what << " " << id << " (" << value << ") is not in the cloud\n";
            };
            compare("the day", local.days, cloud.days);
            compare("the month", local.months, cloud.months);
            compare("the item", local.inventory, cloud.inventory);
            // A balance is the last one pushed (a sign-in brings the cloud's down): only there, not equal.
            for (const auto& [currency, balance] : local.wallets)
                if (!cloud.wallets.contains(currency)) broken << d << "the wallet " << currency << " (" << balance << ") is not in the cloud\n";
            for (const auto& [property, value] : cloud.statistics) {
                // The cloud keeps what was pushed; a device keeps it as stored, to five decimals.
                const double expected = VK::Core::Properties::PropertyValue::RoundToFiveDecimals(value);
                if (!local.statistics.contains(property) || local.statistics.at(property) != expected)
                    broken << d << "the statistic " << property << " is "
                           << (local.statistics.contains(property) ? std::to_string(local.statistics.at(property)) : "absent")
                           << ", the cloud's " << expected << "\n";
            }
            for (const auto& [property, value] : local.statistics)
                if (!cloud.statistics.contains(property))
                    broken << d << "the statistic " << property << " (" << value << ") is not in the cloud\n";
            for (const auto& season : local.results)
                if (!cloud.results.contains(season)) broken << d << "the result of " << season << " is not in the cloud\n";
            for (const auto& group : local.rewards)
                if (!cloud.rewards.contains(group)) broken << d << "the reward group " << group << " is not in the cloud\n";
            for (const auto& season : cloud.results)
                if (!local.results.contains(season)) broken << d << "lacks the cloud's result of " << season << "\n";
            for (const auto& group : cloud.rewards)
                if (!local.rewards.contains(group)) broken << d << "lacks the cloud's reward group " << group << "\n";
        }
        return broken.str().empty() ? "" : "after the final sync:\n" + broken.str();
    }

    // Each line once: the cloud is checked after every device's sync.
    static std::string Once(const std::string& lines) {
        std::set<std::string> seen;
        std::string kept;
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);)
            if (seen.insert(line).second) kept += line + "\n";
        return kept;
    }

    struct Seen {
        std::set<std::string> completed;
        std::map<std::string, std::int32_t> months;
        std::map<std::string, std::int32_t> inventory;
        std::map<std::string, double> statistics;
    };

    fs::path _root;
    std::string _userId;
    std::vector<DeviceProcess>& _devices;
    std::shared_ptr<Platform::Cloud::CloudApp> _reader;  // the server as its operator sees it
    bool _silent = false;
    bool _gone[3] = {false, false, false};  // gone with a lost account
    int _survivor = 0;
    std::map<int, std::vector<Step>> _network;  // the device's last network step
    // What must never be lost or go down.
    std::set<std::string> _completed;
    std::set<unsigned> _months;  // the months any day was saved in
    std::map<std::string, std::int32_t> _granted;
    std::vector<Seen> _ever;  // the most each device held
    Seen _cloud;              // the most the cloud held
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
        // A device that a kill ends may still be written to; that is no reason to end the test.
        std::signal(SIGPIPE, SIG_IGN);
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
        std::unique_ptr<SyncStack> stack;
        for (int i = 0; i < 3; ++i) {
            TestSupport::VeskInstallation device(templateFolder / ("d" + std::to_string(i)), World::DeviceId(i));
            auto id = StartPlayer(device, stack, userId.empty() ? std::nullopt : std::optional(userId));
            if (userId.empty()) userId = id;
            for (const char* item : kItems)
                device.Database()->Execute(
                    "INSERT OR IGNORE INTO CATALOG_ITEMS(ID, CLASS, FAMILY, PATH) VALUES(?, 'bottle', 'f', 'p');", std::string(item));
            if (i == 0) {
                // The start wallet is in the cloud, as the first sign-in leaves it.
                VK::Core::Entities::Wallet coins(userId, "coins", 100);
                stack->Wallets()->UpdateLocalWallets(
                    {DW::Local::LocalWallet(coins, stack->WalletAuthenticator()->CreateToken(coins), true)});
                auto push = stack->WalletsPush();
                Run(push->Execute(VK::Domain::UserIdArgument(userId)));
            }
            Settle(false);
            stack.reset();
            device.cloudCore.reset();
            device.databaseCore.reset();
        }
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        // SYNC_DEVICE_ERRORS=DIR keeps what the device processes wrote to their errors after the test.
        const char* errors = std::getenv("SYNC_DEVICE_ERRORS");
        for (int i = 0; i < 3; ++i)
            devices.emplace_back((errors && *errors ? fs::path(errors) : temp.Path()) / ("device" + std::to_string(i) + ".log"));
    }
    void TearDown() override {
        devices.clear();
        VeskInstallationsFixture::TearDown();
    }

    // The first broken invariant of the sequence, or empty.
    std::string Play(const std::vector<Step>& steps, std::size_t& failedAt) {
        try {
            World world(Root() / ("run" + std::to_string(++runs)), templateFolder, userId, devices);
            return world.Play(steps, failedAt);
        } catch (const std::exception& e) {
            return std::string("the harness: ") + e.what() + "\n";
        }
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
    std::vector<DeviceProcess> devices;
    TestSupport::LogCapture log;
};

TEST_P(RandomizedSyncTest, NoSequenceOfOverlappingStepsFailuresAndKillsLosesOrLowersAnything) {
    const int shard = GetParam();
    if (const char* replay = std::getenv("SYNC_REPLAY"); replay && *replay) {
        if (shard != 0) GTEST_SKIP() << "SYNC_REPLAY runs in the first share only";
        std::size_t failedAt = 0;
        auto broken = Play(Decode(replay), failedAt);
        EXPECT_EQ(broken, "") << Describe(Decode(replay));
        return;
    }
    const auto single = EnvNumber("SYNC_SEED");
    if (single && shard != 0) GTEST_SKIP() << "SYNC_SEED runs in the first share only";
    const auto total = EnvNumber("SYNC_SEQUENCES").value_or(kShards * 4);
    const auto length = static_cast<int>(EnvNumber("SYNC_STEPS").value_or(12));
    int failures = 0;
    const int most = EnvNumber("SYNC_SHRINK").value_or(1) ? 3 : 1000000;
    for (std::uint64_t n = static_cast<std::uint64_t>(shard); n < (single ? 1 : total) && failures < most; n += kShards) {
        const auto seed = single.value_or(20261230 + n);
        auto steps = Generate(seed, length);
        std::size_t failedAt = 0;
        auto broken = Play(steps, failedAt);
        if (broken.empty()) continue;
        ++failures;
        auto shortest = EnvNumber("SYNC_SHRINK").value_or(1) ? Shrink(steps, failedAt, broken) : steps;
        ADD_FAILURE() << "seed " << seed << " (SYNC_SEED=" << seed << " SYNC_STEPS=" << length
                      << " reruns it), shortest failing sequence:\n"
                      << Describe(shortest) << "(SYNC_REPLAY='" << Encode(shortest) << "' replays it)\n"
                      << broken;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, RandomizedSyncTest, ::testing::Range(0, kShards));

// The shortest sequences that broke an invariant once, each replayed as it was found (the
// fixture is the randomized test's, so they run in one share of their own).
class FoundSyncSequencesTest : public RandomizedSyncTest {};

TEST_P(FoundSyncSequencesTest, NoSequenceThatOnceBrokeTheSyncBreaksItAgain) {
    const struct {
        const char* name;
        const char* steps;
    } found[] = {
        {"the server loses the account after a completed day and a grant", "0 0 101 100 3 0;6 1 0 2 3 0;28 0 0 0 0 0"},
        {"the join's first writes fail", "14 0 3 0 0 0;18 0 0 0 3 0"},
        {"joined offline", "11 1 0 0 2 6;18 1 0 0 0 0"},
        {"the profile pulled while time limits pass after the join", "18 1 0 0 1 0;21 1 0 0 2 6"},
        {"a day completed while the client holds its writes, then killed", "12 0 0 0 1 0;0 0 201 100 1 1;17 0 1 0 0 2"},
        {"a day completed while the server is silent, then killed", "15 2 1 0 2 0;0 1 103 100 1 0;17 1 1 0 3 2"},
        {"another device completes a day between a months push's read and write", "0 2 101 50 2 0;0 0 101 100 0 0"},
        {"a device that has not pulled lately plays and pushes lower statistics",
         "18 0 0 0 3 0;18 1 0 0 3 0;19 0 2 15 0 0;20 0 0 0 3 0;19 1 0 5 0 0;20 1 0 0 3 0"},
        {"a device holding a month's pulled days but not the month moves to a new account", "0 0 102 100 1 2;2 2 1 0 2 1;28 2 0 0 2 0"},
        {"a device that only pulled the season loses the account", "18 2 0 0 3 0;21 0 0 0 3 0;28 0 0 0 3 0"},
    };
    for (const auto& sequence : found) {
        std::size_t failedAt = 0;
        const auto steps = Decode(sequence.steps);
        EXPECT_EQ(Play(steps, failedAt), "") << sequence.name << ":\n" << Describe(steps);
    }
}

INSTANTIATE_TEST_SUITE_P(Once, FoundSyncSequencesTest, ::testing::Values(0));

}  // namespace
}  // namespace SyncTests
