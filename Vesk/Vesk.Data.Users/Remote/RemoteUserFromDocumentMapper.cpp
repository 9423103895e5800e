/*
 * Reads the known fields of a user document by name, each with a fallback, so a partly filled
 * document still maps. Only a null document throws.
 */
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserFromDocumentMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Vesk::Data::Users::Remote {

RemoteUser RemoteUserFromDocumentMapper::Map(const std::shared_ptr<Core::Cloud::IDocument>& document) {
    if (!document)
        throw Platform::ArgumentNullException("document");
    // Read once, so all missing times get the same value. If this is 1700 and the document has
    // only "created_at" 1200, the times become 1200, 1700 and 1700.
    auto now = Core::UnixTime::GetUnixTimestamp();
    Core::Entities::User user(document->GetValue("id", ""), document->GetValue("name", ""),
                              document->GetValue("avatar", ""), document->GetValue("country", ""),
                              document->GetTimestamp("created_at", now),
                              document->GetTimestamp("updated_at", now));
    return RemoteUser(std::move(user), document->GetValue("active_device_id", ""),
                      document->GetTimestamp("last_logged_at", now), document->IsDirty());
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
