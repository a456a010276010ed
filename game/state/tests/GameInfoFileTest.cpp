/*
 * Tests the GameInfo save file: single Player elements written and read back, whole GameInfo.xml
 * documents loaded through LoadGameState, and saving through SaveGameState. The helpers build XML
 * text: PlayerXml wraps attributes and children, and GameInfoXml puts a fixed active player,
 * options and an empty hi-score table around the profiles. Other helpers inspect TiXmlElements,
 * fill a GameInfo with progress and compare two GameInfos field by field. Most tests write
 * GameInfo.xml into the fixture's application folder, load it into a fresh GameInfo and check the
 * values read, the log text or the messages shown to the player. The save tests check the backup,
 * the temporary file, and the cases where the game refuses to write over an existing file.
 */
#include "game/state/GameInfo.h"
#include "game/state/GameInfoFile.h"

#include "engine/platform/GameInfoSetup.h"
#include "engine/platform/PlayerMessage.h"
#include "engine/util/Random.h"
#include "engine/util/XmlFile.h"
#include "game/state/tests/GameStateFixture.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <filesystem>
#include <unistd.h>

using testing_support::PathExists;
using testing_support::ReadTextFile;
using testing_support::WriteTextFile;

namespace {

// The name goes into quotes unescaped and the attribute text goes in as given, so callers pass
// ready-made name="value" pairs. Empty children give a Player element with no child elements.
std::string PlayerXml(const std::string& name, const std::string& attributes, const std::string& children)
{
    return "<Player name=\"" + name + "\" " + attributes + ">" + children + "</Player>";
}

std::string GameInfoXml(const std::string& players, const std::string& rest = "")
{
    // The active player is always "Ann", with sound 10 and music 20, and
    // ReadingFollowsTheFileRules checks these values after loading. The rest text is appended
    // after HiScores, inside GameInfo.
    return "<GameInfo version=\"1\"><Profiles>" + players +
           "</Profiles><ActivePlayer name=\"Ann\" /><Options fullscreen=\"false\" sound=\"10\" music=\"20\" "
           "customCursor=\"0\" /><HiScores />" +
           rest + "</GameInfo>";
}

// The names come in document order, so comparing the result with a list checks the order of the
// attributes as well as their presence.
std::vector<std::string> AttributeNames(const TiXmlElement* e)
{
    std::vector<std::string> names;
    for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
        names.push_back(a->Name());
    return names;
}

// Only direct children with the given tag are counted. e is dereferenced, so it must not be null.
int CountChildren(const TiXmlElement* e, const char* name)
{
    int n = 0;
    for (const TiXmlElement* c = e->FirstChildElement(name); c; c = c->NextSiblingElement(name))
        ++n;
    return n;
}

// A profile with progress in every part of the record.
void FillProgress(GameInfo& info)
{
    // The seed makes the uids that AddNewPlayer draws repeatable. Ann is added last, and
    // AddNewPlayer makes the new profile active, so the setters below apply to her.
    SeedRandom(99);
    info.AddNewPlayer("Bob");
    info.AddNewPlayer("Ann");
    Player& p = info.GetPlayer("Ann");
    p.score = 4321;
    p.lives = 2;
    p.stage = 2;
    p.level = 3;
    p.maxStage = 2;
    p.maxLevel = 3;
    p.sunEnergy = 0.25f;
    p.difficultyLevel = -2;
    p.completeLevelFactor = 3;
    p.bonusCount[1] = 4;
    p.completedStages[1].extra[2] = 6;
    p.ShowHint("msg_4");
    p.isArtefactSwapped = true;
    p.artefactQueue = {0, 1, 3};
    // Stage 0 gets 4 records and stage 1 gets 2. Each takedBonus[0] is 10*s+l+1, so stage 1 level
    // 1 holds 12, the value SaveKillRestartLosesNothing looks for after reloading.
    for (int s = 0; s < 2; ++s) {
        for (int l = 0; l < (s == 0 ? 4 : 2); ++l) {
            LevelInfo record;
            record.takedBonus[0] = 10 * s + l + 1;
            record.usedBonus[6] = 100 + l;
            p.SetLevelInfo(s, l, record);
        }
    }
    info.setFullscreen(true);
    info.setSoundVolume(33);
    info.setMusicVolume(44);
    // Ann's result goes into the hi-score table, so a round trip through the file covers hi-score
    // entries too.
    info.WriteResultToHiScores();
}

// Profiles are paired by index through getPlayerName, which lists names in byte order, so index i
// names the same profile in both. Only the bonus slots that FillProgress sets are compared. The
// artefact queue is left out.
void ExpectSameProgress(GameInfo& a, GameInfo& b)
{
    ASSERT_EQ(a.getNumberOfPlayers(), b.getNumberOfPlayers());
    EXPECT_EQ(a.getName(), b.getName());
    for (int i = 0; i < a.getNumberOfPlayers(); ++i) {
        const Player& p = a.GetPlayer(a.getPlayerName(i));
        const Player& q = b.GetPlayer(b.getPlayerName(i));
        EXPECT_EQ(p.name, q.name);
        EXPECT_EQ(p.uid, q.uid);
        EXPECT_EQ(p.score, q.score);
        EXPECT_EQ(p.lives, q.lives);
        EXPECT_EQ(p.stage, q.stage);
        EXPECT_EQ(p.level, q.level);
        EXPECT_EQ(p.difficultyLevel, q.difficultyLevel);
        EXPECT_EQ(p.completeLevelFactor, q.completeLevelFactor);
        EXPECT_FLOAT_EQ(p.sunEnergy, q.sunEnergy);
        EXPECT_EQ(p.bonusCount[1], q.bonusCount[1]);
        EXPECT_EQ(p.completedStages[1].extra[2], q.completedStages[1].extra[2]);
        EXPECT_EQ(p.shownHints, q.shownHints);
        EXPECT_EQ(p.isArtefactSwapped, q.isArtefactSwapped);
        // An ASSERT here stops this helper when the counts differ, so the nested loops never index
        // past the end of q's vectors.
        ASSERT_EQ(p.levelInfos.size(), q.levelInfos.size()) << p.name;
        for (std::size_t s = 0; s < p.levelInfos.size(); ++s) {
            ASSERT_EQ(p.levelInfos[s].size(), q.levelInfos[s].size());
            for (std::size_t l = 0; l < p.levelInfos[s].size(); ++l) {
                EXPECT_EQ(p.levelInfos[s][l].takedBonus[0], q.levelInfos[s][l].takedBonus[0]);
                EXPECT_EQ(p.levelInfos[s][l].usedBonus[6], q.levelInfos[s][l].usedBonus[6]);
            }
        }
    }
    EXPECT_EQ(a.getFullscreen(), b.getFullscreen());
    EXPECT_EQ(a.getSoundVolume(), b.getSoundVolume());
    EXPECT_EQ(a.getMusicVolume(), b.getMusicVolume());
    ASSERT_EQ(a.GetHiScores().size(), b.GetHiScores().size());
    for (std::size_t i = 0; i < a.GetHiScores().size(); ++i) {
        EXPECT_EQ(a.GetHiScores()[i].name, b.GetHiScores()[i].name);
        EXPECT_EQ(a.GetHiScores()[i].uid, b.GetHiScores()[i].uid);
    }
}

} // namespace

