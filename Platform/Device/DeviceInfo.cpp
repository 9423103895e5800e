#include "Platform/Device/DeviceInfo.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <mutex>
#include <random>
#include <thread>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"

namespace Platform::Device {
namespace {

// Changing it changes every device's identifier and so invalidates every stored row token.
constexpr std::string_view IdentifierHashPrefix = "tessaline-device:";
constexpr std::size_t IdentifierLength = 32;
constexpr const char* ModelFile = "/sys/devices/virtual/dmi/id/product_name";

std::vector<std::filesystem::path> DefaultMachineIdPaths() {
    return {"/etc/machine-id", "/var/lib/dbus/machine-id"};
}

struct DeviceState {
    std::mutex mutex;
    std::optional<std::string> injected;
    std::optional<std::string> computed;
    std::vector<std::filesystem::path> machineIdPaths = DefaultMachineIdPaths();
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

std::string Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool IsLowerHex(std::string_view text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string ToHex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

std::string Sha256Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw Exception("SHA-256 is not available");
    return ToHex(digest.data(), length);
}

// A machine id is 32 hexadecimal digits; early in boot the file can read "uninitialized".
std::optional<std::string> ReadMachineId(const std::vector<std::filesystem::path>& paths) {
    for (const auto& path : paths) {
        auto content = Storage::ReadFile(path);
        if (!content) continue;
        auto id = Trimmed(*content);
        for (auto& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (IsLowerHex(id, 32)) return id;
    }
    return std::nullopt;
}

std::string NewRandomIdentifier() {
    std::array<unsigned char, IdentifierLength / 2> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& b : bytes) b = static_cast<unsigned char>(device());
    }
    return ToHex(bytes.data(), bytes.size());
}

std::string KeptGeneratedIdentifier() {
    const auto file = Storage::DataFolder::Path() / DeviceInfo::GeneratedIdFileName;
    // Far more than an id: anything larger is not one this game kept.
    constexpr std::size_t MaxIdFileBytes = 4096;
    if (auto read = Storage::ReadDataFile(file, MaxIdFileBytes); read.outcome != Storage::DataFileRead::Outcome::Missing) {
        auto id = Trimmed(read.text);
        if (IsLowerHex(id, IdentifierLength)) return id;
        Log::Warning("The device id file '" + file.string() + "' is not valid; a new device id is generated");
    }
    auto id = NewRandomIdentifier();
    try {
        Storage::WriteFileAtomically(file, id + "\n");
    } catch (const std::exception& error) {
        // The id still serves this run; the next run tries to keep one again.
        Log::Error(std::string("The device id could not be kept: ") + error.what());
    }
    return id;
}

std::string ComputeIdentifier(const std::vector<std::filesystem::path>& machineIdPaths) {
    if (auto machineId = ReadMachineId(machineIdPaths))
        return Sha256Hex(std::string(IdentifierHashPrefix) + *machineId).substr(0, IdentifierLength);
    return KeptGeneratedIdentifier();
}

}  // namespace

std::string DeviceInfo::UniqueIdentifier() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.injected) return *state.injected;
    if (!state.computed) state.computed = ComputeIdentifier(state.machineIdPaths);
    return *state.computed;
}

std::string DeviceInfo::Model() {
    auto content = Storage::ReadFile(ModelFile);
    auto model = content ? Trimmed(*content) : std::string();
    return model.empty() ? "Linux PC" : model;
}

std::string DeviceInfo::SystemName() { return "Linux"; }

std::string DeviceInfo::SystemVersion() {
    utsname name{};
    if (::uname(&name) != 0) return {};
    return name.release;
}

std::string DeviceInfo::DeviceName() {
    std::array<char, 256> host{};
    if (::gethostname(host.data(), host.size() - 1) != 0 || host[0] == '\0') return "localhost";
    return host.data();
}

std::int32_t DeviceInfo::ProcessorCount() {
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    if (online > 0) return static_cast<std::int32_t>(online);
    const auto hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? static_cast<std::int32_t>(hardware) : 1;
}

std::int64_t DeviceInfo::SystemMemoryMB() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
}

void DeviceInfo::SetUniqueIdentifierForTests(std::optional<std::string> identifier) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.injected = std::move(identifier);
}

void DeviceInfo::SetMachineIdPathsForTests(std::vector<std::filesystem::path> paths) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.machineIdPaths = std::move(paths);
    state.computed.reset();
}

void DeviceInfo::ResetForTests() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.injected.reset();
    state.computed.reset();
    state.machineIdPaths = DefaultMachineIdPaths();
}

}  // namespace Platform::Device
