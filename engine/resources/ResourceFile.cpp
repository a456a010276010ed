/*
 * Reads one XML resource file into plain declaration lists (fonts, textures, 2D textures, big
 * textures, samples, tracks, sprite animations and frame sequences) and builds no objects itself.
 * Load parses the document and reports a damaged file on failure. Read then checks for the root
 * "Resources" element and walks each section in a fixed order, and each reader either appends one
 * declaration or skips the element. The readers share fileName for their log lines, so Read sets
 * it before any reader runs. Optional attributes that are absent keep the declaration's defaults.
 */
#include "engine/resources/ResourceFile.h"

#include "engine/platform/DamagedFiles.h"
#include "engine/platform/HtmlLog.h"
#include "engine/util/FileSystem.h"
#include "engine/util/StringUtils.h"
#include "engine/util/XmlAttributes.h"
#include "engine/util/XmlFile.h"

#include <tinyxml.h>

#include <cstdio>

const char* const kResourceFileError = "Resource file load error";

namespace {

// "%d" of the attribute; false (value untouched) when absent or not a number.
bool ParseInt(const TiXmlElement* element, const char* name, int& value)
{
    const char* text = element->Attribute(name);
    int parsed = 0;
    // sscanf reads only a leading number, so "12px" gives 12, while "abc" or an empty attribute
    // fails and leaves the caller's value as it was.
    if (!text || std::sscanf(text, "%d", &parsed) != 1)
        return false;
    value = parsed;
    return true;
}

bool ParseFloat(const TiXmlElement* element, const char* name, float& value)
{
    const char* text = element->Attribute(name);
    float parsed = 0.0f;
    if (!text || std::sscanf(text, "%f", &parsed) != 1)
        return false;
    value = parsed;
    return true;
}

// A positive chunk size raised to the next power of two; others keep 256.
int ChunkSize(const TiXmlElement* element, const char* name)
{
    int value = 256;
    // A size that is absent, unparsable, zero or negative gives 256. Otherwise the size rounds up
    // to a power of two: 300 gives 512 and 256 stays 256.
    if (!ParseInt(element, name, value) || value <= 0)
        return 256;
    int size = 1;
    // The cap at 1 << 30 keeps the shift from overflowing int, so 2000000000 yields 1073741824.
    while (size < value && size < (1 << 30))
        size <<= 1;
    return size;
}

template <typename Reader>
void ForEachChild(const TiXmlElement* root, const char* section, const char* child, Reader read)
{
    // A missing section is not an error. Only children with exactly the given tag are visited, and
    // any other tag is ignored.
    const TiXmlElement* sectionElement = root->FirstChildElement(section);
    if (!sectionElement)
        return;
    for (const TiXmlElement* e = sectionElement->FirstChildElement(child); e; e = e->NextSiblingElement(child))
        read(e);
}

} // namespace

bool ResourceFile::Load(const std::string& name)
{
    // Without its resource file the game has no picture, font or sound:
    // the player is told which file it is, and the game does not start.
    TiXmlDocument document;
    XmlLoadStatus status;
    // Both an unopenable file and malformed XML end here. The last argument tells the report
    // whether the file could not be opened at all.
    if (!LoadXmlFile(name, document, &status)) {
        LogError(kResourceFileError, name);
        ReportDamagedGameFile(name, DescribeXmlLoadProblem(status, document), true,
                              status.read.problem == ReadProblem::CannotOpen);
        return false;
    }
    // A parsed file without the root element is reported as damaged too. Any other content problem
    // only skips single entries.
    if (!Read(document, name)) {
        ReportDamagedGameFile(name, "holds no \"Resources\" element", true);
        return false;
    }
    return true;
}

