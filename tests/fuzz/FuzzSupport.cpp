/*
 * Sets up the process that fuzz targets run in and keeps the list of targets. Each FuzzTarget adds
 * itself to a function-local static list when constructed, and Targets and FindTarget read that
 * list. PrepareEnvironment runs once: it sets driver and source-folder defaults, makes two
 * temporary folders, points XDG_DATA_HOME at one and makes the other current. A static's
 * destructor removes both folders at normal exit. WriteInput writes into the work folder, so
 * PrepareEnvironment must come first, while OpenGlOnce and OpenScriptOnce open the window with its
 * renderer and the script state on the first call only.
 */
#include "tests/fuzz/FuzzTarget.h"

#include "app/GameParts.h"
#include "engine/backend/Window.h"
#include "engine/platform/HtmlLog.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ImageBuffers.h"
#include "engine/script/ScriptHost.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {

namespace {

std::vector<const FuzzTarget*>& Registry()
{
    // Being function-local, the list is built on first use, so FuzzTarget objects constructed
    // during static initialization of other files find it ready whatever order those files
    // initialize in.
    static std::vector<const FuzzTarget*> targets;
    return targets;
}

std::string MakeTempFolder(const char* stem)
{
    std::string pattern = (std::filesystem::temp_directory_path() / stem).string() + "-XXXXXX";
    // mkdtemp replaces the six trailing X's of pattern in place, so on success pattern holds the
    // created folder's path.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return pattern;
}

// Both folders go when the process ends normally.
struct Folders {
    std::string dataHome;
    std::string work;
    ~Folders()
    {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        for (const std::string& folder : {work, dataHome})
            if (!folder.empty())
                std::filesystem::remove_all(folder, ec);
    }
};

Folders& TheFolders()
{
    static Folders folders;
    return folders;
}

} // namespace

FuzzTarget::FuzzTarget(const char* targetName, FuzzFunction function)
    : name(targetName)
    , run(function)
{
    Registry().push_back(this);
}

const std::vector<const FuzzTarget*>& Targets()
{
    return Registry();
}

const FuzzTarget* FindTarget(const std::string& name)
{
    for (const FuzzTarget* target : Registry())
        if (name == target->name)
            return target;
    return nullptr;
}

void PrepareEnvironment()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // An overwrite flag of 0 keeps any value already in the environment, whereas XDG_DATA_HOME
    // below is always overwritten to point into the temporary folder.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("VELMORA_SOURCE_DIR", VELMORA_SOURCE_DIR_DEFAULT, 0);
    // Numeric formatting and parsing use '.' as the decimal point whatever locale the environment
    // sets.
    std::setlocale(LC_NUMERIC, "C");
    Folders& folders = TheFolders();
    folders.dataHome = MakeTempFolder("velmora-fuzz-home");
    folders.work = MakeTempFolder("velmora-fuzz-work");
    setenv("XDG_DATA_HOME", folders.dataHome.c_str(), 1);
    // Relative paths opened by a target now land in the work folder.
    if (chdir(folders.work.c_str()) != 0) {
        std::perror("chdir");
        std::exit(2);
    }
    // Millions of inputs would make a log of gigabytes: it stays closed
    // unless asked for, to see what a single input logs.
    if (const char* log = std::getenv("VELMORA_FUZZ_LOG"))
        g_log.Open(log, true);
}

const std::string& WorkDir()
{
    return TheFolders().work;
}

void WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    // Truncation makes each input fully replace an earlier file of the same name.
    std::ofstream out(WorkDir() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ShippedDataPath(const std::string& name)
{
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    return std::string(source ? source : VELMORA_SOURCE_DIR_DEFAULT) + "/data/" + name;
}

void OpenGlOnce()
{
    static backend::Window window;
    if (window.IsOpen())
        return;
    backend::WindowDesc desc;
    desc.title = "fuzz";
    if (!window.Create(desc)) {
        std::fprintf(stderr, "no window for the GL targets\n");
        std::exit(2);
    }
    // A frame is begun and 2D mode entered here, so GL targets can draw without starting them.
    AllocateImageBuffers();
    g_renderDevice.Init(window);
    g_renderDevice.BeginFrame();
    g_renderDevice.Begin2D();
}

void OpenScriptOnce()
{
    static bool registered = false;
    if (registered)
        return;
    OpenScriptState();
    RegisterScriptApi(g_luaState);
    // Set only after both calls return, so a call that does not finish leaves the state to be
    // opened again.
    registered = true;
}

} // namespace fuzz
