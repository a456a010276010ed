#include "game/state/GameInfoFile.h"

#include "engine/util/StringUtils.h"
#include "engine/util/XmlAttributes.h"
#include "engine/util/XmlFile.h"
#include "game/state/AdaptiveDifficulty.h"
#include "game/state/StrictXmlReader.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <tinyxml.h>

namespace {

const char* const FILE_NAME = "GameInfo.xml";

// The attributes of a "Player" element, in the order they are written.
enum class FieldKind { Int, Bool, TruncatedFloat, SunEnergy };
struct Field {
    const char* name;
    FieldKind kind;
    int Player::*intField;
    bool Player::*boolField;
    float Player::*floatField;
};
constexpr Field IntField(const char* name, int Player::*field)
{
    return {name, FieldKind::Int, field, nullptr, nullptr};
}
constexpr Field BoolField(const char* name, bool Player::*field)
{
    return {name, FieldKind::Bool, nullptr, field, nullptr};
}
constexpr Field FloatField(const char* name, float Player::*field, FieldKind kind = FieldKind::TruncatedFloat)
{
    return {name, kind, nullptr, nullptr, field};
}

const Field PLAYER_FIELDS[] = {
    IntField("lives", &Player::lives),
    IntField("score", &Player::score),
    IntField("pieces", &Player::pieces),
    IntField("tiles", &Player::tiles),
    IntField("lastScore", &Player::lastScore),
    IntField("numMatches", &Player::numMatches),
    IntField("bonusInLevel", &Player::bonusInLevel),
    FloatField("levelTime", &Player::levelTime),
    IntField("level", &Player::level),
    IntField("stage", &Player::stage),
    IntField("maxLevel", &Player::maxLevel),
    IntField("maxStage", &Player::maxStage),
    BoolField("levelNotComp", &Player::levelNotComp),
    BoolField("hintsEnabled", &Player::hintsEnabled),
    FloatField("sunEnergy", &Player::sunEnergy, FieldKind::SunEnergy),
    FloatField("timeToLevel", &Player::timeToLevel),
    FloatField("totalTime", &Player::totalTime),
    BoolField("viewHistory", &Player::viewHistory),
    BoolField("showHelp", &Player::showHelp),
    BoolField("ignoreShowHints", &Player::ignoreShowHints),
    IntField("cycle", &Player::cycle),
    IntField("uid", &Player::uid),
    IntField("menuParam1", &Player::menuParam1),
    IntField("wiseTipNumber", &Player::wiseTipNumber),
    BoolField("win", &Player::win),
    BoolField("showSSTip", &Player::showSSTip),
    BoolField("firstMultIsShow", &Player::firstMultIsShow),
    IntField("difficultyLevel", &Player::difficultyLevel),
    IntField("completeLevelFactor", &Player::completeLevelFactor),
    BoolField("needShowArtefactTip", &Player::needShowArtefactTip),
};

// A new child element at the end of the parent, built in place: a copy
// of each element into its parent cost a save of many profiles several
// copies of the whole document.
TiXmlElement& AddChild(TiXmlNode& parent, const char* name)
{
    auto* child = new TiXmlElement(name);
    parent.LinkEndChild(child);
    return *child;
}

void AddBonusElement(TiXmlElement& parent, int number, int count)
{
    TiXmlElement& bonus = AddChild(parent, "Bonus");
    bonus.SetAttribute("number", number);
    bonus.SetAttribute("count", count);
}

// Seven "Bonus" children, numbers 0 to 6.
void WriteBonusList(TiXmlElement& parent, const int (&counts)[LEVEL_INFO_SLOTS])
{
    for (int i = 0; i < LEVEL_INFO_SLOTS; ++i)
        AddBonusElement(parent, i, counts[i]);
}

void WriteLevelRecords(const Player& player, const std::vector<LevelMapStage>& stages, TiXmlElement& parent)
{
    const int mapStages = static_cast<int>(stages.size());
    const int heldStages = static_cast<int>(player.levelInfos.size());
    for (int s = 0;; ++s) {
        const bool fromMap = s < mapStages;
        if (fromMap && s > player.maxStage - 1)
            return;
        int count = 0;
        if (fromMap)
            count = static_cast<int>(stages[s].levels.size());
        else if (s < heldStages)
            // Records past the level map (or with no map at all) are written
            // as they are held, so that nothing is lost.
            count = static_cast<int>(player.levelInfos[s].size());
        else
            return;
        for (int l = 0; l < count; ++l) {
            if (fromMap && s == player.maxStage - 1 && l == player.maxLevel - 1)
                return;
            const LevelInfo info = player.GetLevelInfo(s, l);
            TiXmlElement& level = AddChild(parent, "Level");
            WriteBonusList(AddChild(level, "TakedBonus"), info.takedBonus);
            WriteBonusList(AddChild(level, "UsedBonus"), info.usedBonus);
        }
    }
}

// Every "Bonus" child with a number of 0 to 6 sets that count.
void ReadBonusList(const TiXmlElement* parent, int (&counts)[LEVEL_INFO_SLOTS], StrictXmlReader& reader)
{
    for (const TiXmlElement* b = parent->FirstChildElement("Bonus"); b; b = b->NextSiblingElement("Bonus")) {
        int number = -1;
        int count = 0;
        reader.Int(b, "number", number);
        reader.Int(b, "count", count);
        if (number >= 0 && number < LEVEL_INFO_SLOTS)
            counts[number] = count;
    }
}

void ReadLevelRecords(const TiXmlElement* info, const std::vector<LevelMapStage>& stages, Player& player,
                      StrictXmlReader& reader)
{
    player.levelInfos.clear();
    if (!info)
        return;
    std::vector<LevelInfo> current;
    std::size_t s = 0;
    bool missingTaked = false;
    bool missingUsed = false;
    for (const TiXmlElement* e = info->FirstChildElement("Level"); e; e = e->NextSiblingElement("Level")) {
        // A stage of the map without levels holds an empty list.
        while (current.empty() && s < stages.size() && stages[s].levels.empty()) {
            player.levelInfos.emplace_back();
            ++s;
        }
        // Each level's record starts cleared: a count its element lacks is 0,
        // never the count of the level before it.
        LevelInfo record;
        if (const TiXmlElement* taked = e->FirstChildElement("TakedBonus"))
            ReadBonusList(taked, record.takedBonus, reader);
        else
            missingTaked = true;
        if (const TiXmlElement* used = e->FirstChildElement("UsedBonus"))
            ReadBonusList(used, record.usedBonus, reader);
        else
            missingUsed = true;
        current.push_back(record);
        // Past the level map, the remaining records stay together in one list
        // rather than being dropped: with a level map that did not load, or
        // one shorter than the save's, dropping them would erase the
        // player's records at the next save.
        if (s < stages.size() && current.size() == stages[s].levels.size()) {
            player.levelInfos.push_back(current);
            current.clear();
            ++s;
        }
    }
    if (!current.empty())
        player.levelInfos.push_back(current);
    if (missingTaked)
        reader.Note("a \"Level\" without \"TakedBonus\"");
    if (missingUsed)
        reader.Note("a \"Level\" without \"UsedBonus\"");
}

void ReadStageRecords(const TiXmlElement* info, Player& player, StrictXmlReader& reader)
{
    int s = 0;
    if (info) {
        for (const TiXmlElement* e = info->FirstChildElement("Stage"); e && s < STAGE_COUNT;
             e = e->NextSiblingElement(), ++s) {
            LevelInfo record;
            for (const TiXmlElement* b = e->FirstChildElement("Bonus"); b; b = b->NextSiblingElement()) {
                int number = -1;
                int count = 0;
                reader.Int(b, "number", number);
                reader.Int(b, "count", count);
                if (number >= 0 && number < LEVEL_INFO_SLOTS)
                    record.extra[number] = count;
                if (number >= LEVEL_INFO_SLOTS - 1)
                    break;
            }
            player.completedStages[s] = record;
        }
    }
    for (; s < STAGE_COUNT; ++s)
        player.completedStages[s] = LevelInfo();
}

// The overflow guard of a save's numbers: far beyond any game either way,
// and far enough from the limits of int that what a game adds to a count,
// or takes from it, never overflows. Values inside it are kept as the file
// has them, below 0 as well: the game reads them where it uses them.
constexpr int kMostCount = 999999999;
constexpr float kMostSeconds = 1.0e9f;

std::string ShownNumber(float value)
{
    return IntToString(TruncateToInt(value));
}

// A number of the save outside its range is logged and replaced: by the
// nearest value of the range, or by `outside` where one is given. The log
// line quotes the number as the file has it (the attribute `name` of
// `element`, where there is one), not as read: a saved 1e30 held as a float
// is no int, and 2147483647 would be no number of the file.
template <typename T>
void KeepInRange(const char* name, T& value, T lowest, T highest, StrictXmlReader& reader,
                 const TiXmlElement* element, const T* outside = nullptr)
{
    if (value >= lowest && value <= highest)
        return;
    T kept = value < lowest ? lowest : highest;
    if (outside)
        kept = *outside;
    std::string text = std::string("\"") + name + "\" ";
    const char* written = element ? element->Attribute(name) : nullptr;
    if (written)
        text += StrictXmlReader::Shown(written);
    else if constexpr (std::is_same_v<T, float>)
        text += ShownNumber(value);
    else
        text += IntToString(value);
    if constexpr (std::is_same_v<T, float>)
        text += " is out of range; " + ShownNumber(kept) + " is used";
    else
        text += " is out of range; " + IntToString(kept) + " is used";
    reader.Note(text);
    value = kept;
}

// The numbers of a profile that the game cannot play with are mended: a
// country's level 16 of 15, or a stage past the seventh, would leave a board
// without a level, and a difficulty outside -7 to 20 a level time that the
// difficulty rules never give. The streak of easy and hard levels moves the
// difficulty when it comes to 5 or -5: one saved past 4 (or below -4) would
// count on past 5 and never come to it, and easy levels would no longer make
// the game harder (nor hard ones easier). Every count is kept within the
// overflow guard.
void CheckNumbers(Player& player, const TiXmlElement& element, const std::vector<LevelMapStage>& stages,
                  StrictXmlReader& reader)
{
    static const int first = 1;
    static const int newLives = Player().lives;
    KeepInRange("stage", player.stage, 1, STAGE_COUNT, reader, &element, &first);
    KeepInRange("maxStage", player.maxStage, 1, STAGE_COUNT + 1, reader, &element, &first);
    if (player.maxStage < player.stage) {
        reader.Note("\"maxStage\" is below \"stage\"");
        player.maxStage = player.stage;
    }
    // A level lies in its country: past the last one it is that last one.
    // Without a level map there is nothing to measure it by.
    auto levelsOf = [&stages](int stage) {
        const std::size_t s = static_cast<std::size_t>(stage - 1);
        const int count = s < stages.size() ? static_cast<int>(stages[s].levels.size()) : 0;
        return count > 0 ? count : std::numeric_limits<int>::max();
    };
    KeepInRange("level", player.level, 1, levelsOf(player.stage), reader, &element);
    KeepInRange("maxLevel", player.maxLevel, 1, levelsOf(player.maxStage), reader, &element);

    // No lives left: the game goes on with a new profile's lives, as it does
    // after a lost game. Kept as it is, a profile would play with no life
    // (or fewer): its lives drawn as none, a lost level taking them below 0.
    KeepInRange("lives", player.lives, 1, kMostCount, reader, &element, player.lives < 1 ? &newLives : nullptr);
    const struct {
        const char* name;
        int Player::*field;
        int lowest;
        int highest;
    } counts[] = {
        {"score", &Player::score, -kMostCount, kMostCount},
        {"pieces", &Player::pieces, -kMostCount, kMostCount},
        {"tiles", &Player::tiles, -kMostCount, kMostCount},
        {"lastScore", &Player::lastScore, -kMostCount, kMostCount},
        {"numMatches", &Player::numMatches, -kMostCount, kMostCount},
        {"bonusInLevel", &Player::bonusInLevel, -kMostCount, kMostCount},
        {"cycle", &Player::cycle, -kMostCount, kMostCount},
        {"menuParam1", &Player::menuParam1, -kMostCount, kMostCount},
        {"wiseTipNumber", &Player::wiseTipNumber, -kMostCount, kMostCount},
        {"difficultyLevel", &Player::difficultyLevel, HARDEST_DIFFICULTY, EASIEST_DIFFICULTY},
        {"completeLevelFactor", &Player::completeLevelFactor, -(STREAK_LENGTH - 1), STREAK_LENGTH - 1},
    };
    for (const auto& c : counts)
        KeepInRange(c.name, player.*c.field, c.lowest, c.highest, reader, &element);
    const struct {
        const char* name;
        float Player::*field;
    } times[] = {{"levelTime", &Player::levelTime}, {"timeToLevel", &Player::timeToLevel},
                 {"totalTime", &Player::totalTime}};
    for (const auto& t : times)
        KeepInRange(t.name, player.*t.field, -kMostSeconds, kMostSeconds, reader, &element);
}

// The bonus stock and the stock kept at each country's start.
void CheckStock(Player& player, StrictXmlReader& reader)
{
    for (int& count : player.bonusCount)
        KeepInRange("Bonus count", count, -kMostCount, kMostCount, reader, nullptr);
    for (LevelInfo& stage : player.completedStages)
        for (int& count : stage.extra)
            KeepInRange("Stage Bonus count", count, -kMostCount, kMostCount, reader, nullptr);
}

// A name as a log line quotes it: a long one is cut.
std::string Quoted(const std::string& name)
{
    return "\"" + (name.size() > 2 * PLAYER_NAME_LIMIT ? name.substr(0, 2 * PLAYER_NAME_LIMIT) + "..." : name) + "\"";
}

// The name a saved profile loads under: the saved one, as it stands. One
// that is empty gets a name of its own, as does one taken by a profile read
// before it, each with a log line: the menu takes an empty name for "no
// profile", so that profile could never be chosen nor deleted, and the
// second of two profiles of one name would be lost at the next save.
std::string UsableProfileName(const std::string& saved, const std::map<std::string, Player>& taken,
                              StrictXmlReader& reader)
{
    std::string name = saved;
    std::string why;
    if (name.empty()) {
        name = UNNAMED_PLAYER;
        why = "it has no name";
    }
    if (taken.count(name)) {
        for (int n = 2;; ++n) {
            const std::string numbered = name + " (" + IntToString(n) + ")";
            if (!taken.count(numbered)) {
                why += std::string(why.empty() ? "" : ", and ") + "a profile " + Quoted(name) + " was read before it";
                name = numbered;
                break;
            }
        }
    }
    if (name != saved)
        reader.Note("the profile " + Quoted(saved) + " loads as " + Quoted(name) + ": " + why);
    return name;
}

} // namespace

