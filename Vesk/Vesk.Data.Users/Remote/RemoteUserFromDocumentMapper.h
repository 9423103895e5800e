#pragma once
// A user document to a RemoteUser. Missing texts read as empty; missing or unreadable
// timestamps read as the time the mapping began.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUser.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class RemoteUserFromDocumentMapper final
    : public Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteUser> {
public:
    RemoteUser Map(const std::shared_ptr<Core::Cloud::IDocument>& document) override;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
