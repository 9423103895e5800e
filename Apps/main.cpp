// The game executable: a window by default, or headless, or one offscreen screenshot.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <algorithm>

#include "Apps/AppScenes.h"
#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Shutdown.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/NullRenderer.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/RenderDriver.h"
#include "Platform/Render/WindowLoop.h"
#include "Platform/Render/WindowRenderer.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/InstanceLock.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"

namespace {

// The defaults quoted here are set elsewhere, 60 in RunHeadless and 1 in RunOffscreen, and have to
// be changed together with them. Usage adds the --scene line.
constexpr const char* kUsage =
    "usage: Tessaline [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--fixed-dt SECONDS]\n"
    "                 [--data-dir DIR] [--assets-dir DIR] [--scene NAME]\n"
    "  --headless         run without a window (60 frames unless --frames is given)\n"
    "  --screenshot FILE  render frame N (--frames, default 1) offscreen to a PNG file and exit\n";

// The scenes are the ones --scene accepts, so the text never lists one that is not there.
std::string Usage() {
    std::string scenes;
    for (const auto& name : Tessaline::App::StartableSceneNames()) scenes += (scenes.empty() ? "" : ", ") + name;
    return std::string(kUsage) + "  --scene NAME       start with another scene: " + scenes + "\n";
}

// An empty string or an empty optional means that the option was not given. The frame count stays
// optional because each kind of run has its own default, and the window loop receives it as it is.
struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::string screenshot;
    std::string dataDir;
    std::string assetsDir;
    std::string scene;
    std::optional<double> fixedDt;
    int width = 540;
    int height = 960;
};

// Succeeds only if the whole text is one number that fits T. std::from_chars skips no leading
// spaces and stops at the first foreign character, so the end check is what turns away "60fps";
// empty text fails through ec.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x, so "540x960" gives 540 and 960, while "1x2x3" fails because "2x3" is not
// a number. Both sides must lie in 1 to 8192. On failure w may already have been changed, which
// does no harm as Parse then drops the options.
bool ParseSize(std::string_view text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 &&
           h <= 8192;
}

// Returns nothing at the first bad argument, with the reason in error. The reason can stay empty,
// and main then prints a general one. When an option is repeated, the last value wins.
std::optional<Options> Parse(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument and moves i on to it, so the loop's own ++i then steps past the
        // value: for "--frames 10" at i = 1, i becomes 2 here and 3 in the loop. Whatever follows
        // is taken as the value, even if it begins with dashes.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            auto v = value();
            long n = 0;
            if (!v || !ParseNumber(*v, n) || n < 1) {
                // A missing value has already set its own message, which is kept; the same holds
                // for --fixed-dt and --size.
                if (error.empty()) error = "--frames needs a positive whole number";
                return std::nullopt;
            }
            o.frames = n;
        } else if (arg == "--screenshot") {
            auto v = value();
            // An empty file name is refused because main reads an empty screenshot field as no
            // screenshot wanted.
            if (!v || v->empty()) return std::nullopt;
            o.screenshot = *v;
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (arg == "--scene") {
            auto v = value();
            if (!v) return std::nullopt;
            o.scene = std::string(*v);
            auto names = Tessaline::App::StartableSceneNames();
            if (std::find(names.begin(), names.end(), o.scene) == names.end()) {
                error = "unknown scene " + o.scene;
                return std::nullopt;
            }
        } else if (arg == "--assets-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            o.assetsDir = *v;
        } else if (arg == "--fixed-dt") {
            auto v = value();
            double dt = 0;
            // Written as !(dt > 0) rather than dt <= 0 so that NaN, which from_chars can parse, is
            // refused too. Exactly 1 is allowed.
            if (!v || !ParseNumber(*v, dt) || !(dt > 0) || dt > 1) {
                if (error.empty()) error = "--fixed-dt needs seconds between 0 and 1";
                return std::nullopt;
            }
            o.fixedDt = dt;
        } else if (arg == "--size") {
            auto v = value();
            if (!v || !ParseSize(*v, o.width, o.height)) {
                if (error.empty()) error = "--size needs WIDTHxHEIGHT, e.g. 540x960";
                return std::nullopt;
            }
        } else if (arg == "--help" || arg == "-h") {
            // Leaves the process from inside the parser, before the instance lock is taken, so
            // help also works while a game is running.
            std::fputs(Usage().c_str(), stdout);
            std::exit(0);
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    return o;
}

// Needs the scenes registered, since index 0 is looked up in the build list. The three run
// functions call it after choosing their renderer.
void LoadFirstScene(const Options& o) {
    if (o.scene.empty())
        Platform::SceneLoader::LoadScene(0);
    else
        Platform::SceneLoader::LoadScene(o.scene);
}

// The picture is saved once, after the loop, so --frames 90 runs ninety frames and keeps what the
// last one left. A quit request ends the loop early, and a failed save gives exit code 1.
int RunOffscreen(const Options& o) {
    auto renderer = std::make_shared<Platform::Render::OffscreenRenderer>(o.width, o.height);
    Platform::Render::RenderDriver::Use(renderer);
    LoadFirstScene(o);
    long frames = o.frames.value_or(1);
    for (long i = 0; i < frames && !Platform::Loop::QuitRequested(); ++i) Platform::Loop::RunFrame();
    if (!renderer->SavePng(o.screenshot)) return 1;
    std::printf("wrote %s (%dx%d, frame %ld)\n", o.screenshot.c_str(), o.width, o.height, frames);
    return 0;
}

int RunHeadless(const Options& o) {
    Platform::Render::RenderDriver::Use(std::make_shared<Platform::Render::NullRenderer>());
    LoadFirstScene(o);
    long frames = o.frames.value_or(60);
    for (long i = 0; i < frames && !Platform::Loop::QuitRequested(); ++i) Platform::Loop::RunFrame();
    return 0;
}

// The only run that opens audio, and it does so after the window exists, so a failed window
// returns 3 with nothing to close.
int RunWindow(const Options& o) {
    std::string error;
    auto window = Platform::Render::WindowRenderer::Create(o.width, o.height, "Tessaline", error);
    if (!window) {
        std::fprintf(stderr,
                     "Tessaline: cannot open a window (%s); run with --headless, or --screenshot FILE to render "
                     "offscreen\n",
                     error.c_str());
        return 3;
    }
    Platform::Audio::AudioPlayer::Open();
    // Ownership becomes shared because both the render driver and the window loop are given the
    // renderer.
    std::shared_ptr<Platform::Render::WindowRenderer> shared(std::move(window));
    Platform::Render::RenderDriver::Use(shared);
    LoadFirstScene(o);
    Platform::Render::WindowLoop(shared).Run(o.frames);
    // Takes the renderer away from the driver before this function's own reference ends, so the
    // driver does not hold on to the window after the run.
    Platform::Render::RenderDriver::Use(nullptr);
    Platform::Audio::AudioPlayer::Close();
    return 0;
}

}  // namespace

