/*
 * Holds a backend user's identity and its two times as a value that has no setters; to change a
 * field, build a new object.
 */
#pragma once
#include <chrono>
#include <string>
#include <utility>

namespace Korvashane::Tessaline::Features::Game {

class VeskUser {
public:
    // The update time comes before the creation time, and both have the same type, so swapped
    // arguments would compile.
    VeskUser(std::string id, std::string name, std::string avatar, std::chrono::sys_seconds updatedAt,
             std::chrono::sys_seconds createdAt)
        : _id(std::move(id)),
          _name(std::move(name)),
          _avatar(std::move(avatar)),
          _updatedAt(updatedAt),
          _createdAt(createdAt) {}

    // The text getters return references that are valid only as long as this object lives; the
    // time getters return copies.
    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Avatar() const { return _avatar; }
    std::chrono::sys_seconds UpdatedAt() const { return _updatedAt; }
    std::chrono::sys_seconds CreatedAt() const { return _createdAt; }

private:
    std::string _id;
    std::string _name;
    std::string _avatar;
    std::chrono::sys_seconds _updatedAt;
    std::chrono::sys_seconds _createdAt;
};

}  // namespace Korvashane::Tessaline::Features::Game
