#pragma once
// A document as the server keeps it.
#include <string>

#include "Platform/Cloud/Timestamp.h"
#include "Platform/Cloud/Value.h"

namespace Platform::Cloud {

struct StoredDocument {
    std::string path;  // "collection/id" or deeper, e.g. "users/u1/items/i1"
    MapValue fields;
    Timestamp updateTime;
};

}  // namespace Platform::Cloud
