#include "Engine/Scripts/Device/IOSInfoProvider.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Engine::Device {

std::string IOSInfoProvider::GetAttribution() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetAdvertiserId() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetAppPkgName() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetPkgVerCode() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetPkgInfoVerName() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetExtInfoVer() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetOsVersion() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetDevModelName() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetLocale() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetDevTimezoneAbv() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetCarrierName() { throw Platform::NotImplementedException(); }
std::int64_t IOSInfoProvider::GetScreenWidth() { throw Platform::NotImplementedException(); }
std::int64_t IOSInfoProvider::GetScreenHeight() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetScreenDensity() { throw Platform::NotImplementedException(); }
std::int64_t IOSInfoProvider::GetCpuCores() { throw Platform::NotImplementedException(); }
std::int64_t IOSInfoProvider::GetExtStorageSize() { throw Platform::NotImplementedException(); }
std::int64_t IOSInfoProvider::GetAvlStorageSize() { throw Platform::NotImplementedException(); }
std::string IOSInfoProvider::GetDevTimezone() { throw Platform::NotImplementedException(); }

}  // namespace Korvashane::Engine::Device
