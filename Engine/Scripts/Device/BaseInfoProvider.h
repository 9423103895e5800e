#pragma once
// Builds the "extinfo" text from the other facts.
#include <string>
#include <vector>

#include "Engine/Scripts/Device/IInfoProvider.h"

namespace Korvashane::Engine::Device {

class BaseInfoProvider : public IInfoProvider {
public:
    // The record GetExtInfo writes: its one field holds the 16 texts.
    struct Extinfo {
        std::vector<std::string> extinfo;
    };

    // A JSON array of 16 strings, in this order: extinfo version, package name, version code,
    // version name, system version, model, locale, time-zone abbreviation, carrier, screen
    // width, screen height, screen density, processor cores, external storage size, available
    // storage size, time zone. Values are kept exactly: a "}" or a quote in a value stays in it.
    std::string GetExtInfo() override;

protected:
    Extinfo CollectExtinfo();
};

}  // namespace Korvashane::Engine::Device