Player ReadPlayerElement(const TiXmlElement& element, const std::vector<LevelMapStage>& stages)
{
    StrictXmlReader reader(FILE_NAME);
    Player player;
    reader.String(&element, "name", player.name);
    for (const Field& field : PLAYER_FIELDS) {
        switch (field.kind) {
        case FieldKind::Int:
            reader.Int(&element, field.name, player.*field.intField);
            break;
        case FieldKind::Bool:
            reader.Bool(&element, field.name, player.*field.boolField);
            break;
        case FieldKind::TruncatedFloat:
        case FieldKind::SunEnergy:
            reader.Float(&element, field.name, player.*field.floatField);
            break;
        }
    }
    player.sunEnergy *= 0.001f;
    CheckNumbers(player, element, stages, reader);

    if (const TiXmlElement* bonuses = reader.Child(&element, "Bonuses", "")) {
        const TiXmlElement* b = bonuses->FirstChildElement();
        for (int i = 0; i < BONUS_KINDS && b; ++i, b = b->NextSiblingElement()) {
            int number = -1;
            int count = 0;
            reader.Int(b, "number", number);
            reader.Int(b, "count", count);
            if (Player::IsBonusNumber(number))
                player.bonusCount[number] = count;
        }
    }

    player.shownHints.clear();
    if (!player.ignoreShowHints) {
        if (const TiXmlElement* hints = reader.Child(&element, "Hints", "")) {
            reader.Bool(hints, "isArtefactSwapped", player.isArtefactSwapped);
            for (const TiXmlElement* h = hints->FirstChildElement(); h; h = h->NextSiblingElement()) {
                if (const char* name = h->Attribute("name"))
                    player.shownHints.insert(name);
            }
        }
    } else {
        player.isArtefactSwapped = false;
    }

    ReadStageRecords(reader.Child(&element, "CompletedStageInfo", ""), player, reader);
    CheckStock(player, reader);
    ReadLevelRecords(reader.Child(&element, "CompletedLevelInfo", ""), stages, player, reader);

    reader.Report("Player " + Quoted(player.name));
    return player;
}

