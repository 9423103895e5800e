/*
 * Turns the arguments into SetValue calls on the draft they carry. The id is written without a
 * condition, texts only when not empty, and flags only when true. With the name "Ann", an empty
 * avatar and only the updated time asked for, the draft receives "id", "name" and "updated_at".
 */
#include "Vesk/Vesk.Data.Users/Remote/FillOutRemoteUserDocumentDraftCommand.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"

namespace Korvashane::Vesk::Data::Users::Remote {

std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutRemoteUserDocumentDraftCommand::Execute(
    const FillOutRemoteUserDocumentDraftCommandArgs& args) {
    auto draft = args.DocumentDraft();
    if (!draft)
        throw Platform::ArgumentNullException("DocumentDraft");
    draft->SetValue("id", args.UserId());
    if (args.HasUserName())
        draft->SetValue("name", args.UserName());
    if (args.HasUserAvatar())
        draft->SetValue("avatar", args.UserAvatar());
    if (args.HasActiveDeviceId())
        draft->SetValue("active_device_id", args.ActiveDeviceId());
    if (args.HasUserCountry())
        draft->SetValue("country", args.UserCountry());
    // False writes nothing, so a merge leaves a stored "is_deleted" as it is.
    if (args.IsDeleted())
        draft->SetValue("is_deleted", true);
    // The arguments only choose which times are stamped; they carry no time of their own.
    if (args.InvalidateCreatedAt())
        draft->SetValue("created_at", Core::Cloud::CloudTime::ServerTimestamp());
    if (args.InvalidateUpdatedAt())
        draft->SetValue("updated_at", Core::Cloud::CloudTime::ServerTimestamp());
    if (args.InvalidateLastLoggedAt())
        draft->SetValue("last_logged_at", Core::Cloud::CloudTime::ServerTimestamp());
    return draft;
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
