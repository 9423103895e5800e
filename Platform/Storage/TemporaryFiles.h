#pragma once
// Tidying up after writes that died before their rename (WriteFileAtomically).
#include <filesystem>

namespace Platform::Storage {

// Removes the temporary files beside `file` that a dead process left ("<name>.tmp-<pid>-<n>").
// Those of a live process, this one included, are another write still under way and stay.
void RemoveAbandonedTemporaryFiles(const std::filesystem::path& file);

}  // namespace Platform::Storage