void WritePlayerElement(const Player& player, const std::vector<LevelMapStage>& stages, TiXmlElement& parent)
{
    TiXmlElement& element = AddChild(parent, "Player");
    element.SetAttribute("name", player.name);
    for (const Field& field : PLAYER_FIELDS) {
        switch (field.kind) {
        case FieldKind::Int:
            element.SetAttribute(field.name, player.*field.intField);
            break;
        case FieldKind::Bool:
            element.SetAttribute(field.name, player.*field.boolField ? 1 : 0);
            break;
        case FieldKind::TruncatedFloat:
            element.SetAttribute(field.name, TruncateToInt(player.*field.floatField));
            break;
        case FieldKind::SunEnergy:
            element.SetAttribute(field.name, TruncateToInt(player.sunEnergy * 1000.0f));
            break;
        }
    }

    TiXmlElement& bonuses = AddChild(element, "Bonuses");
    for (int i = 0; i < BONUS_KINDS; ++i)
        AddBonusElement(bonuses, i, player.bonusCount[i]);

    TiXmlElement& hints = AddChild(element, "Hints");
    hints.SetAttribute("isArtefactSwapped", player.isArtefactSwapped ? 1 : 0);
    for (const std::string& name : player.shownHints)
        AddChild(hints, "Hint").SetAttribute("name", name);

    TiXmlElement& stageInfo = AddChild(element, "CompletedStageInfo");
    for (int s = 0; s < STAGE_COUNT; ++s)
        WriteBonusList(AddChild(stageInfo, "Stage"), player.completedStages[s].extra);

    WriteLevelRecords(player, stages, AddChild(element, "CompletedLevelInfo"));

}