bool ResourceFile::Read(const TiXmlDocument& document, const std::string& name)
{
    // This is set before the root check, so the failure log and every reader's log name this file.
    fileName = name;
    const TiXmlElement* root = document.FirstChildElement("Resources");
    if (!root) {
        LogError(kResourceFileError, name + ": no \"Resources\" element");
        return false;
    }
    g_log.WriteLabeled("Load resources", "DarkBlue", name);
    // "Sounds" is walked twice, once for samples and once for tracks. "Animations" and
    // "FrameAnimations" both use the tag "animation", so the section decides which reader runs.
    ForEachChild(root, "Fonts", "font", [this](const TiXmlElement* e) { ReadFonts(e); });
    ForEachChild(root, "Textures", "texture", [this](const TiXmlElement* e) { ReadTexture(e); });
    ForEachChild(root, "Textures2D", "texture2D", [this](const TiXmlElement* e) { ReadTexture2D(e); });
    ForEachChild(root, "BigTextures", "bigtexture", [this](const TiXmlElement* e) { ReadBigTexture(e); });
    ForEachChild(root, "Sounds", "sample", [this](const TiXmlElement* e) { ReadSample(e); });
    ForEachChild(root, "Sounds", "track", [this](const TiXmlElement* e) { ReadTrack(e); });
    ForEachChild(root, "Animations", "animation", [this](const TiXmlElement* e) { ReadSpriteAnimation(e); });
    ForEachChild(root, "FrameAnimations", "animation", [this](const TiXmlElement* e) { ReadFrameSequence(e); });
    return true;
}

void ResourceFile::ReadFonts(const TiXmlElement* element)
{
    FontDeclaration font;
    if (!ReadStringAttribute(element, "name", font.name))
        return;
    ParseFloat(element, "scale", font.scale);
    ParseFloat(element, "track", font.track);
    // -100 is a sentinel: the font's spaceSize changes only for a parsed value above it. An absent
    // attribute, or a value of -100 or below, keeps the default.
    int spaceSize = -100;
    if (ParseInt(element, "spaceSize", spaceSize) && spaceSize > -100)
        font.spaceSize = spaceSize;
    fonts.push_back(font);
}

bool ResourceFile::ReadEntry(const TiXmlElement* element, bool needsPath, PictureDeclaration& entry)
{
    // An entry without an id is dropped silently.
    if (!ReadStringAttribute(element, "id", entry.id))
        return false;
    const bool hasPath = ReadStringAttribute(element, "path", entry.path);
    // When a SPLASH2 path names no existing file, "splash2.jpg" replaces it. This happens before
    // the path requirement is checked.
    if (entry.id == "SPLASH2" && hasPath && !FileExists(entry.path))
        entry.path = "splash2.jpg";
    if (needsPath && !hasPath)
        return false;
    ReadBoolAttribute(element, "upload", entry.upload);
    ReadStringAttribute(element, "group", entry.group);
    return true;
}

void ResourceFile::ReadTexture(const TiXmlElement* element)
{
    PictureDeclaration entry;
    if (!ReadEntry(element, true, entry))
        return;
    std::string filter = "NEAREST";
    ReadStringAttribute(element, "filter", filter);
    // Only the exact text "NEAREST" keeps nearest filtering. "LINEAR", or even "nearest", turns on
    // linear filtering.
    entry.linearFilter = filter != "NEAREST";
    textures.push_back(entry);
}

void ResourceFile::ReadTexture2D(const TiXmlElement* element)
{
    PictureDeclaration entry;
    if (ReadEntry(element, true, entry))
        textures2D.push_back(entry);
}

void ResourceFile::ReadBigTexture(const TiXmlElement* element)
{
    PictureDeclaration entry;
    if (!ReadEntry(element, true, entry))
        return;
    entry.chunkWidth = ChunkSize(element, "chunkWidth");
    entry.chunkHeight = ChunkSize(element, "chunkHeight");
    bigTextures.push_back(entry);
}

void ResourceFile::ReadSample(const TiXmlElement* element)
{
    SampleDeclaration sample;
    // Samples and tracks are kept even when they have no id or path, since their attribute reads
    // are not checked.
    ReadStringAttribute(element, "id", sample.id);
    ReadStringAttribute(element, "path", sample.path);
    int mix = 0;
    ParseInt(element, "mix", mix);
    // A mix that is absent or explicitly 0 becomes 2. Any other parsed value, negative ones
    // included, is kept.
    sample.mix = mix == 0 ? 2 : mix;
    samples.push_back(sample);
}

