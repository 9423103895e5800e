#include "Platform/Notifications/NotificationCenter.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <stdexcept>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/Shutdown.h"
#include "Platform/Core/Time.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Platform/Storage/SetAside.h"

namespace Platform::Notifications {
namespace {

using Json = nlohmann::ordered_json;
constexpr auto kDeliveryPeriod = std::chrono::milliseconds(250);

std::int64_t ToMilliseconds(LocalTime time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// A stored number outside what it stands for is a bad file, never a wrapped value.
LocalTime FromMilliseconds(std::int64_t ms) {
    constexpr auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(LocalTime::duration::max()).count();
    if (ms > limit || ms < -limit) throw std::out_of_range("a fire time is out of range");
    return LocalTime(std::chrono::duration_cast<LocalTime::duration>(std::chrono::milliseconds(ms)));
}

std::int64_t Int64At(const Json& j, const char* key) {
    const auto& value = j.at(key);
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        throw std::out_of_range(std::string(key) + " is out of range");
    if (!value.is_number_integer()) throw std::out_of_range(std::string(key) + " is not an integer");
    return value.get<std::int64_t>();
}

std::int32_t Int32At(const Json& j, const char* key) {
    const auto value = Int64At(j, key);
    if (value < INT32_MIN || value > INT32_MAX) throw std::out_of_range(std::string(key) + " is not a 32-bit integer");
    return static_cast<std::int32_t>(value);
}

Json ToJson(const DeviceNotificationChannel& c) {
    Json j{{"id", c.Id},
           {"name", c.Name},
           {"description", c.Description},
           {"importance", static_cast<int>(c.ChannelImportance)},
           {"bypassDnd", c.CanBypassDnd},
           {"badge", c.CanShowBadge},
           {"lights", c.EnableLights},
           {"vibration", c.EnableVibration},
           {"visibility", static_cast<int>(c.Visibility)}};
    if (c.VibrationPattern) j["pattern"] = *c.VibrationPattern;
    return j;
}

DeviceNotificationChannel ChannelFromJson(const Json& j) {
    DeviceNotificationChannel c;
    c.Id = j.at("id").get<std::string>();
    c.Name = j.at("name").get<std::string>();
    c.Description = j.at("description").get<std::string>();
    c.ChannelImportance = static_cast<Importance>(Int32At(j, "importance"));
    c.CanBypassDnd = j.at("bypassDnd").get<bool>();
    c.CanShowBadge = j.at("badge").get<bool>();
    c.EnableLights = j.at("lights").get<bool>();
    c.EnableVibration = j.at("vibration").get<bool>();
    c.Visibility = static_cast<LockScreenVisibility>(Int32At(j, "visibility"));
    if (j.contains("pattern")) c.VibrationPattern = j.at("pattern").get<std::vector<std::int64_t>>();
    return c;
}

Json ToJson(const DeliveredNotification& d) {
    const auto& n = d.Notification;
    return Json{{"id", d.Id},
                {"channel", d.Channel},
                {"title", n.Title},
                {"text", n.Text},
                {"data", n.IntentData},
                {"number", n.Number},
                {"fireTime", ToMilliseconds(n.FireTime)},
                {"smallIcon", n.SmallIcon},
                {"largeIcon", n.LargeIcon},
                {"layout", n.CustomLayout},
                {"showInForeground", n.ShowInForeground}};
}

DeliveredNotification ScheduledFromJson(const Json& j) {
    DeliveredNotification d;
    d.Id = Int32At(j, "id");
    d.Channel = j.at("channel").get<std::string>();
    auto& n = d.Notification;
    n.Title = j.at("title").get<std::string>();
    n.Text = j.at("text").get<std::string>();
    n.IntentData = j.at("data").get<std::string>();
    n.Number = Int32At(j, "number");
    n.FireTime = FromMilliseconds(Int64At(j, "fireTime"));
    n.SmallIcon = j.at("smallIcon").get<std::string>();
    n.LargeIcon = j.at("largeIcon").get<std::string>();
    n.CustomLayout = j.at("layout").get<std::string>();
    n.ShowInForeground = j.at("showInForeground").get<bool>();
    return d;
}

std::mutex& InstanceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<NotificationCenter>& InstanceSlot() {
    static std::shared_ptr<NotificationCenter> instance;
    return instance;
}

}  // namespace

NotificationCenter::NotificationCenter(std::filesystem::path scheduleFile) : _file(std::move(scheduleFile)) {
    Load();
    _thread = std::thread([this] { Run(); });
    _shutdown = Shutdown::Add(Shutdown::Stage::Callbacks, [this] { Stop(); });
}

NotificationCenter::~NotificationCenter() {
    _shutdown.Disconnect();
    Stop();
}

void NotificationCenter::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
}

std::shared_ptr<NotificationCenter> NotificationCenter::Instance() {
    std::lock_guard lock(InstanceMutex());
    auto& slot = InstanceSlot();
    if (!slot) {
        static bool resetHooked = false;
        if (!resetHooked) {
            resetHooked = true;
            Loop::OnReset().Connect([] {
                std::shared_ptr<NotificationCenter> dropped;
                std::lock_guard relock(InstanceMutex());
                dropped = std::move(InstanceSlot());
            });
        }
        slot = std::make_shared<NotificationCenter>(Storage::DataFolder::Path() / ScheduleFileName);
    }
    return slot;
}

void NotificationCenter::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(_file, ec))) return;
    auto read = Storage::ReadDataFile(_file, MaxScheduleFileBytes);
    auto document = read ? Storage::ParseJson(read.text, _file.filename().string()) : std::nullopt;
    if (!document || !document->is_object()) {
        SetAside(read ? "is unreadable" : "cannot be read");
        return;
    }
    std::size_t missed = 0;
    try {
        _nextId = document->contains("nextId") ? std::max<std::int32_t>(1, Int32At(*document, "nextId")) : 1;
        for (const auto& channel : document->value("channels", Json::array())) _channels.push_back(ChannelFromJson(channel));
        const auto now = Time::LocalNow();
        for (const auto& entry : document->value("scheduled", Json::array())) {
            auto scheduled = ScheduledFromJson(entry);
            if (scheduled.Notification.FireTime <= now)
                ++missed;
            else
                _scheduled.push_back(std::move(scheduled));
        }
    } catch (const std::exception&) {
        _channels.clear();
        _scheduled.clear();
        _nextId = 1;
        SetAside("is unreadable");
        return;
    }
    if (missed > 0) {
        Log::Message(std::to_string(missed) + " notification(s) fell due while the game was not running; not shown");
        ++_version;
    }
}