void ReadGameInfoDocument(const TiXmlDocument& document, const std::vector<LevelMapStage>& stages,
                          GameInfoContents& contents)
{
    StrictXmlReader reader(FILE_NAME);
    const TiXmlElement* root = document.RootElement();

    contents.players.clear();
    // The names profiles were saved under, where they load under another.
    std::map<std::string, std::string> renamed;
    if (const TiXmlElement* profiles = reader.Child(root, "Profiles", "")) {
        for (const TiXmlElement* p = profiles->FirstChildElement("Player"); p; p = p->NextSiblingElement()) {
            if (!p->Attribute("name")) {
                reader.Note("a profile without \"name\" is skipped");
                continue;
            }
            Player player = ReadPlayerElement(*p, stages);
            const std::string saved = player.name;
            player.name = UsableProfileName(saved, contents.players, reader);
            if (player.name != saved)
                renamed.insert({saved, player.name});
            contents.players.insert({player.name, std::move(player)});
        }
    }

    contents.activePlayer.clear();
    reader.String(reader.Child(root, "ActivePlayer", ""), "name", contents.activePlayer);
    if (const auto found = renamed.find(contents.activePlayer);
        found != renamed.end() && !contents.players.count(contents.activePlayer))
        contents.activePlayer = found->second;

    if (const TiXmlElement* options = reader.Child(root, "Options", "")) {
        ReadBoolAttribute(options, "fullscreen", contents.options.fullscreen);
        ReadIntAttribute(options, "music", contents.options.musicVolume);
        ReadIntAttribute(options, "sound", contents.options.soundVolume);
        ReadBoolAttribute(options, "customCursor", contents.options.customCursor);
    }

    // The table as the file holds it: its order and its count.
    contents.hiScores.clear();
    if (const TiXmlElement* hiScores = reader.Child(root, "HiScores", "")) {
        for (const TiXmlElement* h = hiScores->FirstChildElement("HiScoresElem"); h; h = h->NextSiblingElement()) {
            HiScoresElem entry;
            reader.String(h, "name", entry.name);
            reader.Int(h, "score", entry.score);
            reader.Int(h, "uid", entry.uid);
            reader.Int(h, "cycle", entry.cycle);
            contents.hiScores.push_back(entry);
        }
    }
    reader.Report("");
}