using SaveFile = GameStateTest;

TEST_F(SaveFile, PlayerAttributesInOrderWithTheirEncodings)
{
    Player p("Ann");
    // These values show the encodings: sunEnergy is written as truncated thousandths (0.4567 gives
    // "456"), times are truncated toward zero (12.9 gives "12", -3.7 gives "-3"), and 1e30 is
    // written as "2147483647".
    p.sunEnergy = 0.4567f;
    p.levelTime = 12.9f;
    p.totalTime = -3.7f;
    p.timeToLevel = 1e30f;
    p.hintsEnabled = true;
    p.win = true;
    TiXmlElement parent("Profiles");
    // With an empty level map, no Level children are written.
    WritePlayerElement(p, {}, parent);
    const TiXmlElement* e = parent.FirstChildElement("Player");
    ASSERT_NE(e, nullptr);
    const std::vector<std::string> order = {
        "name", "lives", "score", "pieces", "tiles", "lastScore", "numMatches", "bonusInLevel", "levelTime",
        "level", "stage", "maxLevel", "maxStage", "levelNotComp", "hintsEnabled", "sunEnergy", "timeToLevel",
        "totalTime", "viewHistory", "showHelp", "ignoreShowHints", "cycle", "uid", "menuParam1", "wiseTipNumber",
        "win", "showSSTip", "firstMultIsShow", "difficultyLevel", "completeLevelFactor", "needShowArtefactTip"};
    EXPECT_EQ(AttributeNames(e), order);
    EXPECT_STREQ(e->Attribute("sunEnergy"), "456");
    EXPECT_STREQ(e->Attribute("levelTime"), "12");
    EXPECT_STREQ(e->Attribute("totalTime"), "-3");
    EXPECT_STREQ(e->Attribute("timeToLevel"), "2147483647");
    EXPECT_STREQ(e->Attribute("hintsEnabled"), "1");
    EXPECT_STREQ(e->Attribute("win"), "1");
    EXPECT_STREQ(e->Attribute("levelNotComp"), "0");

    const std::vector<std::string> children = {"Bonuses", "Hints", "CompletedStageInfo", "CompletedLevelInfo"};
    std::vector<std::string> seen;
    for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        seen.push_back(c->Value());
    EXPECT_EQ(seen, children);
    // A fresh profile still gets 4 Bonus and 7 Stage children.
    EXPECT_EQ(CountChildren(e->FirstChildElement("Bonuses"), "Bonus"), 4);
    EXPECT_EQ(CountChildren(e->FirstChildElement("CompletedStageInfo"), "Stage"), 7);
    EXPECT_EQ(CountChildren(e->FirstChildElement("CompletedLevelInfo"), "Level"), 0);

    // The thousandths encoding loses precision: 0.4567 comes back as 0.456, and 12.9 comes back as
    // 12.0.
    const Player back = ReadPlayerElement(*e, {});
    EXPECT_FLOAT_EQ(back.sunEnergy, 0.456f);
    EXPECT_EQ(back.levelTime, 12.0f);
    EXPECT_TRUE(back.win);
}