// Kept beside itself rather than overwritten by the next save, as the other stored files are;
// one that cannot be moved is never overwritten.
void NotificationCenter::SetAside(const std::string& problem) {
    auto aside = Storage::SetAside(_file);
    _fileKept = !aside;
    Log::Warning("Notification schedule " + _file.filename().string() + " " + problem + "; it starts empty. " +
                 (aside ? "The file is kept as '" + aside->string() + "'."
                        : std::string("It could not be set aside and will not be overwritten.")));
}

void NotificationCenter::RequestPermission() {
    std::lock_guard lock(_mutex);
    _permission = true;
}

bool NotificationCenter::HasPermission() const {
    std::lock_guard lock(_mutex);
    return _permission;
}

void NotificationCenter::RegisterChannel(const DeviceNotificationChannel& channel) {
    std::lock_guard lock(_mutex);
    auto it = std::find_if(_channels.begin(), _channels.end(), [&](auto& c) { return c.Id == channel.Id; });
    if (it != _channels.end())
        *it = channel;
    else
        _channels.push_back(channel);
    Changed();
}

std::optional<DeviceNotificationChannel> NotificationCenter::GetChannel(std::string_view id) const {
    std::lock_guard lock(_mutex);
    for (const auto& c : _channels)
        if (c.Id == id) return c;
    return std::nullopt;
}

std::int32_t NotificationCenter::SendNotification(const DeviceNotification& notification,
                                                  const std::string& channelId) {
    std::int32_t id = 0;
    {
        std::lock_guard lock(_mutex);
        auto inUse = [&](std::int32_t candidate) {
            return std::any_of(_scheduled.begin(), _scheduled.end(), [&](auto& s) { return s.Id == candidate; }) ||
                   std::any_of(_displayed.begin(), _displayed.end(), [&](auto& s) { return s.Id == candidate; });
        };
        // Ids wrap within the positive range; one still in use is skipped.
        do {
            id = _nextId;
            _nextId = _nextId == INT32_MAX ? 1 : _nextId + 1;
        } while (inUse(id));
    }
    SendNotificationWithExplicitId(notification, channelId, id);
    return id;
}

void NotificationCenter::SendNotificationWithExplicitId(const DeviceNotification& notification,
                                                        const std::string& channelId, std::int32_t id) {
    std::lock_guard lock(_mutex);
    if (std::none_of(_channels.begin(), _channels.end(), [&](auto& c) { return c.Id == channelId; }))
        throw ArgumentException("No notification channel is registered with the id \"" + channelId + "\"");
    std::erase_if(_scheduled, [&](auto& s) { return s.Id == id; });
    auto at = std::upper_bound(_scheduled.begin(), _scheduled.end(), notification.FireTime,
                               [](LocalTime t, const DeliveredNotification& s) { return t < s.Notification.FireTime; });
    _scheduled.insert(at, DeliveredNotification{id, channelId, notification});
    Changed();
}