namespace {

// The document as it is saved, without its profiles: the root, an empty
// "Profiles", "ActivePlayer", "Options" and "HiScores". The "Profiles"
// element.
TiXmlElement& WriteSaveFrame(const GameInfoWithoutProfiles& rest, int version, TiXmlDocument& document)
{
    document.Clear();
    TiXmlElement& root = AddChild(document, "GameInfo");
    root.SetAttribute("version", version);

    TiXmlElement& profiles = AddChild(root, "Profiles");

    AddChild(root, "ActivePlayer").SetAttribute("name", rest.activePlayer);

    TiXmlElement& options = AddChild(root, "Options");
    options.SetAttribute("fullscreen", rest.options.fullscreen ? "true" : "false");
    options.SetAttribute("sound", rest.options.soundVolume);
    options.SetAttribute("music", rest.options.musicVolume);
    options.SetAttribute("customCursor", rest.options.customCursor ? 1 : 0);

    TiXmlElement& hiScores = AddChild(root, "HiScores");
    for (const HiScoresElem& entry : rest.hiScores) {
        TiXmlElement& e = AddChild(hiScores, "HiScoresElem");
        e.SetAttribute("name", entry.name);
        e.SetAttribute("score", entry.score);
        e.SetAttribute("uid", entry.uid);
        e.SetAttribute("cycle", entry.cycle);
    }
    return profiles;
}

void WriteWholeDocument(const GameInfoWithoutProfiles& rest, const std::map<std::string, Player>& players,
                        int version, const std::vector<LevelMapStage>& stages, TiXmlDocument& document)
{
    TiXmlElement& profiles = WriteSaveFrame(rest, version, document);
    for (const auto& entry : players)
        WritePlayerElement(entry.second, stages, profiles);
}

} // namespace

