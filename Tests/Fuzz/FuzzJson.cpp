// The checked parse itself: any text either parses within the limits or is refused with a
// short message; what parses can be walked, printed and described.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/JsonLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace Platform::Storage;
    try {
        const auto ordered = ParseLimitedOrderedJson(text);
        (void)ordered.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        (void)JsonExcerpt(ordered);
        const auto plain = ParseLimitedJson(text);
        if (plain.size() != ordered.size()) std::abort();  // the same text is the same document
    } catch (const Platform::FormatException& e) {
        if (std::string_view(e.what()).size() > JsonLimits::ErrorLength + 3) std::abort();
    }
    (void)TextExcerpt(text);
    return 0;
}
