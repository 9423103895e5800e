#pragma once
// Writes committed together: all of them or none.
#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Cloud/DocumentReference.h"
#include "Platform/Cloud/DocumentServer.h"

namespace Platform::Cloud {

class WriteBatch {
public:
    explicit WriteBatch(std::shared_ptr<CloudApp> app);

    WriteBatch& Set(const DocumentReference& document, MapValue fields, SetOptions options = SetOptions::Overwrite);
    // Once; a second commit is refused with InvalidOperationException.
    Async::Task<> Commit();

private:
    std::shared_ptr<CloudApp> _app;
    std::vector<DocumentWrite> _writes;
    bool _committed = false;
};

}  // namespace Platform::Cloud
