// Stored documents as the emulator reads them back, and the same fields written to the
// server by a signed-in player: refused with CloudException or stored and read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/CloudUser.h"
#include "Platform/Cloud/DocumentServer.h"
#include "Platform/Cloud/SQLiteServerStorage.h"
#include "Platform/Cloud/ValueJson.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/JsonLimits.h"

// The same text is tried as document fields and then as a stored user. The two attempts have
// separate try blocks, so a refusal by the first does not skip the second. An exception of a type
// not caught here ends the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Platform::Cloud;
    // One server and its database serve every input of the process. The process id in the file
    // name keeps parallel runs apart, and a leftover file of that name is removed before opening.
    static const ServerOperator server([] {
        auto file = std::filesystem::temp_directory_path() / ("tessaline-fuzz-cloud-" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(file);
        return std::make_shared<DocumentServer>(std::make_shared<SQLiteServerStorage>(file), SecurityRules::Default());
    }());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto fields = ValueJson::ParseFields(text);
        (void)ValueJson::DumpFields(fields);
        // The fields are moved away here, so the dump has to come first.
        server.Commit({DocumentWrite{"vesk_users/fuzz", std::move(fields)}}, "fuzz");
        (void)server.Get("vesk_users/fuzz", "fuzz");
    } catch (const CloudException&) {
    }
    try {
        (void)CloudUser::FromJson(Platform::Storage::ParseLimitedJson(text));
    } catch (const Platform::FormatException&) {
    } catch (const CloudException&) {
    }
    return 0;
}
