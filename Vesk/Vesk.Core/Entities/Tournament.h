/*
 * Keeps a tournament's descriptive fields together with its last season, held by value in an
 * optional so that a tournament without one is told apart from one whose season is blank.
 */
#pragma once
// A tournament and its most recent season, when it has one.
#include <cstdint>
#include <optional>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentSeason.h"

namespace Korvashane::Vesk::Core::Entities {

class Tournament {
public:
    Tournament() = default;
    // The parameter is called classValue because class is a reserved word in C++.
    Tournament(std::string id, std::string classValue, std::string family, bool isActive,
               std::optional<Entities::TournamentSeason> lastSeason);

    const std::string& Id() const { return _id; }
    const std::string& Class() const { return _class; }
    const std::string& Family() const { return _family; }
    bool IsActive() const { return _isActive; }
    // Test it before dereferencing; reading an empty optional through * is undefined.
    const std::optional<Entities::TournamentSeason>& LastSeason() const { return _lastSeason; }

    // Compares the key only: Id.
    bool operator==(const Tournament& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _id;
    std::string _class;
    std::string _family;
    bool _isActive = false;
    std::optional<Entities::TournamentSeason> _lastSeason;
};

}  // namespace Korvashane::Vesk::Core::Entities
