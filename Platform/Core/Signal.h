#pragma once
// An event with any number of receivers. Connecting or disconnecting during a delivery
// is safe: a receiver added during a delivery is first called by the next one, and a
// receiver removed during a delivery is not called again.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    Connection(const Connection&) = default;
    Connection& operator=(const Connection&) = default;
    // A moved-from connection is disconnected for sure, not left in an unspecified state.
    Connection(Connection&& other) noexcept : _disconnect(std::exchange(other._disconnect, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) _disconnect = std::exchange(other._disconnect, nullptr);
        return *this;
    }
    void Disconnect() {
        if (auto d = std::exchange(_disconnect, nullptr)) d();
    }
    bool IsConnected() const { return static_cast<bool>(_disconnect); }

private:
    std::function<void()> _disconnect;
};

// Disconnects when it goes out of scope.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : _connection(std::move(c)) {}  // NOLINT: implicit by design
    ScopedConnection(ScopedConnection&&) = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            _connection.Disconnect();
            _connection = std::move(other._connection);
        }
        return *this;
    }
    ~ScopedConnection() { _connection.Disconnect(); }
    void Disconnect() { _connection.Disconnect(); }

private:
    Connection _connection;
};

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() : _slots(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Handler handler) {
        auto id = _slots->nextId++;
        _slots->entries.push_back(Entry{id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<Slots> weak = _slots;
        return Connection([weak, id] {
            if (auto slots = weak.lock()) slots->Remove(id);
        });
    }

    void Emit(Args... args) {
        // Deliver to a copy so receivers may connect or disconnect freely.
        auto keepAlive = _slots;
        std::vector<Entry> snapshot = keepAlive->entries;
        for (auto& entry : snapshot) {
            if (!keepAlive->IsLive(entry.id)) continue;
            (*entry.handler)(args...);
        }
    }
    void operator()(Args... args) { Emit(std::forward<Args>(args)...); }

    void DisconnectAll() { _slots->entries.clear(); }
    std::size_t Count() const { return _slots->entries.size(); }
    bool Empty() const { return _slots->entries.empty(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct Slots {
        std::uint64_t nextId = 1;
        std::vector<Entry> entries;
        void Remove(std::uint64_t id) {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->id == id) {
                    entries.erase(it);
                    return;
                }
            }
        }
        bool IsLive(std::uint64_t id) const {
            for (auto& e : entries)
                if (e.id == id) return true;
            return false;
        }
    };

    std::shared_ptr<Slots> _slots;
};

}  // namespace Platform
