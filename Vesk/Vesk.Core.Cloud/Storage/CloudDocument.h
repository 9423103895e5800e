/*
 * Presents a cloud document snapshot as an IDocument. The typed getters share the private template
 * Read and differ in their conversion and warning text. The type of the default value picks the
 * overload: 0 reads an int32, 0.0 a double.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "Platform/Cloud/DocumentSnapshot.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudDocument final : public IDocument {
public:
    // An absent snapshot raises ArgumentNullException "DocumentSnapshot can not be null!".
    explicit CloudDocument(std::shared_ptr<const Platform::Cloud::DocumentSnapshot> documentSnapshot);

    // Needs no null test, since the constructor refuses an absent snapshot.
    std::string GetDocumentId() const override { return _documentSnapshot->Id(); }
    bool IsDirty() const override;
    bool HasValue(const std::string& path) const override;

    bool GetValue(const std::string& path, bool defaultValue) const override;
    std::int32_t GetValue(const std::string& path, std::int32_t defaultValue) const override;
    std::int64_t GetValue(const std::string& path, std::int64_t defaultValue) const override;
    double GetValue(const std::string& path, double defaultValue) const override;
    std::string GetValue(const std::string& path, const std::string& defaultValue) const override;
    Platform::Cloud::Value GetValue(const std::string& path, const Platform::Cloud::Value& defaultValue) const override;
    std::vector<Platform::Cloud::MapValue> GetValue(const std::string& path,
                                                    const std::vector<Platform::Cloud::MapValue>& defaultValue) const override;
    using IDocument::GetValue;

    // The default is returned as given, without conversion, so a caller can pass a value that no
    // real time would have.
    std::int64_t GetTimestamp(const std::string& path, std::int64_t defaultValue) const override;
    std::chrono::system_clock::time_point GetDateTime(const std::string& path,
                                                      std::chrono::system_clock::time_point defaultValue) const override;

private:
    // Defined in the .cpp file, so it can be instantiated only there; a new getter that uses it
    // needs its body in that file.
    template <typename T>
    T Read(const std::string& path, T defaultValue, const char* warning,
           const std::function<T(const Platform::Cloud::Value&)>& convert) const;

    // Never null after construction. The document shares ownership, so the snapshot lives at least
    // as long as the document does.
    std::shared_ptr<const Platform::Cloud::DocumentSnapshot> _documentSnapshot;
};

}  // namespace Korvashane::Vesk::Core::Cloud
