/*
 * Chooses the default font path once, on first use; later changes to the environment have no
 * effect.
 */
#include "Platform/UI/Text.h"

#include <cstdlib>

namespace Platform::UI {

const std::string& Text::DefaultFontPath() {
    static const std::string path = [] {
        // An empty variable counts as unset.
        if (const char* env = std::getenv("TESSALINE_FONT"); env && *env) return std::string(env);
        return std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }();
    return path;
}

}  // namespace Platform::UI