TEST_F(SaveFile, LevelRecordsAreSplitByTheLevelMap)
{
    // Three stages of 15 levels each.
    std::vector<LevelMapStage> map(3);
    map[0].levels.resize(15);
    map[1].levels.resize(15);
    map[2].levels.resize(15);

    Player p("Ann");
    // At stage 2 level 3, the writer emits stage 2's records up to the current level. Only one
    // record is stored for that stage, so the second is padded with zeros: 15 + 2 = 17 Level
    // elements.
    p.stage = p.maxStage = 2;
    p.level = p.maxLevel = 3;
    p.levelInfos.assign(1, std::vector<LevelInfo>(15));
    p.levelInfos[0][14].takedBonus[3] = 2;
    p.levelInfos.push_back(std::vector<LevelInfo>(1)); // stage 2 level 2 never stored: written as zeros
    p.levelInfos[1][0].usedBonus[1] = 5;

    TiXmlElement parent("Profiles");
    WritePlayerElement(p, map, parent);
    const TiXmlElement* levels = parent.FirstChildElement("Player")->FirstChildElement("CompletedLevelInfo");
    EXPECT_EQ(CountChildren(levels, "Level"), 17);

    // With the map, the 17 records split back into 15 and 2. The padded record reads as zeros.
    const Player back = ReadPlayerElement(*parent.FirstChildElement("Player"), map);
    ASSERT_EQ(back.levelInfos.size(), 2u);
    EXPECT_EQ(back.levelInfos[0].size(), 15u);
    EXPECT_EQ(back.levelInfos[1].size(), 2u);
    EXPECT_EQ(back.levelInfos[0][14].takedBonus[3], 2);
    EXPECT_EQ(back.levelInfos[1][0].usedBonus[1], 5);
    EXPECT_EQ(back.levelInfos[1][1].usedBonus[1], 0);

    // Without a level map nothing is dropped: the records are kept together
    // and written back as they are.
    const Player unsplit = ReadPlayerElement(*parent.FirstChildElement("Player"), {});
    ASSERT_EQ(unsplit.levelInfos.size(), 1u);
    EXPECT_EQ(unsplit.levelInfos[0].size(), 17u);
    TiXmlElement again("Profiles");
    WritePlayerElement(unsplit, {}, again);
    EXPECT_EQ(CountChildren(again.FirstChildElement("Player")->FirstChildElement("CompletedLevelInfo"), "Level"),
              17);
    // A map shorter than the records keeps the rest past its last stage.
    const Player shortMap = ReadPlayerElement(*parent.FirstChildElement("Player"), {map[0]});
    ASSERT_EQ(shortMap.levelInfos.size(), 2u);
    EXPECT_EQ(shortMap.levelInfos[1].size(), 2u);
}

