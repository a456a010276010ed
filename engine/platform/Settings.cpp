#include "engine/platform/Settings.h"

#include "engine/util/FileSystem.h"
#include "engine/util/StringUtils.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

bool IsKeyCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

bool ParseSettingsLine(const std::string& line, std::string& key, std::string& value)
{
    std::string::size_type start = 0;
    while (start < line.size() && !IsKeyCharacter(line[start]))
        ++start;
    if (start == line.size())
        return false;
    std::string::size_type end = start + 1;
    while (end < line.size() && IsKeyCharacter(line[end]))
        ++end;
    if (end == line.size())
        return false;
    const std::string::size_type equals = line.find('=', end);
    if (equals == std::string::npos)
        return false;
    const std::string::size_type valueStart = line.find_first_not_of(" =", equals + 1);
    if (valueStart == std::string::npos)
        return false;
    key = line.substr(start, end - start);
    value = line.substr(valueStart);
    return !value.empty();
}

const char* const SETTINGS_KEYS[14] = {
    "path",          "useFullscreenAtFirst", "useScreensaver", "screensaver",     "useExternalScreensaver",
    "splashes",      "png",                  "jpegPairs",      "firstStart",      "logInGameFolder",
    "clearLog",      "gameInfoVersion",      "title",          "highCharacters",
};

Settings ShippedSettings()
{
    Settings settings;
    settings.path = ".";
    settings.exitTarget = "VelmoraSaver.scr";
    settings.countSplashes = true;
    settings.loadPngImages = true;
    settings.useJpegPairs = false;
    return settings;
}

namespace {

// The place (1 to 14) whose key this is, letter case aside; 0 for none.
int PlaceOfKey(const std::string& key)
{
    for (int place = 1; place <= 14; ++place) {
        const char* expected = SETTINGS_KEYS[place - 1];
        if (key.size() == std::strlen(expected) &&
            std::equal(key.begin(), key.end(), expected, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return place;
    }
    return 0;
}

// The save version, read as "%d" reads it: an optional sign and the digits
// the value begins with ("2abc" is 2). Refused, keeping the default: a value
// that does not begin with a number; one beyond an int, which "%d" leaves
// undefined; and one below 1, since every save is written with this version
// and the next start would take a save of version 0 or less for a broken
// one and put it aside.
bool ParseVersion(const std::string& value, int& version)
{
    std::string::size_type at = 0;
    bool negative = false;
    if (at < value.size() && (value[at] == '+' || value[at] == '-'))
        negative = value[at++] == '-';
    const std::string::size_type digitsStart = at;
    long long parsed = 0;
    while (at < value.size() && value[at] >= '0' && value[at] <= '9') {
        parsed = parsed * 10 + (value[at++] - '0');
        if (parsed > std::numeric_limits<int>::max())
            return false;
    }
    if (at == digitsStart || negative || parsed < 1)
        return false;
    version = static_cast<int>(parsed);
    return true;
}

// The path from the root, "." and ".." taken out where the folders they
// stand in are there. A relative path is taken from the current folder even
// where none of it is there ("nowhere" is the current folder's "nowhere").
std::string FullPath(const std::string& path)
{
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    if (failed)
        return path;
    const std::filesystem::path full = std::filesystem::weakly_canonical(absolute, failed);
    return failed || full.empty() ? absolute.lexically_normal().string() : full.string();
}

// Why the folder cannot be made current, after its path.
std::string WhyNoFolder(const std::string& folder, int error)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
        return "it is " + FileTypeName(static_cast<unsigned>(info.st_mode & S_IFMT)) + ", not a folder";
    if (error == ENOENT)
        return "there is no such folder";
    return std::string("the folder cannot be entered (") + std::strerror(error) + ")";
}

void Apply(Settings& settings, int place, const std::string& value)
{
    switch (place) {
    case 1: {
        settings.path = value;
        const std::string folder = ResolvePath(value);
        if (::chdir(folder.c_str()) != 0) {
            const int error = errno;
            settings.unusableFolder = FullPath(folder);
            settings.whyUnusable = WhyNoFolder(folder, error);
            settings.path.clear();
        }
        break;
    }
    case 3: settings.useScreensaver = StringToBool(value); break;
    case 4: settings.exitTarget = value; break;
    case 5: settings.useExternalScreensaver = StringToBool(value); break;
    case 6: settings.countSplashes = true; break;
    case 7: settings.loadPngImages = StringToBool(value); break;
    case 8: settings.useJpegPairs = StringToBool(value); break;
    case 9: settings.runFirstStart = StringToBool(value); break;
    case 10: settings.logInGameFolder = StringToBool(value); break;
    case 11: settings.truncateLog = StringToBool(value); break;
    case 12:
        if (!ParseVersion(value, settings.requiredGameInfoVersion))
            settings.notes.push_back("\"gameInfoVersion = " + value +
                                     "\" does not begin with a whole number from 1 up; the save version stays " +
                                     std::to_string(settings.requiredGameInfoVersion));
        break;
    case 13: settings.windowTitle = value; break;
    case 14: settings.editAcceptsHighCharacters = StringToBool(value); break;
    default: break; // line 2 is read and not used
    }
}

} // namespace

Settings ReadSettingsFile(const std::string& name)
{
    std::vector<std::string> lines;
    ReadStatus read;
    ReadTextLines(name, lines, &read);
    if (!read.Ok() && read.problem != ReadProblem::Missing) {
        // Told with the damaged files of the game folder, not noted here.
        Settings shipped = ShippedSettings();
        shipped.unreadable = DescribeReadProblem(read);
        return shipped;
    }

    // Each line is known by its key, not by its place: a line deleted or
    // added above would hand every later value to the wrong setting (the
    // title "false", the log in the game folder), the save's version among
    // them, and a wrong version puts the player's save aside.
    struct Line {
        int number;
        int place;
        std::string value;
        std::string text;
    };
    std::vector<Line> known;
    std::vector<std::string> notes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string key;
        std::string value;
        if (!ParseSettingsLine(lines[i], key, value))
            continue;
        const int number = static_cast<int>(i) + 1;
        const int place = PlaceOfKey(key);
        if (place == 0) {
            notes.push_back("line " + std::to_string(number) + " has the unknown key \"" + key + "\"; ignored");
            continue;
        }
        known.push_back({number, place, value, lines[i]});
    }
    if (known.empty()) {
        // The built-in defaults read pictures the shipped game does not have:
        // without a single setting the game starts as shipped.
        Settings shipped = ShippedSettings();
        shipped.notes.push_back(std::string(lines.empty() ? "missing or empty" : "holds no setting") +
                                "; the game starts with its shipped settings");
        return shipped;
    }

    Settings settings;
    settings.notes = std::move(notes);
    bool set[15] = {};
    // A setting's own line first, then a line of its key elsewhere.
    for (const bool ownPlace : {true, false}) {
        for (const Line& line : known) {
            if ((line.number == line.place) != ownPlace)
                continue;
            if (set[line.place]) {
                settings.notes.push_back("line " + std::to_string(line.number) + " repeats \"" +
                                         SETTINGS_KEYS[line.place - 1] + "\"; ignored");
                continue;
            }
            if (!ownPlace)
                settings.notes.push_back("line " + std::to_string(line.number) + " holds \"" +
                                         SETTINGS_KEYS[line.place - 1] + "\", which belongs on line " +
                                         std::to_string(line.place));
            set[line.place] = true;
            if (line.place == 1) {
                settings.pathLineNumber = line.number;
                settings.pathLine = line.text;
            }
            Apply(settings, line.place, line.value);
        }
    }
    return settings;
}