void NotificationCenter::CancelScheduledNotification(std::int32_t id) {
    std::lock_guard lock(_mutex);
    if (std::erase_if(_scheduled, [&](auto& s) { return s.Id == id; }) > 0) Changed();
}

void NotificationCenter::CancelDisplayedNotification(std::int32_t id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_displayed, [&](auto& s) { return s.Id == id; });
}

void NotificationCenter::CancelAllScheduledNotifications() {
    std::lock_guard lock(_mutex);
    _scheduled.clear();
    Changed();
}

void NotificationCenter::CancelAllDisplayedNotifications() {
    std::lock_guard lock(_mutex);
    _displayed.clear();
}

std::optional<DeliveredNotification> NotificationCenter::GetLastNotificationIntent() const {
    std::lock_guard lock(_mutex);
    return _lastIntent;
}

bool NotificationCenter::OpenFromNotification(std::int32_t id) {
    std::lock_guard lock(_mutex);
    auto it = std::find_if(_displayed.begin(), _displayed.end(), [&](auto& s) { return s.Id == id; });
    if (it == _displayed.end()) return false;
    _lastIntent = *it;
    _displayed.erase(it);
    return true;
}

std::vector<DeliveredNotification> NotificationCenter::ScheduledNotifications() const {
    std::lock_guard lock(_mutex);
    return _scheduled;
}

std::vector<DeliveredNotification> NotificationCenter::DisplayedNotifications() const {
    std::lock_guard lock(_mutex);
    return _displayed;
}

std::uint64_t NotificationCenter::AddReceivedListener(ReceivedListener listener) {
    std::lock_guard lock(_mutex);
    auto id = _nextListenerId++;
    _listeners.emplace(id, std::make_shared<ReceivedListener>(std::move(listener)));
    return id;
}

void NotificationCenter::RemoveReceivedListener(std::uint64_t id) {
    std::lock_guard lock(_mutex);
    _listeners.erase(id);
}

std::size_t NotificationCenter::DeliverDue() {
    std::vector<DeliveredNotification> due;
    std::vector<std::shared_ptr<ReceivedListener>> listeners;
    {
        std::lock_guard lock(_mutex);
        const auto now = Time::LocalNow();
        // The schedule is kept in fire-time order, so the due ones are its front.
        auto end = std::find_if(_scheduled.begin(), _scheduled.end(),
                                [&](auto& s) { return s.Notification.FireTime > now; });
        if (end == _scheduled.begin()) return 0;
        due.assign(_scheduled.begin(), end);
        _scheduled.erase(_scheduled.begin(), end);
        for (const auto& d : due) {
            std::erase_if(_displayed, [&](auto& s) { return s.Id == d.Id; });
            _displayed.push_back(d);
        }
        for (const auto& [id, listener] : _listeners) listeners.push_back(listener);
        Changed();
    }
    for (const auto& d : due) {
        Log::Message("Notification: " + d.Notification.Title + " | " + d.Notification.Text);
        for (const auto& listener : listeners) {
            try {
                (*listener)(d);
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
    }
    return due.size();
}

void NotificationCenter::Flush() {
    std::unique_lock lock(_mutex);
    const auto wanted = _version;
    _wake.notify_all();
    _written.wait(lock, [&] { return _writtenVersion >= wanted || _stop; });
}

void NotificationCenter::Changed() {
    ++_version;
    _wake.notify_all();
}

std::string NotificationCenter::SnapshotText() const {
    Json channels = Json::array();
    for (const auto& c : _channels) channels.push_back(ToJson(c));
    Json scheduled = Json::array();
    for (const auto& s : _scheduled) scheduled.push_back(ToJson(s));
    return Storage::DumpIndented(
        Json{{"nextId", _nextId}, {"channels", std::move(channels)}, {"scheduled", std::move(scheduled)}});
}

void NotificationCenter::Store(std::string_view text) {
    if (_fileKept) {
        Log::Warning("Notification schedule not written: " + _file.string() +
                     " could not be read nor set aside, and is not overwritten");
        return;
    }
    try {
        Storage::WriteFileAtomically(_file, text);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Notification schedule not written: ") + e.what());
    }
}

void NotificationCenter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait_for(lock, kDeliveryPeriod, [&] { return _stop || _writtenVersion < _version; });
        if (_writtenVersion < _version) {
            const auto version = _version;
            const auto text = SnapshotText();
            lock.unlock();
            Store(text);
            lock.lock();
            _writtenVersion = version;
            _written.notify_all();
            continue;
        }
        if (_stop) break;
        lock.unlock();
        DeliverDue();
        lock.lock();
    }
    _written.notify_all();
}

}  // namespace Platform::Notifications
