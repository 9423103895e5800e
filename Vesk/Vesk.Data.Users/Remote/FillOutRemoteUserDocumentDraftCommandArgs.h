/*
 * Collects the fields through a chained Builder and freezes them in an arguments object that has
 * getters but no setters. Build copies the builder's state through the private constructor, and
 * the fill-out command then asks the Has methods and flags what to write. The draft is the
 * exception to the copying: it is held by shared pointer, so builder and arguments refer to the
 * same one.
 */
#pragma once
// What the user fill-out writes into a draft. Texts that are empty are not written, so a
// merge never blanks a field the document already has. The device id cannot be set.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class FillOutRemoteUserDocumentDraftCommandArgs {
public:
    // Setters may be called in any order, and a repeated call replaces the earlier value. Each
    // answers the builder itself for chaining.
    class Builder {
    public:
        // The draft and the id are the two values without a setter. Neither is checked here; a
        // null draft is found only when the command executes and throws.
        Builder(std::shared_ptr<Core::Cloud::IDocumentDraft> documentDraft, std::string userId)
            : _documentDraft(std::move(documentDraft)), _userId(std::move(userId)) {}

        Builder& SetUserAvatar(std::string value) {
            _userAvatar = std::move(value);
            return *this;
        }
        Builder& SetUserName(std::string value) {
            _userName = std::move(value);
            return *this;
        }
        Builder& SetUserCountry(std::string value) {
            _userCountry = std::move(value);
            return *this;
        }
        // This flag and the two after it request a stamp for their time field. They do not pass a
        // time.
        Builder& SetInvalidateCreatedAt(bool value) {
            _invalidateCreatedAt = value;
            return *this;
        }
        Builder& SetInvalidateUpdatedAt(bool value) {
            _invalidateUpdatedAt = value;
            return *this;
        }
        Builder& SetInvalidateLastLoggedAt(bool value) {
            _invalidateLastLoggedAt = value;
            return *this;
        }
        // Passing false is the same as not calling it: the field is left out, not written as
        // false.
        Builder& SetIsDeleted(bool value) {
            _isDeleted = value;
            return *this;
        }
        const std::string& ActiveDeviceId() const { return _activeDeviceId; }

        // Const and copying, so the builder can be changed and built again without altering
        // arguments built before. All of them still share the one draft.
        FillOutRemoteUserDocumentDraftCommandArgs Build() const;

    private:
        // An enclosing class has no special access to the private members of its nested class, so
        // the constructor that reads these fields needs the friendship.
        friend class FillOutRemoteUserDocumentDraftCommandArgs;
        std::shared_ptr<Core::Cloud::IDocumentDraft> _documentDraft;
        std::string _userId;
        std::string _userAvatar;
        std::string _userName;
        std::string _userCountry;
        std::string _activeDeviceId;
        // All flags start as false, so a builder with no setter called leads to a draft with only
        // the id written.
        bool _invalidateCreatedAt = false;
        bool _invalidateUpdatedAt = false;
        bool _invalidateLastLoggedAt = false;
        bool _isDeleted = false;
    };

    // The reference is const but the draft behind it is not: the command writes into it through
    // const arguments.
    const std::shared_ptr<Core::Cloud::IDocumentDraft>& DocumentDraft() const { return _documentDraft; }
    const std::string& UserId() const { return _userId; }
    const std::string& UserAvatar() const { return _userAvatar; }
    const std::string& UserName() const { return _userName; }
    const std::string& UserCountry() const { return _userCountry; }
    const std::string& ActiveDeviceId() const { return _activeDeviceId; }
    bool InvalidateCreatedAt() const { return _invalidateCreatedAt; }
    bool InvalidateUpdatedAt() const { return _invalidateUpdatedAt; }
    bool InvalidateLastLoggedAt() const { return _invalidateLastLoggedAt; }
    bool IsDeleted() const { return _isDeleted; }

    // Empty stands for "not given". SetUserName("") and never calling SetUserName both give false
    // here.
    bool HasUserName() const { return !_userName.empty(); }
    bool HasUserAvatar() const { return !_userAvatar.empty(); }
    bool HasActiveDeviceId() const { return !_activeDeviceId.empty(); }
    bool HasUserCountry() const { return !_userCountry.empty(); }

private:
    // Private, so code outside goes through Build. The nested Builder may call it because a nested
    // class can use the private members of its enclosing class.
    explicit FillOutRemoteUserDocumentDraftCommandArgs(const Builder& builder)
        : _documentDraft(builder._documentDraft),
          _userId(builder._userId),
          _userAvatar(builder._userAvatar),
          _userName(builder._userName),
          _userCountry(builder._userCountry),
          _activeDeviceId(builder._activeDeviceId),
          _invalidateCreatedAt(builder._invalidateCreatedAt),
          _invalidateUpdatedAt(builder._invalidateUpdatedAt),
          _invalidateLastLoggedAt(builder._invalidateLastLoggedAt),
          _isDeleted(builder._isDeleted) {}

    std::shared_ptr<Core::Cloud::IDocumentDraft> _documentDraft;
    std::string _userId;
    std::string _userAvatar;
    std::string _userName;
    std::string _userCountry;
    std::string _activeDeviceId;
    // These need no defaults: there is no default constructor, and the one from a builder sets all
    // four.
    bool _invalidateCreatedAt;
    bool _invalidateUpdatedAt;
    bool _invalidateLastLoggedAt;
    bool _isDeleted;
};

// Must stay inline: it is defined in a header outside the class, and without the word each source
// file including it would define it again at link time.
inline FillOutRemoteUserDocumentDraftCommandArgs FillOutRemoteUserDocumentDraftCommandArgs::Builder::Build()
    const {
    return FillOutRemoteUserDocumentDraftCommandArgs(*this);
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
