/*
 * Reads one help scene from an XML file: the pointer's start, an optional state, the list of
 * scripted actions and the list of square kinds for the random deal. The first root child named
 * "help" whose name attribute matches is used. The scene is reset only once that element is found,
 * so on a false result the caller's scene is left as it was. Unknown actions and bad "rnd" entries
 * are logged and skipped; they do not fail the read.
 */
#include "game/board/HelpSceneFile.h"

#include "engine/platform/HtmlLog.h"
#include "engine/util/StringUtils.h"
#include "engine/util/XmlFile.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>

namespace {

// An integer attribute read with %d: a missing or unparsable attribute gives 0, and leading digits
// are kept, so "12px" gives 12.
int IntOf(const TiXmlElement* element, const char* name)
{
    const char* text = element->Attribute(name);
    int value = 0;
    if (text)
        std::sscanf(text, "%d", &value);
    return value;
}

// A float attribute read with atof: a missing attribute gives 0, and so does text with no leading
// number.
float FloatOf(const TiXmlElement* element, const char* name)
{
    const char* text = element->Attribute(name);
    return text ? static_cast<float>(std::atof(text)) : 0.0f;
}

void ComplainOfScene(const std::string& sceneName, const std::string& what)
{
    WriteLogLine("help.xml, scene \"" + sceneName + "\": " + what + "; skipped");
}

} // namespace

// Returns false if the file does not load, has no root, or has no "help" element with the matching
// name.
bool ReadHelpScene(const std::string& fileName, const std::string& sceneName, HelpScene& scene)
{
    TiXmlDocument document;
    if (!LoadXmlFile(fileName, document) || !document.RootElement())
        return false;
    const TiXmlElement* found = nullptr;
    for (const TiXmlElement* help = document.RootElement()->FirstChildElement("help"); help && !found;
         help = help->NextSiblingElement("help")) {
        const char* name = help->Attribute("name");
        if (name && sceneName == name)
            found = help;
    }
    if (!found)
        return false;

    // The scene is cleared here and not earlier, so a scene that is not found does not wipe the
    // caller's data.
    scene = HelpScene();
    scene.cursor = Point(IntOf(found, "mouse_x"), IntOf(found, "mouse_y"));
    if (const char* state = found->Attribute("state"))
        scene.state = state;

    HelpAction action;
    for (const TiXmlElement* element = found->FirstChildElement("action"); element;
         element = element->NextSiblingElement("action")) {
        const char* text = element->Attribute("name");
        const std::string name = text ? text : "";
        if (name == "mousemove") {
            action.kind = HelpAction::kMouseMove;
            action.duration = FloatOf(element, "duration");
            action.x = IntOf(element, "x");
            action.y = IntOf(element, "y");
        } else if (name == "mousedown") {
            action.kind = HelpAction::kMouseDown;
        } else if (name == "sleep") {
            action.kind = HelpAction::kSleep;
            action.duration = FloatOf(element, "duration");
        } else if (name == "fade") {
            action.kind = HelpAction::kFade;
            action.duration = FloatOf(element, "duration");
            action.alpha = FloatOf(element, "alpha");
        } else {
            // The action is logged and dropped; the next actions are still read.
            ComplainOfScene(sceneName, "an action named \"" + name + "\" is none of mousemove, mousedown, sleep, fade");
            continue;
        }
        scene.actions.push_back(action);
    }

    for (const TiXmlElement* element = found->FirstChildElement("rnd"); element;
         element = element->NextSiblingElement("rnd")) {
        // Every kind is taken in file order, a bonus, a piece or musor as
        // well as a chip; only a number below 0 is refused: a square of
        // such a kind counts as no square, and the next fall would put a
        // second square into its cell.
        const char* text = element->Attribute("r");
        int kind = -1;
        if (!text || std::sscanf(text, "%d", &kind) != 1 || kind < 0) {
            ComplainOfScene(sceneName, std::string("\"rnd\" r=\"") + (text ? text : "") + "\" is no square kind");
            continue;
        }
        scene.randoms.push_back(kind);
    }
    return true;
}