void ResourceFile::ReadTrack(const TiXmlElement* element)
{
    TrackDeclaration track;
    ReadStringAttribute(element, "id", track.id);
    ReadStringAttribute(element, "path", track.path);
    ReadStringAttribute(element, "tag", track.tag);
    ReadBoolAttribute(element, "useSoundVolume", track.useSoundVolume);
    tracks.push_back(track);
}

void ResourceFile::ReadSpriteAnimation(const TiXmlElement* element)
{
    SpriteAnimationDeclaration animation;
    if (!ReadStringAttribute(element, "id", animation.id))
        return;
    if (!ReadStringAttribute(element, "texture", animation.texture)) {
        LogError(kResourceFileError, fileName + ": animation \"" + animation.id + "\" has no texture; skipped");
        return;
    }
    // Child elements are read in document order, so a later "frames" or "playback" element
    // overwrites the values of an earlier one.
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string kind = child->ValueStr();
        if (kind == "frames") {
            ParseInt(child, "width", animation.frameWidth);
            ParseInt(child, "height", animation.frameHeight);
            ParseInt(child, "count", animation.frameCount);
            int n = 0;
            if (ParseInt(child, "last", n))
                animation.last = (n >= 0 && n <= animation.frameCount - 1) ? n : animation.frameCount - 1;
            if (ParseInt(child, "first", n))
                animation.first = (n >= 0 && n <= animation.frameCount - 1) ? n : 0;
        } else if (kind == "playback") {
            bool play = true;
            ReadBoolAttribute(child, "play", play);
            animation.playing = play;
            bool loop = false;
            // The flags are only OR-ed into mode and never cleared, so loop (4), reverse (1) and
            // pingpong (2) can combine.
            if (ReadBoolAttribute(child, "loop", loop) && loop)
                animation.mode |= 4;
            bool forward = true;
            if (ReadBoolAttribute(child, "forward", forward) && !forward)
                animation.mode |= 1;
            float fps = 0.0f;
            if (ParseFloat(child, "fps", fps)) {
                // With fps="25", frameTime becomes 0.04 seconds. Zero or a negative fps gives
                // frameTime 0, and the problem is logged.
                if (fps > 0.0f) {
                    animation.frameTime = 1.0f / fps;
                } else {
                    animation.frameTime = 0.0f;
                    LogError(kResourceFileError, fileName + ": animation \"" + animation.id + "\" has fps " +
                                                     ToString(fps) + "; it does not advance");
                }
            }
            bool pingpong = false;
            if (ReadBoolAttribute(child, "pingpong", pingpong) && pingpong)
                animation.mode |= 2;
        }
    }
    animations.push_back(animation);
}

void ResourceFile::ReadFrameSequence(const TiXmlElement* element)
{
    FrameSequenceDeclaration sequence;
    // The id is read straight into the entry, so a missing id is the only field dropped without a
    // check of the path.
    if (!ReadStringAttribute(element, "id", sequence.entry.id))
        return;
    PictureDeclaration& entry = sequence.entry;
    std::string path;
    const bool hasPath = ReadStringAttribute(element, "path", path);
    if (entry.id == "SPLASH2" && hasPath && !FileExists(path))
        path = "splash2.jpg";
    // Path, prefix, format and keys are all required, and a missing one drops the sequence without
    // a log line.
    if (!hasPath || !ReadStringAttribute(element, "prefix", sequence.prefix) ||
        !ReadStringAttribute(element, "format", sequence.format) || !ParseInt(element, "keys", sequence.keys))
        return;
    // keys from 0 to 10000 are accepted, so keys="0" passes and keys="20000" is logged and
    // skipped.
    if (sequence.keys < 0 || sequence.keys > 10000) {
        LogError(kResourceFileError,
                 fileName + ": frame animation \"" + entry.id + "\" has " + ToString(sequence.keys) + " keys; skipped");
        return;
    }
    ParseInt(element, "start", sequence.start);
    ParseInt(element, "step", sequence.step);
    // The path, with any SPLASH2 fallback, is stored only once every check has passed.
    entry.path = path;
    ReadBoolAttribute(element, "upload", entry.upload);
    ReadStringAttribute(element, "group", entry.group);
    frameAnimations.push_back(sequence);
}
