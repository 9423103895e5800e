#pragma once
// A season result document as a result; dirty when it holds unconfirmed writes or lacks one
// of its three ids.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentPlayerResultFromDocumentMapper final
    : public Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteTournamentPlayerResult> {
public:
    explicit RemoteTournamentPlayerResultFromDocumentMapper(
        std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentPlayerResultState>> stateMapper);

    RemoteTournamentPlayerResult Map(const std::shared_ptr<Core::Cloud::IDocument>& input) override;

private:
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentPlayerResultState>> _stateMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
