/*
 * Holds the three user fields a view shows, each open to change through its setter, with no notice
 * sent when one changes.
 */
#pragma once
#include <string>
#include <utility>

namespace Korvashane::Tessaline::Features::Game {

class UserViewModel {
public:
    UserViewModel(std::string id, std::string name, std::string avatar)
        : _id(std::move(id)), _name(std::move(name)), _avatar(std::move(avatar)) {}

    // Returns a reference into this object; it shows later SetId changes and must not outlive the
    // model.
    const std::string& Id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& Avatar() const { return _avatar; }
    void SetAvatar(std::string value) { _avatar = std::move(value); }

private:
    std::string _id;
    std::string _name;
    std::string _avatar;
};

}  // namespace Korvashane::Tessaline::Features::Game
