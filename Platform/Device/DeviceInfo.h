#pragma once
// Facts about the machine the game runs on, read from the operating system.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Device {

class DeviceInfo {
public:
    // Stable for this machine: 32 lowercase hexadecimal digits hashed from the machine id
    // with an application-specific prefix (the raw machine id never leaves the machine).
    // Without a machine id, a random id is generated once and kept in the data folder file
    // "device-id". Computed once per process; thread-safe.
    static std::string UniqueIdentifier();

    static std::string Model();          // the DMI product name, else "Linux PC"
    static std::string SystemName();     // "Linux"
    static std::string SystemVersion();  // the kernel release
    static std::string DeviceName();     // the host name
    static std::int32_t ProcessorCount();
    static std::int64_t SystemMemoryMB();

    // Test seams. An injected identifier wins over everything; none removes it.
    static void SetUniqueIdentifierForTests(std::optional<std::string> identifier);
    // The machine-id files tried in order (default /etc/machine-id, /var/lib/dbus/machine-id).
    static void SetMachineIdPathsForTests(std::vector<std::filesystem::path> paths);
    // Forgets the computed identifier and every injected value, as a new process would.
    static void ResetForTests();

    static constexpr const char* GeneratedIdFileName = "device-id";
};

}  // namespace Platform::Device
