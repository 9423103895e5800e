// TournamentPublisher <description.json> [<server file>]
// Publishes the described tournament into the cloud emulator's server file: the one given,
// else the one TESSALINE_CLOUD_SERVER_FILE names.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Storage/JsonLimits.h"
#include "Tools/TournamentPublisher/TournamentPublisher.h"

// Exits with 2 when the arguments or the server file are missing or wrong in number, with 1 when
// reading or publishing fails, and with 0 once published.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: TournamentPublisher <description.json> [<server file>]\n");
        return 2;
    }
    std::string serverFile;
    // A second argument wins even when it is empty: the variable is then not consulted and the
    // test below ends the run.
    if (argc == 3)
        serverFile = argv[2];
    else if (const char* variable = std::getenv(Platform::Cloud::CloudApp::ServerFileVariable))
        serverFile = variable;
    // Also catches a variable that is set but empty.
    if (serverFile.empty()) {
        std::fprintf(
            stderr, "TournamentPublisher: no server file given and TESSALINE_CLOUD_SERVER_FILE is not set\n");
        return 2;
    }
    try {
        std::ifstream input(argv[1], std::ios::binary);
        if (!input) {
            std::fprintf(stderr, "TournamentPublisher: cannot read %s\n", argv[1]);
            return 1;
        }
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
        // Errors thrown while parsing or publishing end in the handler below, so no path is
        // printed unless the whole call succeeded.
        auto paths = Korvashane::Tools::TournamentPublisher::PublishToFile(Platform::Storage::ParseLimitedJson(text),
                                                                            serverFile);
        for (const auto& path : paths)
            std::printf("published %s\n", path.c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "TournamentPublisher: %s\n", error.what());
        return 1;
    }
}
