/*
 * Copies a saved game into the nested "game" map of the caller's draft and returns that draft; the
 * day's top-level fields are not touched.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcGameSaveDocumentDraftCommand.h"

#include <string>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

using Core::Cloud::CloudTime;

std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutRemoteDcGameSaveDocumentDraftCommand::Execute(
    const FillOutRemoteDcGameSaveDocumentDraftCommandArgs& args) {
    auto draft = args.DocumentDraft();
    if (!draft)
        throw Platform::ArgumentNullException("DocumentDraft");
    const auto& save = args.DcGameSave();
    // Puts a field under the "game" map by a two-part path: "created_at" becomes {"game",
    // "created_at"}, so it does not collide with the day result's own "created_at".
    auto set = [&](const char* field, Platform::Cloud::Value value) {
        draft->SetValue(std::vector<std::string>{"game", field}, std::move(value));
    };
    set("owner_id", save.UserId());
    set("game_type", save.GameId());
    set("data", save.Data());
    set("created_at", CloudTime::ToCloudTimestamp(save.CreatedAt()));
    set("updated_at", CloudTime::ServerTimestamp());
    return draft;
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
