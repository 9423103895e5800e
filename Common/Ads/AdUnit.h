#pragma once
// One ad unit of the mediation SDK. Two records with the same id and type are the same unit.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "Common/Ads/AdType.h"

namespace Korvashane::Common::Ads::Mediation {

class AdUnit {
public:
    AdUnit(std::string id, AdType adVariant) : _id(std::move(id)), _adVariant(adVariant) {}

    const std::string& Id() const { return _id; }
    AdType AdVariant() const { return _adVariant; }
    bool IsInitialized() const { return _isInitialized; }
    void SetInitialized(bool initialized) { _isInitialized = initialized; }

    bool operator==(const AdUnit& other) const { return _id == other._id && _adVariant == other._adVariant; }

private:
    std::string _id;
    AdType _adVariant;
    bool _isInitialized = false;
};

struct AdUnitHash {
    std::size_t operator()(const AdUnit& unit) const {
        return std::hash<std::string>()(unit.Id()) * 31 + static_cast<std::size_t>(unit.AdVariant());
    }
};

}  // namespace Korvashane::Common::Ads::Mediation