void WriteGameInfoDocument(const GameInfoContents& contents, int version, const std::vector<LevelMapStage>& stages,
                           TiXmlDocument& document)
{
    WriteWholeDocument(contents, contents.players, version, stages, document);
}

std::string WriteGameInfoText(const GameInfoWithoutProfiles& rest, const std::map<std::string, Player>& players,
                              int version, const std::vector<LevelMapStage>& stages)
{
    TiXmlDocument frame;
    WriteSaveFrame(rest, version, frame);
    const std::string framed = PrintXml(frame);
    if (players.empty())
        return framed;
    const std::string noProfiles = "\t<Profiles />\n";
    const std::string::size_type at = framed.find(noProfiles);
    if (at == std::string::npos) {
        // The printer put the empty "Profiles" some other way: the profiles
        // cannot be set into the frame, and the whole document is printed
        // instead. It costs the memory of the document, never a profile.
        TiXmlDocument whole;
        WriteWholeDocument(rest, players, version, stages, whole);
        return PrintXml(whole);
    }

    // Each profile is built and printed alone, one level in, and goes: the
    // save's memory is its text and one profile's elements.
    std::string text = framed.substr(0, at) + "\t<Profiles>\n";
    bool reserved = false;
    for (const auto& entry : players) {
        TiXmlElement holder("Profiles");
        WritePlayerElement(entry.second, stages, holder);
        const std::string player = PrintXml(*holder.FirstChildElement());
        if (!reserved) {
            text.reserve(framed.size() + (player.size() + 256) * 5 / 4 * players.size());
            reserved = true;
        }
        std::string::size_type line = 0;
        while (line < player.size()) {
            std::string::size_type end = player.find('\n', line);
            end = end == std::string::npos ? player.size() : end + 1;
            text += "\t\t";
            text.append(player, line, end - line);
            line = end;
        }
    }
    text += "\t</Profiles>\n";
    text.append(framed, at + noProfiles.size(), std::string::npos);
    return text;
}