// Exit codes: 0 for a finished run, 1 for a failure during it, 2 for bad arguments, 3 when the
// instance lock or the window cannot be had.
int main(int argc, char** argv) {
    Platform::MainThread::BindToCurrentThread();
    std::string error;
    auto options = Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "Tessaline: %s\n%s", error.empty() ? "bad arguments" : error.c_str(), Usage().c_str());
        return 2;
    }
    // Both folders have to be set before anything reads them: the lock just below and the log file
    // are placed by DataFolder::Path().
    if (!options->assetsDir.empty()) Platform::Storage::Resources::SetRoot(options->assetsDir);
    if (!options->dataDir.empty()) Platform::Storage::DataFolder::SetPath(options->dataDir);
    // Held to the end: a second game on the same folder would overwrite this one's saves.
    std::unique_ptr<Platform::Storage::InstanceLock> instanceLock;
    // Two failures are told apart: an exception means the lock itself could not be made, a null
    // result that another process holds it.
    try {
        instanceLock = Platform::Storage::InstanceLock::TryAcquire(Platform::Storage::DataFolder::Path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Tessaline: %s; the game does not start without its guard against a second instance\n",
                     e.what());
        return 3;
    }
    if (!instanceLock) {
        std::fprintf(stderr, "Tessaline: another instance is already running on the data folder '%s'\n",
                     Platform::Storage::DataFolder::Path().c_str());
        return 3;
    }
    int code = 1;
    // An explicit --fixed-dt wins over the screenshot's 1/60, at which frame 90 stands for 1.5
    // seconds of play. Without either, the loop's step is left alone, in headless runs too.
    try {
        // Screenshots are the same every run: frames advance by a fixed step.
        if (options->fixedDt)
            Platform::Loop::SetFixedDelta(options->fixedDt);
        else if (!options->screenshot.empty())
            Platform::Loop::SetFixedDelta(1.0 / 60);
        Platform::Screen::SetSize(options->width, options->height);
        // Nobody is there to click in these runs, so the demonstrations play by themselves. The
        // screenshot is tested before headless below, so giving both options renders a picture.
        bool unattended = options->headless || !options->screenshot.empty();
        Tessaline::App::RegisterAppScenes(unattended ? Tessaline::App::SceneMode::Scripted
                                                     : Tessaline::App::SceneMode::Interactive);
        // Opened only with the instance lock held, so two games do not write to the same log.
        Platform::Log::SetFile((Platform::Storage::DataFolder::Path() / "tessaline.log").string());
        if (!options->screenshot.empty())
            code = RunOffscreen(*options);
        else if (options->headless)
            code = RunHeadless(*options);
        else
            code = RunWindow(*options);
    } catch (const std::exception& e) {
        // Failures are turned into an exit code here instead of leaving main, so that the shutdown
        // and the flush below still run.
        Platform::Log::Exception(e);
        code = 1;
    } catch (...) {
        Platform::Log::Error("The game ended on an unknown failure");
        code = 1;
    }
    // However the run ended, our threads stop here, before the statics they read are
    // destroyed; then the last writes reach the disk (they are made on the writer thread).
    Platform::Shutdown::Run();
    // The instance lock is still held during this write, as it is released only when main returns.
    Platform::Storage::PreferenceStore::Instance().Flush();
    return code;
}