TEST_F(SaveFile, ReadingFollowsTheFileRules)
{
    // Two stages of three levels each.
    WriteLevelMap({3, 3});
    // Ann's first stage stock ends with extra[0] equal to 4.
    const std::string bonus = "<Bonus number=\"0\" count=\"4\" /><Bonus number=\"9\" count=\"8\" />";
    const std::string levels =
        "<CompletedLevelInfo>"
        "<Level><TakedBonus><Bonus number=\"2\" count=\"1\" /></TakedBonus><UsedBonus><Bonus number=\"3\" "
        "count=\"2\" /></UsedBonus></Level>"
        "<Level><TakedBonus /></Level>" // starts cleared: nothing of the first record
        "</CompletedLevelInfo>";
    const std::string common =
        "<Bonuses><Bonus number=\"3\" count=\"7\" /><Bonus number=\"8\" count=\"1\" /></Bonuses>"
        "<Hints isArtefactSwapped=\"1\"><Hint name=\"a\" /><Hint name=\"b\" /></Hints>"
        "<CompletedStageInfo><Stage>" +
        bonus + "</Stage></CompletedStageInfo>" + levels;
    // Ann's score text is "12abc" and her sunEnergy is 250 thousandths. Bob has the same children
    // as Ann but ignoreShowHints="1". A second "Ann" profile comes last.
    WriteTextFile(AppFile("GameInfo.xml"),
                  GameInfoXml(PlayerXml("Ann", "score=\"12abc\" ignoreShowHints=\"0\" sunEnergy=\"250\" uid=\"77\"",
                                        common) +
                                  PlayerXml("Bob", "ignoreShowHints=\"1\" levelNotComp=\"5\"", common) +
                                  PlayerXml("Ann", "score=\"99\"", ""),
                              ""));
    GameInfo info;
    EXPECT_TRUE(info.LoadGameState());
    ASSERT_EQ(info.getNumberOfPlayers(), 3);
    const Player& ann = info.GetPlayer("Ann");
    EXPECT_EQ(ann.score, 12) << "read as \"%d\" reads it";
    EXPECT_EQ(info.GetPlayer("Ann (2)").score, 99) << "the second profile of one name is kept under a name of its own";
    EXPECT_EQ(ann.uid, 77);
    // 250 thousandths is 0.25.
    EXPECT_FLOAT_EQ(ann.sunEnergy, 0.25f);
    EXPECT_EQ(ann.bonusCount[3], 7);
    EXPECT_TRUE(ann.isArtefactSwapped);
    EXPECT_EQ(ann.shownHints, (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(ann.completedStages[0].extra[0], 4);
    // Two records fit within the first stage's three levels, so they stay one list.
    ASSERT_EQ(ann.levelInfos.size(), 1u);
    ASSERT_EQ(ann.levelInfos[0].size(), 2u);
    EXPECT_EQ(ann.levelInfos[0][0].takedBonus[2], 1);
    EXPECT_EQ(ann.levelInfos[0][0].usedBonus[3], 2);
    // The second Level element has only an empty TakedBonus and no UsedBonus, and both of its
    // counts read zero: a record does not inherit the counts of the record before it.
    EXPECT_EQ(ann.levelInfos[0][1].takedBonus[2], 0);
    EXPECT_EQ(ann.levelInfos[0][1].usedBonus[3], 0);

    const Player& bob = info.GetPlayer("Bob");
    // Bob's Hints element is the same as Ann's, but with ignoreShowHints="1" his hints read as
    // empty and the artefact flag reads as false.
    EXPECT_TRUE(bob.shownHints.empty());
    EXPECT_FALSE(bob.isArtefactSwapped);
    // Any nonzero levelNotComp, here 5, reads as true.
    EXPECT_TRUE(bob.levelNotComp);

    EXPECT_EQ(info.getName(), "Ann") << "the active name stays with the first";
    EXPECT_EQ(info.getSoundVolume(), 10);
    EXPECT_EQ(info.getMusicVolume(), 20);
}

TEST_F(SaveFile, NumbersReadAsTheirLeadingNumberAndKeptAsTheFileHasThem)
{
    // Countries of 15 and 12 levels.
    WriteLevelMap({15, 12});
    // Each case holds Ann's attribute text, a getter for the field, and the value expected after
    // loading.
    struct Case {
        const char* attributes; // of Ann's "Player"
        int (*read)(const Player&);
        int expected;
    };
    // A value reads as its leading number, as "%d" reads it: "12abc" gives 12, leading blanks and
    // a plus sign are accepted, "1e30" stops at 'e' and gives 1, and "100px" gives 100. sunEnergy
    // "5000" is 5.0 in thousandths, turned back into thousandths with rounding for the check.
    const Case cases[] = {
        {"score=\"12abc\"", [](const Player& p) { return p.score; }, 12},
        {"score=\"  +7 points\"", [](const Player& p) { return p.score; }, 7},
        {"score=\"1e30\"", [](const Player& p) { return p.score; }, 1},
        {"score=\"-1\"", [](const Player& p) { return p.score; }, -1},
        {"tiles=\"-3\"", [](const Player& p) { return p.tiles; }, -3},
        {"wiseTipNumber=\"-3\"", [](const Player& p) { return p.wiseTipNumber; }, -3},
        {"cycle=\"0\"", [](const Player& p) { return p.cycle; }, 0},
        {"levelTime=\"100px\"", [](const Player& p) { return static_cast<int>(p.levelTime); }, 100},
        {"levelTime=\"-280\"", [](const Player& p) { return static_cast<int>(p.levelTime); }, -280},
        {"sunEnergy=\"5000\"", [](const Player& p) { return static_cast<int>(p.sunEnergy * 1000.0f + 0.5f); }, 5000},
        {"sunEnergy=\"-20\"", [](const Player& p) { return static_cast<int>(p.sunEnergy * 1000.0f - 0.5f); }, -20},
    };
    for (const Case& c : cases) {
        WriteTextFile(AppFile("GameInfo.xml"), GameInfoXml(PlayerXml("Ann", c.attributes, "")));
        GameInfo info;
        ASSERT_TRUE(info.LoadGameState()) << c.attributes;
        EXPECT_EQ(c.read(info.GetPlayer("Ann")), c.expected) << c.attributes;
    }
    // None of the values above counts as out of range or as not a number, so neither phrase
    // appears in the log.
    for (const char* said : {"is out of range", "is not a number"})
        EXPECT_EQ(LogText().find(said), std::string::npos) << said << "\n" << LogText();

    // The stock, the options and the hi-scores below 0 or past 100 as well.
    WriteTextFile(AppFile("GameInfo.xml"),
                  "<GameInfo version=\"1\"><Profiles>" +
                      PlayerXml("Ann", "",
                                "<Bonuses><Bonus number=\"0\" count=\"-5\" /></Bonuses>"
                                "<CompletedStageInfo><Stage><Bonus number=\"1\" count=\"-2\" /></Stage></CompletedStageInfo>") +
                      "</Profiles><ActivePlayer name=\"Ann\" /><Options fullscreen=\"false\" sound=\"-4\" music=\"250\" "
                      "customCursor=\"0\" /><HiScores><HiScoresElem name=\"Ann\" score=\"-7\" uid=\"1\" cycle=\"0\" />"
                      "</HiScores></GameInfo>");
    GameInfo info;
    ASSERT_TRUE(info.LoadGameState());
    EXPECT_EQ(info.GetPlayer("Ann").bonusCount[0], -5);
    EXPECT_EQ(info.GetPlayer("Ann").completedStages[0].extra[1], -2);
    EXPECT_EQ(info.getSoundVolume(), -4);
    EXPECT_EQ(info.getMusicVolume(), 250);
    EXPECT_EQ(info.getHiScoresLine(1).score, -7);
    EXPECT_EQ(info.getHiScoresLine(1).cycle, 0);
}

TEST_F(SaveFile, NumbersTheGameCannotPlayWithAreMendedWithALogLine)
{
    // Countries of 15 and 12 levels.
    WriteLevelMap({15, 12});
    struct Case {
        const char* attributes; // of Ann's "Player"
        const char* logged;     // the log line names it
        int (*read)(const Player&);
        int expected;
    };
    // The cases give the limits the loader mends to: difficultyLevel -7..20, completeLevelFactor
    // -4..4, lives of 0 or below become 3, score is held to ±999999999, and a score past int range
    // or not a number becomes 0. level is limited by the first stage's 15 levels (0 becomes 1),
    // maxLevel at stage 2 by its 12, stage 9 becomes 1, times are held to ±1e9, and nan becomes 0.
    const Case cases[] = {
        {"difficultyLevel=\"-20\"", "&quot;difficultyLevel&quot; -20 is out of range; -7 is used",
         [](const Player& p) { return p.difficultyLevel; }, -7},
        {"difficultyLevel=\"99\"", "&quot;difficultyLevel&quot; 99", [](const Player& p) { return p.difficultyLevel; }, 20},
        // A streak past 4 would never come to the 5 that moves the difficulty.
        {"completeLevelFactor=\"9\"", "&quot;completeLevelFactor&quot; 9",
         [](const Player& p) { return p.completeLevelFactor; }, 4},
        {"completeLevelFactor=\"-6\"", "&quot;completeLevelFactor&quot; -6 is out of range; -4 is used",
         [](const Player& p) { return p.completeLevelFactor; }, -4},
        {"lives=\"0\"", "&quot;lives&quot; 0 is out of range; 3 is used", [](const Player& p) { return p.lives; }, 3},
        {"lives=\"-4\"", "&quot;lives&quot; -4", [](const Player& p) { return p.lives; }, 3},
        {"score=\"99999999999\"", "&quot;score&quot; is out of range (&quot;99999999999&quot;)",
         [](const Player& p) { return p.score; }, 0},
        {"score=\"2147483647\"", "&quot;score&quot; 2147483647", [](const Player& p) { return p.score; }, 999999999},
        {"score=\"-2147483648\"", "&quot;score&quot; -2147483648", [](const Player& p) { return p.score; }, -999999999},
        {"score=\"lots\"", "&quot;score&quot; is not a number (&quot;lots&quot;)", [](const Player& p) { return p.score; }, 0},
        {"level=\"16\"", "&quot;level&quot; 16 is out of range; 15 is used", [](const Player& p) { return p.level; }, 15},
        {"level=\"2147483647\"", "&quot;level&quot; 2147483647", [](const Player& p) { return p.level; }, 15},
        {"level=\"0\"", "&quot;level&quot; 0", [](const Player& p) { return p.level; }, 1},
        {"stage=\"2\" maxStage=\"2\" maxLevel=\"13\"", "&quot;maxLevel&quot; 13 is out of range; 12 is used",
         [](const Player& p) { return p.maxLevel; }, 12},
        {"stage=\"9\"", "&quot;stage&quot; 9", [](const Player& p) { return p.stage; }, 1},
        {"totalTime=\"nan\"", "&quot;totalTime&quot; is out of range", [](const Player& p) { return static_cast<int>(p.totalTime); }, 0},
        // The number quoted as the file has it.
        {"totalTime=\"1e30\"", "&quot;totalTime&quot; 1e30 is out of range; 1000000000 is used",
         [](const Player& p) { return static_cast<int>(p.totalTime); }, 1000000000},
        {"levelTime=\"-3.5e12\"", "&quot;levelTime&quot; -3.5e12 is out of range; -1000000000 is used",
         [](const Player& p) { return static_cast<int>(p.levelTime); }, -1000000000},
        {"level=\"0016\"", "&quot;level&quot; 0016 is out of range; 15 is used", [](const Player& p) { return p.level; },
         15},
    };
    // The expected log text has its quotes escaped as &quot;, so the log is written as markup.
    for (const Case& c : cases) {
        WriteTextFile(AppFile("GameInfo.xml"), GameInfoXml(PlayerXml("Ann", c.attributes, "")));
        GameInfo info;
        ASSERT_TRUE(info.LoadGameState()) << c.attributes;
        EXPECT_EQ(c.read(info.GetPlayer("Ann")), c.expected) << c.attributes;
        EXPECT_NE(LogText().find(c.logged), std::string::npos) << c.attributes;
    }
}

TEST_F(SaveFile, EveryProfileLoadsUnderANameThePlayerCanChoose)
{
    // A 10000-character name checks that long names are neither cut nor renamed, while the log
    // quotes them shortened.
    const std::string longName(10000, 'W');
    // Three profiles named "Ann", one with an empty name, the long name, and a name with trailing
    // blanks. A hi-score entry uses the long name.
    WriteTextFile(AppFile("GameInfo.xml"),
                  "<GameInfo version=\"1\"><Profiles>" + PlayerXml("Ann", "score=\"1\"", "") +
                      PlayerXml("Ann", "score=\"2\"", "") + PlayerXml("Ann", "score=\"3\"", "") +
                      PlayerXml("", "score=\"4\"", "") + PlayerXml(longName, "score=\"5\"", "") +
                      PlayerXml("Bo  ", "score=\"6\"", "") +
                      "</Profiles><ActivePlayer name=\"Ann\" /><HiScores><HiScoresElem name=\"" + longName +
                      "\" score=\"5\" uid=\"1\" cycle=\"1\" /></HiScores></GameInfo>");
    GameInfo info;
    ASSERT_TRUE(info.LoadGameState());
    ASSERT_EQ(info.getNumberOfPlayers(), 6);
    EXPECT_EQ(info.GetPlayer("Ann").score, 1);
    // Duplicates are numbered in file order: the second "Ann" becomes "Ann (2)" and the third "Ann
    // (3)".
    EXPECT_EQ(info.GetPlayer("Ann (2)").score, 2);
    EXPECT_EQ(info.GetPlayer("Ann (3)").score, 3);
    // The empty name loads under UNNAMED_PLAYER, and the log names it "Player".
    EXPECT_EQ(info.GetPlayer(UNNAMED_PLAYER).score, 4);
    EXPECT_EQ(info.GetPlayer(longName).score, 5) << "a long name loads as it is";
    EXPECT_EQ(info.GetPlayer("Bo  ").score, 6) << "blanks at the end stay";
    EXPECT_EQ(info.getName(), "Ann") << "the active name stays with the first";
    EXPECT_EQ(info.getHiScoresLine(1).name, longName);
    const std::string log = LogText();
    EXPECT_NE(log.find("the profile &quot;Ann&quot; loads as &quot;Ann (2)&quot;: a profile &quot;Ann&quot; was read "
                       "before it"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("loads as &quot;Player&quot;: it has no name"), std::string::npos);
    // No renaming is logged for the long name, and no run of 100 W characters reaches the log.
    EXPECT_EQ(log.find("loads as &quot;WWW"), std::string::npos);
    EXPECT_EQ(log.find(std::string(100, 'W')), std::string::npos) << "the log quotes a long name cut";

    // Saved and loaded again, every profile is still there.
    ASSERT_TRUE(info.SaveGameState());
    GameInfo again;
    ASSERT_TRUE(again.LoadGameState());
    ExpectSameProgress(info, again);
}

TEST_F(SaveFile, HiScoresLoadInTheFilesOrderAndCount)
{
    std::string entries;
    // Twelve entries, unsorted and with a tie at 33.
    const int scores[] = {5, 90, 12, 700, 1, 33, 33, 8, 64, 2, 400, 9};
    for (int i = 0; i < 12; ++i)
        entries += "<HiScoresElem name=\"P" + std::to_string(i) + "\" score=\"" + std::to_string(scores[i]) +
                   "\" uid=\"" + std::to_string(i + 1) + "\" cycle=\"1\" />";
    WriteTextFile(AppFile("GameInfo.xml"), "<GameInfo version=\"1\"><Profiles /><HiScores>" + entries +
                                               "</HiScores></GameInfo>");
    GameInfo info;
    ASSERT_TRUE(info.LoadGameState());
    // The loader keeps all 12 entries in file order, neither sorted nor cut to ten.
    // getHiScoresLine counts from 1.
    ASSERT_EQ(info.GetHiScores().size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(info.getHiScoresLine(i + 1).score, scores[i]) << i;
}

TEST_F(SaveFile, OptionsReadTrueOnlyForTrueAndOne)
{
    // Only "1" and "true" read as true. Case matters, so "TRUE" is false, and so is "yes".
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"true", true}, {"yes", false}, {"TRUE", false},
                                                  {"0", false}};
    for (const auto& c : cases) {
        WriteTextFile(AppFile("GameInfo.xml"),
                      std::string("<GameInfo version=\"1\"><Profiles /><Options fullscreen=\"") + c.first + "\" customCursor=\"" + c.first +
                          "\" /></GameInfo>");
        GameInfo info;
        // The result of the load is not checked here. Only the options matter.
        info.LoadGameState();
        EXPECT_EQ(info.getFullscreen(), c.second) << c.first;
        EXPECT_EQ(info.getCustomCursor(), c.second) << c.first;
    }
}

TEST_F(SaveFile, MissingElementsReadAsEmptyWithALogLine)
{
    WriteTextFile(AppFile("GameInfo.xml"), "<GameInfo version=\"1\"><Profiles><Player name=\"Ann\" /></Profiles></GameInfo>");
    GameInfo info;
    // A value set before loading survives, because the file has no Options element to replace it.
    info.setMusicVolume(60);
    EXPECT_TRUE(info.LoadGameState());
    // With no ActivePlayer element, the active name reads as empty.
    EXPECT_EQ(info.getName(), "");
    EXPECT_EQ(info.getMusicVolume(), 60) << "absent options keep their values";
    EXPECT_TRUE(info.GetHiScores().empty());
    ASSERT_TRUE(info.isPlayerExist("Ann"));
    const Player& ann = info.GetPlayer("Ann");
    // A bare Player element takes the defaults: 3 lives and no level records.
    EXPECT_EQ(ann.lives, 3);
    EXPECT_TRUE(ann.levelInfos.empty());
    const std::string log = LogText();
    // Each absent element, at the top and inside the profile, is logged with its own "no ...
    // element" line.
    for (const char* element : {"ActivePlayer", "Options", "HiScores", "Bonuses", "Hints", "CompletedStageInfo",
                                "CompletedLevelInfo"})
        EXPECT_NE(log.find(std::string("no &quot;") + element + "&quot; element"), std::string::npos) << element;
}

TEST_F(SaveFile, SaveIsAtomicWithABackupOfThePreviousFile)
{
    WriteLevelMap({4, 4});
    GameInfo info;
    info.LoadGameState();
    info.AddNewPlayer("Ann");
    ASSERT_TRUE(info.SaveGameState());
    const std::string first = ReadTextFile(AppFile("GameInfo.xml"));
    // The saved text has no XML declaration and begins directly with the GameInfo element.
    EXPECT_EQ(first.find("<?xml"), std::string::npos);
    EXPECT_EQ(first.rfind("<GameInfo version=\"1\">", 0), 0u);
    info.setScore(500);
    ASSERT_TRUE(info.SaveGameState());
    // The second save keeps the first file's text, byte for byte, as GameInfo.xml.bak.
    EXPECT_EQ(ReadTextFile(AppFile("GameInfo.xml.bak")), first);
    EXPECT_NE(ReadTextFile(AppFile("GameInfo.xml")).find("score=\"500\""), std::string::npos);
    // No temporary file is left behind after a successful save.
    EXPECT_FALSE(PathExists(AppFile("GameInfo.xml.tmp")));
}

TEST_F(SaveFile, FailedSaveIsLoggedAndLeavesTheOldFile)
{
    GameInfo info;
    info.AddNewPlayer("Ann");
    ASSERT_TRUE(info.SaveGameState());
    const std::string good = ReadTextFile(AppFile("GameInfo.xml"));
    // A folder where the temporary file must go makes the write fail.
    WriteTextFile(AppFile("GameInfo.xml.tmp/block"), "");
    info.setScore(1);
    const int errorsBefore = ErrorLines();
    ForgetPlayerMessages();
    // The save fails, the live file stays unchanged, and exactly one error line and one player
    // message are added.
    EXPECT_FALSE(info.SaveGameState());
    EXPECT_EQ(ReadTextFile(AppFile("GameInfo.xml")), good);
    EXPECT_EQ(ErrorLines(), errorsBefore + 1);
    // The file in the way is the one named.
    ASSERT_EQ(PlayerMessagesShown().size(), 1u);
    // The message names the temporary path together with the system's error text.
    EXPECT_NE(PlayerMessagesShown()[0].text.find("GameInfo.xml.tmp: Is a directory"), std::string::npos)
        << PlayerMessagesShown()[0].text;
}

TEST_F(SaveFile, NeverWritesOverAFileThatFailedToLoad)
{
    // Truncated XML, so the load fails.
    const std::string broken = "<GameInfo><Profiles><Player name=\"Ann\"";
    WriteTextFile(AppFile("GameInfo.xml"), broken);
    GameInfo info;
    EXPECT_FALSE(info.LoadGameState());
    info.AddNewPlayer("Bob");
    // After a failed load the save is refused, and the broken file stays byte-identical.
    EXPECT_FALSE(info.SaveGameState());
    EXPECT_EQ(ReadTextFile(AppFile("GameInfo.xml")), broken);

    // Without an application-data folder nothing is written anywhere.
    const std::string folder = g_appDataFolder;
    g_appDataFolder.clear();
    EXPECT_FALSE(info.SaveGameState());
    // The folder is restored so that the fixture and the rest of the test work as before.
    g_appDataFolder = folder;

    // A missing file is no player's data: the first save creates it.
    std::remove(AppFile("GameInfo.xml").c_str());
    GameInfo fresh;
    // The load reports false for a missing file, yet the save that follows is allowed.
    EXPECT_FALSE(fresh.LoadGameState());
    fresh.AddNewPlayer("Bob");
    EXPECT_TRUE(fresh.SaveGameState());
}

// The save is printed one profile at a time; its text is the whole
// document's, byte for byte.
TEST_F(SaveFile, TheSavedTextIsTheWholeDocumentPrinted)
{
    // Three stages of four levels each.
    const std::vector<LevelMapStage> stages = [] {
        std::vector<LevelMapStage> s(3);
        for (LevelMapStage& stage : s)
            stage.levels.resize(4);
        return s;
    }();
    GameInfoContents contents;
    // The ampersand, quotes and angle brackets in the active name and in a hi-score name check
    // that the text writer escapes the same way as the document printer.
    contents.activePlayer = "Ann & \"Bo\" <3>";
    contents.options.fullscreen = true;
    contents.hiScores = {{"Hanno", 100, 1, 0}, {"A<b>", 50, 2, 3}};
    auto printed = [&stages](const GameInfoContents& c) {
        TiXmlDocument document;
        WriteGameInfoDocument(c, 3, stages, document);
        return PrintXml(document);
    };
    // WriteGameInfoText takes the players separately from the contents. This case checks the
    // output with no profiles.
    EXPECT_EQ(WriteGameInfoText(contents, contents.players, 3, stages), printed(contents)) << "no profiles";

    Player ann(contents.activePlayer);
    ann.stage = ann.maxStage = 2;
    ann.level = ann.maxLevel = 3;
    ann.levelInfos.assign(2, std::vector<LevelInfo>(4));
    ann.levelInfos[0][1].takedBonus[2] = 7;
    ann.shownHints = {"FirstMatch", "Sun"};
    ann.artefactQueue = {3, 1};
    contents.players.insert({ann.name, ann});
    contents.players.insert({"Bo", Player("Bo")});
    // An empty-named profile is included too.
    contents.players.insert({"", Player("")});
    const std::string text = WriteGameInfoText(contents, contents.players, 3, stages);
    EXPECT_EQ(text, printed(contents));
    TiXmlDocument back;
    // The text also parses back as XML without error.
    back.Parse(text.c_str());
    EXPECT_FALSE(back.Error());
}

// A save that is there but cannot be opened (here a link to a file that is
// not there, as to a disk not mounted) is no missing file: nothing of the
// run is written over it.
TEST_F(SaveFile, ASaveThatCannotBeOpenedIsNeverWrittenOver)
{
    const std::string elsewhere = GameFile("unmounted/GameInfo.xml");
    // GameInfo.xml is a symlink to a path that does not exist.
    ASSERT_EQ(symlink(elsewhere.c_str(), AppFile("GameInfo.xml").c_str()), 0);
    GameInfo info;
    EXPECT_FALSE(info.LoadGameState());
    info.AddNewPlayer("Bob");
    ForgetPlayerMessages();
    // The save is refused, and the player is told that the previous save is kept.
    EXPECT_FALSE(info.SaveGameState());
    ASSERT_FALSE(PlayerMessagesShown().empty());
    EXPECT_NE(PlayerMessagesShown().back().text.find("The previous save there is kept."), std::string::npos)
        << PlayerMessagesShown().back().text;
    // The link stays a link to the same target, the target is not created, and no backup is made.
    EXPECT_TRUE(std::filesystem::is_symlink(AppFile("GameInfo.xml")));
    EXPECT_EQ(std::filesystem::read_symlink(AppFile("GameInfo.xml")), elsewhere);
    EXPECT_FALSE(PathExists(elsewhere));
    EXPECT_FALSE(PathExists(AppFile("GameInfo.xml.bak")));
}

TEST_F(SaveFile, SaveKillRestartLosesNothing)
{
    WriteLevelMap({4, 4, 4});
    GameInfo first;
    first.LoadGameState();
    FillProgress(first);
    ASSERT_TRUE(first.SaveGameState());

    GameInfo second;
    ASSERT_TRUE(second.LoadGameState());
    ExpectSameProgress(first, second);
    const Player& ann = second.GetPlayer("Ann");
    EXPECT_EQ(ann.score, 4321);
    ASSERT_EQ(ann.levelInfos.size(), 2u);
    EXPECT_EQ(ann.levelInfos[0].size(), 4u);
    EXPECT_EQ(ann.levelInfos[1].size(), 2u);
    // 12 is 10*1 + 1 + 1 from FillProgress, for stage 1 level 1.
    EXPECT_EQ(ann.levelInfos[1][1].takedBonus[0], 12);
    // FillProgress set the queue to {0, 1, 3}, yet it reloads empty.
    EXPECT_TRUE(ann.artefactQueue.empty()) << "the run's artefact queue is not saved";
    EXPECT_EQ(second.getHiScoresLine(1).name, "Ann");

    // The process dies in the middle of the next save: a partial temporary
    // file is left beside the live one.
    const std::string live = ReadTextFile(AppFile("GameInfo.xml"));
    // Half of the live text is written as GameInfo.xml.tmp, as a save cut off part way would leave
    // it.
    WriteTextFile(AppFile("GameInfo.xml.tmp"), live.substr(0, live.size() / 2));
    // With a partial temporary file beside the live one, setup reports KeptLive, and the load that
    // follows reads the live file's progress.
    ASSERT_EQ(PrepareLiveGameInfo(GameInfoPath(), GameFile("GameInfo.xml"), 1), GameInfoSetupResult::KeptLive);
    GameInfo restarted;
    ASSERT_TRUE(restarted.LoadGameState());
    ExpectSameProgress(second, restarted);
    restarted.setScore(4400);
    ASSERT_TRUE(restarted.SaveGameState());
    // The next save leaves no temporary file.
    EXPECT_FALSE(PathExists(AppFile("GameInfo.xml.tmp")));
    GameInfo last;
    last.LoadGameState();
    EXPECT_EQ(last.GetPlayer("Ann").score, 4400);
    // Both the new score and the earlier level records are in the last file.
    EXPECT_EQ(last.GetPlayer("Ann").levelInfos[1][1].takedBonus[0], 12);
}
