// The board's screen drawn into a real GL context and read back: the lives,
// the sun's glows, the cells appearing, the highlights of the bomb, the time
// bar, the help board's gate and the order of the effects' passes.

#include "GlPlayFixture.h"

#include "engine/backend/GlDevice.h"
#include "engine/platform/Settings.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/tests/ImageFixtures.h"
#include "engine/resources/ResourceFile.h"
#include "engine/resources/ResourceManager.h"
#include "engine/util/MathFunctions.h"
#include "game/board/BoardFrame.h"
#include "game/board/LevNameMapFile.h"
#include "game/board/Square.h"
#include "game/board/SquareKinds.h"
#include "game/board/effects/FieldAppearance.h"
#include "game/board/effects/FieldEffect.h"
#include "game/board/effects/LevelContourLighting.h"
#include "game/board/effects/LetterText.h"
#include "game/board/effects/LightText.h"
#include "game/state/ArtefactCatalogue.h"
#include "game/state/CountryNames.h"
#include "game/state/ArtefactFile.h"
#include "gui/StringTable.h"
#include "gui/effects/EffectObserver.h"
#include "gui/effects/ParticleEffect.h"
#include "gui/effects/ParticleManager.h"
#include "tests/support/GameFolderFonts.h"
#include "tests/support/GameFolderTexts.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/TestEnvironment.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <tinyxml.h>

using namespace testing_support;

namespace {

const Rgb kRed = {255, 0, 0};
const Rgb kGreen = {0, 255, 0};

// An effect that writes down its draws.
class PassEffect : public FieldEffect {
public:
    PassEffect(GameField* field, int pass, std::vector<int>& drawn) : FieldEffect("PassEffect", 1.0f, field), _drawn(drawn)
    {
        _drawPass = pass;
    }
    void Update(float dt) override { FieldEffect::Update(dt); }
    bool IsFinished() override { return FieldEffect::IsFinished(); }
    void Draw() override { _drawn.push_back(_drawPass); }

private:
    std::vector<int>& _drawn;
};

class BoardDrawTest : public PlayTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_gl.Open("board drawing"));
        Solid(_red, 0xFFFF0000u);
        Solid(_green, 0xFF00FF00u);
        Solid(_white, 0xFFFFFFFFu);
    }
    void TearDown() override
    {
        for (const std::string& id : _builtPictures)
            g_resourceManager.textures2D.erase(id);
        PlayTest::TearDown();
        _gl.Close();
    }

    // A picture of the built game folder's textures/board/, read as the
    // game reads it and registered under the id the board looks it up by,
    // until the test ends.
    Sprite* BuiltBoardPicture(const std::string& id, const std::string& file)
    {
        const std::string built = std::string(std::getenv("VELMORA_GAME_DIR")) + "/data/textures/board/";
        g_settings.useJpegPairs = false;
        auto& entry = g_resourceManager.textures2D[id];
        entry.object = std::make_unique<Sprite>(built + file);
        entry.object->Upload(true);
        entry.uploaded = true;
        _builtPictures.push_back(id);
        return entry.object.get();
    }

    // Every country's frame picture, as BuiltBoardPicture registers it.
    void BuiltFramePictures()
    {
        for (int stage = 1; stage <= 7; ++stage)
            BuiltBoardPicture("scope_tex" + std::to_string(stage), "scope" + std::to_string(stage) + ".png");
    }

    static void Solid(Sprite& sprite, std::uint32_t argb) { UploadTexture(sprite, 2, 2, std::vector<std::uint32_t>(4, argb)); }

    // A board with only the pictures a test gives it.
    GameField& BareBoard(const Layout& layout)
    {
        GameField& board = MakeLaidOutBoard(layout);
        board._whiteTexture = &_white;
        board._whiteLookedUp = true;
        board._sunScale = 1.0f;
        board._cellFade[0][0] = 255;
        for (auto& column : board._cellFade)
            for (int& v : column)
                v = 255;
        return board;
    }

    // The built game's seven artefacts, read as the game reads them.
    static void LoadBuiltArtefacts()
    {
        const std::string built = std::string(std::getenv("VELMORA_GAME_DIR")) + "/data";
        std::filesystem::create_directories("textures/artefacts");
        std::filesystem::copy(built + "/textures/artefacts", "textures/artefacts",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(built + "/Artefact.xml", "Artefact.xml",
                                   std::filesystem::copy_options::overwrite_existing);
        g_settings.useJpegPairs = false;
        g_artefacts.Clear();
        ASSERT_TRUE(ReadArtefactFile("Artefact.xml", g_artefacts));
        ASSERT_EQ(g_artefacts.Count(), 7);
    }

    // Each country's anchor of its collected artefact.
    static constexpr int kAnchors[7][2] = {{27, 271}, {16, 289}, {10, 280}, {25, 295},
                                           {13, 276}, {25, 293}, {12, 283}};
    static Point Anchor(int stage) { return Point(kAnchors[stage - 1][0], kAnchors[stage - 1][1]); }

    GlTestContext _gl;
    Sprite _red;
    Sprite _green;
    Sprite _white;
    std::vector<std::string> _builtPictures;
};

TEST_F(BoardDrawTest, LivesShowAsIconsUpToThreeThenOneIconAndACount)
{
    struct Case {
        int lives;
        bool icons[3];
    };
    const Case cases[] = {{3, {true, true, true}}, {4, {true, false, false}}, {1, {true, false, false}}};
    GameField& board = BareBoard({{kEmpty}});
    board._livesTexture = &_red;
    for (const Case& c : cases) {
        ClearScreen();
        board._shownLives = c.lives;
        board.Draw();
        for (int i = 0; i < 3; ++i)
            ExpectAt(24 + 15 * i + 6, 237, c.icons[i] ? kRed : kBackground);
    }
}

TEST_F(BoardDrawTest, TheSunsGlowsFollowTheCharge)
{
    // e = ease(shown energy): found by bisection for each charge.
    const auto energyFor = [](float e) {
        float lo = 0.0f;
        float hi = 1.0f;
        for (int i = 0; i < 60; ++i) {
            const float mid = (lo + hi) / 2.0f;
            (ease(mid, 0.0f, 0.2f) < e ? lo : hi) = mid;
        }
        return hi;
    };
    struct Case {
        float charge;
        bool complete;
        Rgb centre;
    };
    const Case cases[] = {
        {0.3f, false, kGreen},            // only the small glow
        {0.45f, false, Rgb{128, 127, 0}}, // the large one fully, the small at half
        {0.5f, false, kRed},              // only the large one
        {0.6f, true, kBackground},        // none once complete
    };
    GameField& board = BareBoard({{kEmpty}});
    board._sunBorder = &_red;
    board._sunBorderSmall = &_green;
    for (const Case& c : cases) {
        ClearScreen();
        board._shownSunEnergy = energyFor(c.charge);
        board._sunEnergy = c.charge;
        board._sunComplete = c.complete;
        board.Draw();
        ExpectAt(board._sunPosition.x + 51, board._sunPosition.y + 50, c.centre, 4);
    }
}

TEST_F(BoardDrawTest, ACellAtFadeZeroIsInvisibleAndAtFullLiesFlat)
{
    GameField& board = BareBoard({{kEmpty}});
    board.SetOrigin(400, 200);
    board._background = &_red;
    board._cellFade[0][0] = 0;
    ClearScreen();
    board.Draw();
    ExpectAt(420, 220, kBackground);
    board._cellFade[0][0] = 255;
    ClearScreen();
    board.Draw();
    for (const Point& inside : {Point(401, 201), Point(438, 238), Point(420, 220)})
        ExpectAt(inside.x, inside.y, kRed);
    for (const Point& outside : {Point(398, 220), Point(442, 220), Point(420, 242)})
        ExpectAt(outside.x, outside.y, kBackground);
}

TEST_F(BoardDrawTest, TheBombLightsItsAreaMusorIncludedAndNotFallingChipsRed)
{
    const int musor = 0xD0;
    const int fixedLock = 0xB1;
    GameField& board = BareBoard({
        {0, 1, 2, 3, 4},
        {1, 2, 3, 4, 0},
        {2, 3, 0, fixedLock, 1},
        {3, 4, musor, 0, 2},
        {4, 0, 1, 2, 3},
    });
    board.SetOrigin(400, 100);
    board._selectedBonus = 3;
    board._highlightSquare = board.FindSquare(2, 2);
    board._highlightStart = 0.0f;
    board._effectClock = 3.14159265f / 8.0f; // the pulse at its brightest, 88
    ClearScreen();
    board.Draw();
    const auto centre = [&](int x, int y) { return At(400 + 40 * x + 20, 100 + 40 * y + 20); };
    const Rgb lit = centre(2, 2);
    EXPECT_GT(lit[0], 0x3C + 40);
    EXPECT_NEAR(lit[0], lit[1], 3);
    const Rgb litMusor = centre(2, 1);
    EXPECT_NEAR(litMusor[0], lit[0], 3);
    // Distance 3 is outside the blast.
    ExpectAt(400 + 20, 100 + 40 + 20, kBackground);
    // The not-falling lock: white and red over it.
    const Rgb red = centre(3, 2);
    EXPECT_GT(red[0], lit[0] + 40);
    EXPECT_NEAR(red[1], lit[1], 3);
}

TEST_F(BoardDrawTest, TheTimeBarIsPinnedRightAndBlinksBelowATenth)
{
    // 512 x 32, rows counted up from the foot: the lowest 13 the blink
    // (red), the next 13 the fill, blue left of column 400 and green from
    // it, and the six over them white, taken by neither.
    std::vector<std::uint32_t> pixels;
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 512; ++column)
            pixels.push_back(row < 13   ? 0xFFFF0000u
                             : row >= 26 ? 0xFFFFFFFFu
                             : column < 400 ? 0xFF0000FFu
                                            : 0xFF00FF00u);
    Sprite timer;
    UploadPicture(timer, 512, 32, pixels);
    GameField& board = BareBoard({{kEmpty}});
    board._timerTexture = &timer;
    board._timerVisible = true;
    board._levelTime = 100.0f;
    ActivePlayer().levelNotComp = true;
    // The blink follows the seconds of play (the effect clock); the board's
    // own clock, which runs on while the board is not active, stands in the
    // other half of its second in each case.
    struct Case {
        float elapsed;
        float clock;
        Point at;
        Rgb colour;
    };
    const Case cases[] = {
        {0.0f, 0.0f, Point(306, 18), {0, 0, 255}},      // the full bar's left end: blue
        {0.0f, 0.0f, Point(768, 18), {0, 255, 0}},      // its right end: green
        {50.0f, 0.0f, Point(532, 18), {0, 255, 0}},     // half: the green end moved along
        {50.0f, 0.0f, Point(545, 18), kBackground},     // nothing beyond the fill
        {95.0f, 0.3f, Point(310, 18), {0, 255, 0}},     // below a tenth, out of the blink
        {95.0f, 0.7f, Point(310, 18), kRed},            // in tenths 6 to 9: the blink row
        {95.0f, 12.6f, Point(310, 18), kRed},           // tenth 6 of a later second
        {95.0f, 12.59f, Point(310, 18), {0, 255, 0}},   // still tenth 5
        {101.0f, 0.0f, Point(305, 18), kBackground},    // time out: no fill
    };
    for (const Case& c : cases) {
        ClearScreen();
        board._elapsed = c.elapsed;
        board._effectClock = c.clock;
        board._boardClock = c.clock + 0.5f;
        board.Draw();
        ExpectAt(c.at.x, c.at.y, c.colour, 6);
        // The bar's lowest and highest rows (y 12 and 24) take the lowest
        // and highest rows of their 13 in the picture, none of a neighbour.
        for (const int y : {12, 24})
            ExpectAt(c.at.x, y, c.colour, 6);
    }
    // A level without time draws no fill.
    board._levelTime = 0.0f;
    board._elapsed = 0.0f;
    ClearScreen();
    board.Draw();
    ExpectAt(306, 18, kBackground);
}

// Troy's wheel turns in a pane of its own; everything drawn after it (the
// time bar, and the widgets over the board such as its Menu button) lies on
// the whole screen as on every other country's board.
TEST_F(BoardDrawTest, TroysWheelLeavesTheScreensViewAsItFoundIt)
{
    std::vector<std::uint32_t> pixels(512 * 4, 0xFF00FF00u);
    Sprite timer;
    UploadTexture(timer, 512, 4, pixels);
    // A clear wheel: it leaves the bar and the corner to be seen.
    Sprite wheel;
    Solid(wheel, 0x00000000u);
    for (const int stage : {1, 7}) {
        SCOPED_TRACE(stage);
        GameField& board = BareBoard({{kEmpty}});
        board._stage = stage;
        board._troyWheel = &wheel;
        board._timerTexture = &timer;
        board._timerVisible = true;
        board._levelTime = 100.0f;
        board._elapsed = 0.0f;
        const Matrix4 projection = g_renderDevice.GetTransform(2);
        const Matrix4 world = g_renderDevice.GetTransform(1);
        ClearScreen();
        board.Draw();
        EXPECT_EQ(std::memcmp(&projection, &g_renderDevice.GetTransform(2), sizeof projection), 0);
        EXPECT_EQ(std::memcmp(&world, &g_renderDevice.GetTransform(1), sizeof world), 0);
        // The full bar ends at x 774, 13 points high from y 12.
        ExpectAt(772, 18, {0, 255, 0}, 6);
        ExpectAt(777, 18, kBackground);
        ExpectAt(772, 27, kBackground);
        // A quad drawn after the board at the screen's top right corner.
        g_renderDevice.EnableTexture(false);
        g_renderDevice.SetColor(Color(255, 0, 0, 255));
        g_renderDevice.DrawRect(790, 590, 10, 10);
        g_renderDevice.ResetColor();
        g_renderDevice.EnableTexture(true);
        ExpectAt(795, 595, kRed);
        ExpectAt(787, 587, kBackground);
    }
}

TEST_F(BoardDrawTest, AHiddenHelpBoardDrawsNothing)
{
    GameField& board = BareBoard({{0, 1}, {2, 3}});
    board.SetOrigin(400, 200);
    board._background = &_red;
    board._livesTexture = &_red;
    board._shownLives = 3;
    board._isHelpMode = true;
    board._helpBoardVisible = false;
    board._helpBackgroundAlpha = 1.0f;
    ClearScreen();
    board.Draw();
    for (const Point& p : {Point(420, 220), Point(30, 237), Point(141, 117), Point(700, 18)})
        ExpectAt(p.x, p.y, kBackground);
    board._helpBoardVisible = true;
    board.Draw();
    ExpectAt(420, 220, kRed);
}

TEST_F(BoardDrawTest, TheHelpBoardsAndTheDemosPointersStand45PointsTall)
{
    struct Case {
        bool help;
        Point pointer;   // where the board holds the pointer
        Point corner;    // the lower-left corner of the pointer drawn
    };
    // The help board's quad is 64 points tall from the point down, the
    // demo's 45: the help board's pointer stands 19 points lower.
    for (const Case& c : {Case{true, Point(100, 300), Point(500, 436)}, Case{false, Point(300, 400), Point(300, 355)}}) {
        SCOPED_TRACE(c.help);
        GameField& board = BareBoard({{kHole}});
        board.SetOrigin(400, 200);
        GivePointerPicture(board);
        if (c.help) {
            board._isHelpMode = true;
            board._helpBoardVisible = true;
            board._helpBackgroundAlpha = 1.0f;
            board._helpCursor = c.pointer;
        } else {
            board._isDemo = true;
            board._bannerAlpha = 0.0f;
            board._demoCursor = c.pointer;
        }
        ClearScreen();
        board.Draw();
        const int x = c.corner.x;
        const int y = c.corner.y;
        for (const Point& inside : {Point(x + 1, y + 1), Point(x + 43, y + 43), Point(x + 1, y + 43)})
            ExpectAt(inside.x, inside.y, kGreen);
        for (const Point& outside : {Point(x + 1, y + 47), Point(x + 47, y + 1), Point(x - 2, y + 20), Point(x + 20, y - 2)})
            ExpectAt(outside.x, outside.y, kBackground);
    }
}

TEST_F(BoardDrawTest, EffectsDrawByPassOneTwoThreeNeverFour)
{
    GameField& board = BareBoard({{kEmpty}});
    std::vector<int> drawn;
    std::vector<std::unique_ptr<PassEffect>> effects;
    for (int pass : {3, 4, 1, 2, 1, 0})
        effects.push_back(std::make_unique<PassEffect>(&board, pass, drawn));
    board.DrawEffectsByPass();
    EXPECT_EQ(drawn, (std::vector<int>{1, 1, 2, 3}));
}

TEST_F(BoardDrawTest, DrawingEndsInOpaqueWhite)
{
    GameField& board = BareBoard({{0, 1}, {2, 3}});
    board._background = &_red;
    board._squaresTexture = &_red;
    board.Draw();
    EXPECT_EQ(g_renderDevice.CurrentColor(), 0xFFFFFFFFu);
}

} // namespace

TEST_F(BoardDrawTest, SquaresFallingInAreDrawnWholeAboveTheBoard)
{
    // Column 0 is one cell high, column 1 two. A stone halfway into each
    // column from above and one at rest in column 1's top cell: each is
    // drawn where it is, over the board's top edge and the screen above it.
    GameField& board = BareBoard({{kHole, kEmpty}, {kEmpty, kEmpty}});
    board._squaresTexture = &_green;
    board.SetOrigin(400, 200);
    struct Case {
        int column;
        float y; // the square's lower edge above the board's origin
    };
    const Case cases[] = {{0, 20.0f}, {1, 60.0f}, {1, 40.0f}};
    for (const Case& c : cases) {
        auto square = std::make_unique<Square>(c.column, 0, 40.0f * static_cast<float>(c.column), c.y, kKindStone);
        square->alpha = 255.0f;
        board.AddSquare(std::move(square));
    }
    ClearScreen();
    board.Draw();
    ExpectAt(420, 230, kGreen);      // column 0 inside the board
    ExpectAt(420, 250, kGreen);      // and above its one cell
    ExpectAt(420, 262, kBackground); // up to the stone's top edge
    ExpectAt(460, 270, kGreen);      // column 1: the top cell's stone
    ExpectAt(460, 290, kGreen);      // the stone falling in, whole
    ExpectAt(460, 298, kGreen);
    ExpectAt(460, 302, kBackground);
}

TEST_F(BoardDrawTest, TheCollectedPiecesInThePanelMakeUpTheWholeArtefactInTheNichesMiddle)
{
    // The built game's artefacts: every piece collected, the panel shows
    // each country's artefact exactly as its whole picture, in the middle
    // of the panel's niche.
    const bool pairs = g_settings.useJpegPairs;
    ASSERT_NO_FATAL_FAILURE(LoadBuiltArtefacts());
    GameField& board = BareBoard({{kHole}});
    for (int stage = 1; stage <= 7; ++stage) {
        Artefact& artefact = *g_artefacts.Find(stage - 1);
        artefact.UploadElements();
        ActivePlayer().stage = stage;
        board._stageIndex = stage - 1;
        board._sunOffset = Anchor(stage);
        board._artefactQueue.clear();
        for (int piece = 0; piece < static_cast<int>(artefact.elements.size()); ++piece)
            board._artefactQueue.push_back(piece);
        const int x = static_cast<int>(board._sunOffset.x);
        const int y = static_cast<int>(board._sunOffset.y);

        ClearScreen();
        board.Draw();
        const std::vector<std::uint8_t> panel = g_renderDevice.Gl().ReadPixels(x, y, 256, 256);
        ClearScreen();
        artefact.DrawFull(board._sunOffset);
        const std::vector<std::uint8_t> whole = g_renderDevice.Gl().ReadPixels(x, y, 256, 256);
        ASSERT_EQ(panel.size(), whole.size());
        int differing = 0;
        for (std::size_t i = 0; i < panel.size(); ++i)
            if (std::abs(static_cast<int>(panel[i]) - static_cast<int>(whole[i])) > 2)
                ++differing;
        EXPECT_EQ(differing, 0) << "stage " << stage;
        // Wherever the country's anchor, the medallion stands in the middle
        // of the side panel's niche (x 14 to 266, y 266 to 524 counted up),
        // at (140, 395).
        int left = 800, right = -1, bottom = 600, top = -1;
        for (int row = 0; row < 256; ++row)
            for (int column = 0; column < 256; ++column) {
                const std::size_t i = static_cast<std::size_t>((row * 256 + column) * 4);
                if (std::abs(panel[i] - kBackground[0]) + std::abs(panel[i + 1] - kBackground[1]) +
                        std::abs(panel[i + 2] - kBackground[2]) <= 6)
                    continue;
                left = std::min(left, x + column);
                right = std::max(right, x + column);
                bottom = std::min(bottom, y + row);
                top = std::max(top, y + row);
            }
        ASSERT_GE(right, left) << "stage " << stage;
        EXPECT_GE(left, 14) << "stage " << stage;
        EXPECT_LE(right, 266) << "stage " << stage;
        EXPECT_GE(bottom, 266) << "stage " << stage;
        EXPECT_LE(top, 524) << "stage " << stage;
        EXPECT_NEAR((left + right + 1) / 2.0, 140.0, 1.0) << "stage " << stage;
        EXPECT_NEAR((bottom + top + 1) / 2.0, 395.0, 1.0) << "stage " << stage;
        artefact.ReleaseElements();
    }
    g_settings.useJpegPairs = pairs;
    g_artefacts.Clear();
}

TEST_F(BoardDrawTest, TheHandOversArtefactEndsGrownInTheMiddleOfTheScreen)
{
    // The built game's artefacts do not fill their pictures: each treasure
    // sits where its country's anchor puts it on the panel. Grown whole over
    // the black veil, every country's treasure stands in the screen's middle.
    const bool pairs = g_settings.useJpegPairs;
    ASSERT_NO_FATAL_FAILURE(LoadBuiltArtefacts());
    GameField& board = BareBoard({{kHole}});
    for (int stage = 1; stage <= 7; ++stage) {
        Artefact& artefact = *g_artefacts.Find(stage - 1);
        artefact.UploadTexture();
        ActivePlayer().stage = stage;
        board._stageIndex = stage - 1;
        board._sunOffset = Anchor(stage);
        board._veilOn = true;
        board._veilAlpha = 255;
        board._artefactProgress = 1.0f;
        ClearScreen();
        board.Draw();
        const std::vector<std::uint8_t> screen = g_renderDevice.Gl().ReadPixels(0, 0, 800, 600);
        int left = 800, right = -1, bottom = 600, top = -1;
        for (int row = 0; row < 600; ++row)
            for (int column = 0; column < 800; ++column) {
                const std::size_t i = static_cast<std::size_t>((row * 800 + column) * 4);
                if (screen[i] + screen[i + 1] + screen[i + 2] <= 6)
                    continue;
                left = std::min(left, column);
                right = std::max(right, column);
                bottom = std::min(bottom, row);
                top = std::max(top, row);
            }
        ASSERT_GE(right, left) << "stage " << stage << ": nothing over the veil";
        EXPECT_NEAR((left + right + 1) / 2.0, 400.0, 1.0) << "stage " << stage;
        EXPECT_NEAR((bottom + top + 1) / 2.0, 300.0, 1.0) << "stage " << stage;
        artefact.ReleaseTexture();
    }
    board._veilOn = false;
    g_settings.useJpegPairs = pairs;
    g_artefacts.Clear();
}

TEST_F(BoardDrawTest, AnArtefactPieceIsCentredOnItsCellWithItsOwnPictureGlowingAsLargeAsTheGlowSays)
{
    // Piece 6 lies at (64, 64) in the whole picture; on the board its 64 x
    // 64 picture is centred on its own cell, where its 44 x 44 square in
    // the middle edges the cell by 2 points.
    std::vector<std::uint32_t> pixels(64 * 64, 0u);
    for (int y = 10; y < 54; ++y)
        for (int x = 10; x < 54; ++x)
            pixels[static_cast<std::size_t>(y * 64 + x)] = 0xFF00FF00u;
    g_artefacts.Clear();
    Artefact& artefact = g_artefacts.Add();
    for (int i = 0; i < 6; ++i) {
        ArtefactElement& piece = artefact.elements.emplace_back();
        piece.x = 64 * (i % 4);
        piece.y = 64 * (i / 4);
        piece.width = piece.height = 68;
        UploadTexture(piece.texture, 64, 64, pixels);
    }
    ActivePlayer().stage = 1;
    GameField& board = BareBoard({{kKindArtefact + 5}});
    board._squaresTexture = &_white;
    board._effectClock = 0.0f; // the glow stands square
    board.SetOrigin(400, 200);
    const int cx = 420;
    const int cy = 220;
    struct Case {
        float glow;
        // How far out the green reaches: the glow, the piece's picture
        // scaled by it, reaches 22 times the glow; without a glow, the
        // piece's own square reaches 22.
        int reach;
    };
    for (const Case& c : {Case{0.0f, 22}, Case{2.0f, 44}, Case{3.0f, 66}}) {
        SCOPED_TRACE(c.glow);
        board._pieceGlow[5] = c.glow;
        ClearScreen();
        board.Draw();
        const Rgb piece = At(cx + 20, cy - 20);
        EXPECT_GT(piece[1], 200) << "the piece's square reaches 22 points out";
        // The glow: the piece's green added to the background out to its
        // reach; without it, the clear rim shows what lies under it.
        for (const int d : {24, 40, 58, 70}) {
            const Rgb beside = At(cx + d, cy);
            if (d < c.reach)
                EXPECT_GT(beside[1], kBackground[1] + 100) << d;
            else
                EXPECT_EQ(beside, kBackground) << d;
            EXPECT_EQ(beside[0], kBackground[0]) << d << ": the piece's own colour, nothing else";
        }
    }
    g_artefacts.Clear();
}

TEST_F(BoardDrawTest, TheBoardsOwnPicturesGoWithTheBoard)
{
    // The three pictures a board loads from files, in a folder of its own.
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(DataHome()) / "board pictures";
    const std::vector<std::uint8_t> bgra(4 * 4 * 4, 0xFF);
    const std::string tga = fixtures::MakeTga(4, 4, 2, 32, bgra);
    for (const char* file : {"textures/Fields/firefly.tga", "textures/board_pointer.tga"}) {
        fs::create_directories((folder / file).parent_path());
        std::ofstream(folder / file, std::ios::binary) << tga;
    }
    fs::create_directories(folder / "Textures/Particles");
    std::ofstream(folder / "Textures/Particles/light.jpg", std::ios::binary)
        << fixtures::MakeJpeg(4, 4, 3, std::vector<std::uint8_t>(4 * 4 * 3, 0x80));
    const fs::path was = fs::current_path();
    fs::current_path(folder);
    const bool pairs = g_settings.useJpegPairs;
    g_settings.useJpegPairs = false; // the files themselves, not JPEG pairs
    const backend::GlDevice& gl = g_renderDevice.Gl();
    const std::size_t before = gl.TextureCount();
    {
        WatchedField board("Pictured");
        EXPECT_NE(board._lightSprite, nullptr);
        EXPECT_NE(board._fireflySprite, nullptr);
        EXPECT_NE(board._cursorSprite, nullptr);
        EXPECT_EQ(gl.TextureCount(), before + 3);
    }
    EXPECT_EQ(gl.TextureCount(), before);
    g_settings.useJpegPairs = pairs;
    fs::current_path(was);
}

namespace {

// A 512 x 512 frame picture: the frame row (its lowest 160 rows) red, green
// and yellow for the straight, inner and outer pieces, 160 columns each from
// the right edge; the shadow row above it blue; the rest (Babylon's inner
// corner among it) magenta.
constexpr int kFrameSide = 512;
std::vector<std::uint32_t> FrameTexturePixels()
{
    std::vector<std::uint32_t> pixels;
    for (int row = 0; row < kFrameSide; ++row) {
        for (int column = 0; column < kFrameSide; ++column) {
            std::uint32_t colour = 0xFFFF00FFu;
            if (row < 160)
                colour = column >= 352 ? 0xFFFF0000u : column >= 192 ? 0xFF00FF00u : 0xFFFFFF00u;
            else if (row < 320)
                colour = 0xFF0000FFu;
            pixels.push_back(colour);
        }
    }
    return pixels;
}

const Rgb kBlue = {0, 0, 255};
const Rgb kYellow = {255, 255, 0};
const Rgb kMagenta = {255, 0, 255};

// The name in Level.xml of a bundled level: a country (1 to 7) and its
// level (1 to 15).
std::string BundledLevelName(int stage, int level)
{
    return g_countryNames[stage - 1] + "_" + std::to_string(level);
}

// The pixels of an 800 x 600 screen inside the board's cells, each cell's
// square taken `inset` points in from its edges, that `stray` picks: how
// many, and the first of them.
struct StrayPixels {
    int count = 0;
    Point first;
};
template <typename Stray>
StrayPixels PixelsOnTheCells(const GameField& board, const std::vector<std::uint8_t>& screen, int inset, Stray stray)
{
    StrayPixels found;
    for (int x = 0; x < board._width; ++x)
        for (int y = 0; y < board._height; ++y) {
            if (!board._levelGrid.IsCell(x, y))
                continue;
            for (int py = board._originY + 40 * y + inset; py < board._originY + 40 * (y + 1) - inset; ++py)
                for (int px = board._originX + 40 * x + inset; px < board._originX + 40 * (x + 1) - inset; ++px)
                    if (stray(&screen[static_cast<std::size_t>((py * 800 + px) * 4)]) && found.count++ == 0)
                        found.first = Point(px, py);
        }
    return found;
}

} // namespace

TEST_F(BoardDrawTest, TheFramesPiecesTakeTheirTypesWindowAndAShadowDownToTheRight)
{
    Sprite frame;
    UploadPicture(frame, kFrameSide, kFrameSide, FrameTexturePixels());
    GameField& board = BareBoard({{kEmpty}});
    board.SetOrigin(300, 200);
    board._frameTexture = &frame;
    // The piece's square is (400, 300) to (440, 340); unturned, its cells
    // lie above it, the inner corner's also to the left, the outer
    // corner's only above to the left.
    struct Case {
        int type;
        Rgb colour;
        Point onCell; // deeper in a cell than the band reaches
    };
    for (const Case& c : {Case{FramePiece::kStraight, kRed, Point(420, 330)},
                          Case{FramePiece::kInnerCorner, kGreen, Point(410, 310)},
                          Case{FramePiece::kOuterCorner, kYellow, Point(405, 335)}}) {
        SCOPED_TRACE(c.type);
        FramePiece piece;
        piece.alpha = 255;
        piece.x = 100.0f;
        piece.y = 100.0f;
        piece.type = c.type;
        board._framePieces = {piece};
        ClearScreen();
        board.DrawBoardFrame();
        ExpectAt(430, 310, c.colour, 8);       // the piece: its type's window
        ExpectAt(443, 310, kBlue, 8);          // its shadow 6 points to the right
        ExpectAt(430, 296, kBlue, 8);          // and 7 points lower
        ExpectAt(397, 310, kBackground);       // none to the left
        ExpectAt(430, 343, kBackground);       // nor above
        ExpectAt(c.onCell.x, c.onCell.y, kBackground); // nor on its cells
    }
    // A half faded piece lets the screen through.
    board._framePieces.front().alpha = 128;
    ClearScreen();
    board.DrawBoardFrame();
    const Rgb half = At(430, 310);
    EXPECT_GT(half[0], 140);
    EXPECT_LT(half[0], 200);
    board._frameTexture = nullptr;
}

TEST_F(BoardDrawTest, BabylonsInnerCornersLieInTheEmptyCellWhicheverWayTheyAreFlipped)
{
    Sprite frame;
    UploadPicture(frame, kFrameSide, kFrameSide, FrameTexturePixels());
    ActivePlayer().stage = 2;
    struct Case {
        const char* corner;
        Layout layout;
        Point hole;  // the empty cell the corner lies in
        Point cell;  // the playing cell beside it
    };
    const Case cases[] = {
        {"flipped left-right", {{0, 1}, {2, kHole}}, Point(1, 0), Point(0, 0)},
        {"flipped top-bottom", {{kHole, 1}, {2, 3}}, Point(0, 1), Point(0, 0)},
        {"flipped both ways", {{0, kHole}, {2, 3}}, Point(1, 1), Point(1, 0)},
        {"as drawn", {{0, 1}, {kHole, 3}}, Point(0, 0), Point(1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        GameField& board = BareBoard(c.layout);
        board.SetOrigin(500, 300);
        board._frameTexture = &frame;
        FramePiece away;
        away.alpha = 255;
        away.x = -400.0f;
        away.y = 200.0f;
        board._framePieces = {away};
        ClearScreen();
        board.Draw();
        ExpectAt(500 + 40 * c.hole.x + 20, 300 + 40 * c.hole.y + 20, kMagenta, 8);
        ExpectAt(500 + 40 * c.cell.x + 20, 300 + 40 * c.cell.y + 20, kBackground);
        board._frameTexture = nullptr;
    }
}

TEST_F(BoardDrawTest, AGreekBoardHasBranchesBesideBothEdgesTheirNearSidesToTheBoard)
{
    // The branches' column of the picture: its near half (x 0-19) green,
    // its far half red.
    std::vector<std::uint32_t> pixels;
    for (int row = 0; row < 256; ++row)
        for (int column = 0; column < 256; ++column)
            pixels.push_back(column < 20 ? 0xFF00FF00u : column < 40 ? 0xFFFF0000u : 0xFF0000FFu);
    auto& entry = g_resourceManager.textures2D["vetki_greece"];
    entry.object = std::make_unique<Sprite>();
    UploadPicture(*entry.object, 256, 256, pixels);
    ActivePlayer().stage = 6;
    GameField& board = BareBoard({{0}, {1}});
    board.SetOrigin(500, 300);
    FramePiece piece;
    piece.alpha = 255;
    board._framePieces = {piece};
    ClearScreen();
    board.Draw();
    // Each 40 x 80, the right edge's branch from 21 points beyond the last
    // column, the left edge's its mirror image, ending 21 points short of
    // the first: nothing on the cells between.
    ExpectAt(500 - 61 + 5, 300 + 40, kRed, 8);
    ExpectAt(500 - 21 - 5, 300 + 40, kGreen, 8);
    ExpectAt(500 - 10, 300 + 40, kBackground);
    ExpectAt(500 + 20, 300 + 40, kBackground);
    ExpectAt(500 + 40 + 10, 300 + 40, kBackground);
    ExpectAt(500 + 40 + 21 + 5, 300 + 40, kGreen, 8);
    ExpectAt(500 + 40 + 61 - 5, 300 + 40, kRed, 8);
    ExpectAt(500 + 40 + 21 + 20, 300 + 90, kBackground);
    g_resourceManager.textures2D.erase("vetki_greece");
}

// Every country's decorations, as the board draws them over each level of
// the country with the built game's pictures: none of their pixels falls on
// a cell. The cells are one flat colour, so anything else inside a cell's
// square is a decoration laid over it. Troy's wheel is drawn before the
// cells, under them; the light of Babylon's fires is added over the lower
// screen, not laid on it: both are left out.
TEST_F(BoardDrawTest, NoCountrysDecorationsLieOnACellOfAnyOfItsBoards)
{
    const std::string built = std::string(std::getenv("VELMORA_GAME_DIR")) + "/data/";
    BuiltFramePictures();
    BuiltBoardPicture("vetki_greece", "greece_branches.png");
    Sprite* torches = BuiltBoardPicture("BabylonFakely", "babylon_torches.png");
    Sprite* feet = BuiltBoardPicture("ShtuchkaRome", "rome_foot.png");
    std::filesystem::copy_file(built + "Level.xml", "level.xml", std::filesystem::copy_options::overwrite_existing);
    const Rgb kCell = {255, 0, 255};
    Sprite cells;
    Solid(cells, 0xFFFF00FFu);

    for (int stage = 1; stage <= 7; ++stage) {
        for (int level = 1; level <= 15; ++level) {
            const std::string name = BundledLevelName(stage, level);
            SCOPED_TRACE(name);
            ActivePlayer().stage = stage;
            ActivePlayer().level = level;
            GameField& board = BareBoard({{kEmpty}});
            board.LoadLevel(name);
            ASSERT_TRUE(board.HasLevel());
            board._level = level;
            board._background = &cells;
            board._babylonTorches = torches;
            board._babylonMask = nullptr;
            board._romeOrnament = feet;
            board._troyWheel = nullptr;
            board._artefactQueue.clear();
            for (auto& column : board._cellFade)
                std::fill(std::begin(column), std::end(column), 255);
            for (FramePiece& piece : board._framePieces)
                piece.alpha = 255;
            ClearScreen();
            board.Draw();

            const std::vector<std::uint8_t> screen = g_renderDevice.Gl().ReadPixels(0, 0, 800, 600);
            const StrayPixels covered = PixelsOnTheCells(board, screen, 0, [&kCell](const std::uint8_t* p) {
                bool other = false;
                for (int i = 0; i < 3; ++i)
                    other = other || std::abs(p[i] - kCell[static_cast<std::size_t>(i)]) > 16;
                return other;
            });
            EXPECT_EQ(covered.count, 0) << "pixels of decorations on the cells, the first at (" << covered.first.x
                                        << ", " << covered.first.y << ")";
            if (covered.count > 0)
                SaveScreenPicture(TestPicturePath("_" + name));
        }
    }
}

// Each country's frame picture laid round a cross, whose four inner corners
// turn every way: on each arm of a bend the tube shows the same colours
// across as on the straight edge it runs on into.
TEST_F(BoardDrawTest, EveryCountrysFrameTurnsItsInnerCornersAsOneTube)
{
    BuiltFramePictures();
    const Layout cross = {{H, H, E, E, E, H, H}, {H, H, E, E, E, H, H}, {E, E, E, E, E, E, E}, {E, E, E, E, E, E, E},
                          {E, E, E, E, E, E, E}, {H, H, E, E, E, H, H}, {H, H, E, E, E, H, H}};
    // An arm of a bend: its corner (in cells), the way along the edge away
    // from it and the way out of the board.
    struct Arm {
        int cx, cy;
        int ux, uy;
        int nx, ny;
    };
    const Arm arms[] = {
        {2, 5, -1, 0, 0, 1}, {2, 5, 0, 1, -1, 0},  {5, 5, 1, 0, 0, 1},  {5, 5, 0, 1, 1, 0},
        {2, 2, -1, 0, 0, -1}, {2, 2, 0, -1, -1, 0}, {5, 2, 1, 0, 0, -1}, {5, 2, 0, -1, 1, 0},
    };
    constexpr int kLeft = 400, kBottom = 150;
    // The colours across the tube, a point at a time out from the cells'
    // edge, `along` points from the corner.
    const auto across = [&](const Arm& arm, int along) {
        const int x = kLeft + 40 * arm.cx + along * arm.ux;
        const int y = kBottom + 40 * arm.cy + along * arm.uy;
        std::vector<Rgb> colours;
        for (int k = 0; k < 7; ++k)
            colours.push_back(At(x + (arm.nx > 0 ? k : arm.nx < 0 ? -1 - k : 0),
                                 y + (arm.ny > 0 ? k : arm.ny < 0 ? -1 - k : 0)));
        return colours;
    };
    for (int stage = 1; stage <= 7; ++stage) {
        SCOPED_TRACE(stage);
        ActivePlayer().stage = stage;
        GameField& board = BareBoard(cross);
        board.SetOrigin(kLeft, kBottom);
        board.BuildBoardFrame();
        ASSERT_NE(board._frameTexture, nullptr);
        for (FramePiece& piece : board._framePieces)
            piece.alpha = 255;
        ClearScreen();
        board.DrawBoardFrame();
        bool whole = true;
        for (const Arm& arm : arms) {
            // 14 points along, clear of the bend; the straight piece beyond
            // through its middle.
            const std::vector<Rgb> bend = across(arm, 14);
            const std::vector<Rgb> straight = across(arm, 40);
            for (std::size_t k = 0; k < bend.size(); ++k) {
                int off = 0;
                for (std::size_t c = 0; c < 3; ++c)
                    off = std::max(off, std::abs(bend[k][c] - straight[k][c]));
                if (off > 16) {
                    whole = false;
                    ADD_FAILURE() << "the bend at (" << arm.cx << ", " << arm.cy << ") along (" << arm.ux << ", "
                                  << arm.uy << "), " << k << " points out: " << bend[k][0] << " " << bend[k][1] << " "
                                  << bend[k][2] << ", the straight edge " << straight[k][0] << " " << straight[k][1]
                                  << " " << straight[k][2];
                    break;
                }
            }
        }
        if (!whole)
            SaveScreenPicture(TestPicturePath("_" + std::to_string(stage)));
    }
}

// While its cells turn in or out, the board shows what lies under them. On
// every level of every country, the frame and the light that runs along it
// lay nothing on a cell further in than the frame's band reaches (2 points)
// but the frame's shadow, which the cells cover at rest: no ornament of the
// frame's picture shows across the chips.
TEST_F(BoardDrawTest, NothingOfTheFrameButItsShadowLiesUnderTheCells)
{
    const std::string built = std::string(std::getenv("VELMORA_GAME_DIR")) + "/data/";
    BuiltFramePictures();
    std::filesystem::copy_file(built + "Level.xml", "level.xml", std::filesystem::copy_options::overwrite_existing);
    for (int stage = 1; stage <= 7; ++stage) {
        for (int level = 1; level <= 15; ++level) {
            const std::string name = BundledLevelName(stage, level);
            SCOPED_TRACE(name);
            ActivePlayer().stage = stage;
            GameField& board = BareBoard({{kEmpty}});
            board.LoadLevel(name);
            ASSERT_TRUE(board.HasLevel());
            for (FramePiece& piece : board._framePieces)
                piece.alpha = 255;
            ClearScreen();
            board.DrawBoardFrame();
            // The light's band, 120 points either side of its line, swept
            // over the whole screen.
            for (int line = 0; line <= 1500; line += 100) {
                LevelContourLighting light(0.5f, &board);
                light._dx = light._dy = 1;
                light._time = (static_cast<float>(line) + 1500.0f) / 3000.0f;
                light.Draw();
            }
            const std::vector<std::uint8_t> screen = g_renderDevice.Gl().ReadPixels(0, 0, 800, 600);
            // The shadow only darkens the grey screen.
            const StrayPixels shown = PixelsOnTheCells(board, screen, 3, [](const std::uint8_t* p) {
                const int high = std::max({p[0], p[1], p[2]});
                const int low = std::min({p[0], p[1], p[2]});
                return high - low > 6 || high > kBackground[0] + 3;
            });
            EXPECT_EQ(shown.count, 0) << "pixels of the frame on the cells, the first at (" << shown.first.x << ", "
                                      << shown.first.y << ")";
            if (shown.count > 0)
                SaveScreenPicture(TestPicturePath("_" + name));
        }
    }
}

TEST_F(BoardDrawTest, AChipTurnsEdgeOnThroughTheReshuffle)
{
    // A sheet of 36 frames of 40 x 40, six to a row: frame 0 red, the
    // others green.
    Sprite sheet;
    std::vector<std::uint32_t> pixels;
    for (int row = 0; row < 256; ++row)
        for (int column = 0; column < 256; ++column)
            pixels.push_back(row >= 216 && column < 40 ? 0xFFFF0000u : 0xFF00FF00u);
    UploadTexture(sheet, 256, 256, pixels);
    sheet.textureWidth = sheet.textureHeight = sheet.imageWidth = sheet.imageHeight = 256;
    GameField& board = BareBoard({{0}});
    board.SetOrigin(500, 300);
    board._squaresTexture = &_white;
    Square& chip = *board._squares.front();
    chip.anim = SpriteAnimation();
    chip.anim.SetSheet(&sheet);
    chip.anim.frameWidth = chip.anim.frameHeight = 40;
    chip.anim.frameCount = 36;
    chip.anim.SetLastFrame(35);
    chip.anim.ComputeFrameSize();
    chip.anim.SetFrame(0);
    board._reshuffleRunning = true;
    struct Case {
        int fade;
        Rgb centre;
    };
    const Case cases[] = {
        {0, kRed},          // face on, its resting frame
        {32, kGreen},       // turned 45 degrees: a frame of the turn
        {64, kBackground},  // edge on as its colour changes
        {230, kGreen},      // face on again, three quarters round
        {255, kRed},        // the whole turn: its own frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fade);
        board._cellFade[0][0] = c.fade;
        ClearScreen();
        board.Draw();
        ExpectAt(520, 320, c.centre, 8);
    }
    board._reshuffleRunning = false;
    board._cellFade[0][0] = 255;
    ClearScreen();
    board.Draw();
    // At rest on its own frame again, and whole: edge-on it went clear
    // without losing its own alpha.
    ExpectAt(520, 320, kRed, 8);
    EXPECT_FLOAT_EQ(chip.alpha, 255.0f);
}

TEST_F(BoardDrawTest, AVanishedBoardStaysEmptyUntilItAppearsAgain)
{
    // A chip, a stone and a bonus square; the board vanishes to its end as
    // the level's end makes it, and nothing of it comes back on the
    // backdrop. A vanish cut short and the next appearance show it again.
    GameField& board = BareBoard({{0, kKindStone, kKindBonus}});
    board.SetOrigin(400, 300);
    board._squaresTexture = &_green;
    Sprite sheet;
    UploadTexture(sheet, 64, 64, std::vector<std::uint32_t>(64 * 64, 0xFFFF0000u));
    sheet.textureWidth = sheet.textureHeight = sheet.imageWidth = sheet.imageHeight = 64;
    Square& chip = *board._squares.front();
    chip.anim = SpriteAnimation();
    chip.anim.SetSheet(&sheet);
    chip.anim.frameWidth = chip.anim.frameHeight = 40;
    chip.anim.frameCount = 1;
    chip.anim.ComputeFrameSize();
    chip.anim.SetFrame(0);
    for (const auto& square : board._squares)
        square->alpha = 255.0f;
    const auto squaresShown = [&board]() {
        ClearScreen();
        board.Draw();
        int shown = 0;
        for (int column = 0; column < 3; ++column)
            shown += At(420 + 40 * column, 320) != kBackground ? 1 : 0;
        return shown;
    };
    ASSERT_EQ(squaresShown(), 3);
    struct Case {
        float run; // seconds of the vanish before it is deleted
        int shown; // squares drawn afterwards
    };
    for (const Case& c : {Case{1.0f / 0.38f + 0.1f, 0}, Case{0.5f, 3}}) {
        SCOPED_TRACE(c.run);
        board.AddController(new FieldAppearance(0.38f, FieldAppearance::kFromCentre, &board, 1));
        Frames(c.run);
        // Cut short as a new level's view or load cuts it, when it still runs.
        board.StopController("FieldAppearance");
        Frames(kFrameStep);
        ASSERT_FALSE(board._isVanishing);
        EXPECT_EQ(squaresShown(), c.shown);
    }
    auto* vanish = new FieldAppearance(0.38f, FieldAppearance::kFromCentre, &board, 1);
    while (!vanish->IsFinished())
        vanish->Update(0.05f);
    delete vanish;
    ASSERT_EQ(squaresShown(), 0);
    FieldAppearance appearing(0.5f, FieldAppearance::kFromCentre, &board);
    while (!appearing.IsFinished())
        appearing.Update(0.05f);
    EXPECT_EQ(squaresShown(), 3);
}

namespace {

// A library effect of two additive particles, red 100, 10 x 10, that live
// long: drawn once over the background 60 it shows red 160, twice 255.
void RegisterSpot(const std::string& name)
{
    auto texture = std::make_shared<Texture>();
    UploadTexture(*texture, 2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu));
    ParticleSystem system;
    system._texture = texture;
    system._additive = true;
    system._lifeInitial = 10.0f;
    system._paramSize._initial = 10.0f;
    system._paramRed._initial = 100.0f;
    system._paramAlpha._initial = 255.5f;
    system.SetParticleCount(1);
    ParticleEffect effect;
    effect._systems.push_back(system);
    g_particleManager._effects[name] = effect;
}

} // namespace

TEST_F(BoardDrawTest, EachBoardEffectIsDrawnOnceAFrameAndUnderTheVeil)
{
    RegisterSpot("Spot");
    GameField& board = BareBoard({{kEmpty}});
    ActivePlayer().stage = 2;
    board.AddEffect("Spot", 300.0f, 400.0f);
    board._stageEffects.Add("Spot", 600.0f, 400.0f); // a stage's own, as Babylon's fires
    g_effectObserver.Update(0.01f);
    ClearScreen();
    board.DrawAll();
    for (const Point& spot : {Point(300, 400), Point(600, 400)}) {
        const Rgb once = At(spot.x, spot.y);
        EXPECT_NEAR(once[0], 160, 4) << spot.x;
        EXPECT_NEAR(once[1], 60, 2) << spot.x;
    }
    // The artefact's veil covers the board's effects.
    board._veilOn = true;
    board._veilAlpha = 255;
    ClearScreen();
    board.DrawAll();
    ExpectAt(300, 400, Rgb{0, 0, 0});
    board._veilOn = false;
    g_particleManager._effects.erase("Spot");
}

TEST_F(BoardDrawTest, AnOpenedLockSparklesOnItsCellNotInTheCorner)
{
    RegisterSpot("ChipUnlock");
    GameField& board = BareBoard({{kKindLocked + 2}});
    board.SetOrigin(500, 300);
    board.DestroySquare(0, 0, 0.0f, -1, 0, 0);
    g_effectObserver.Update(0.01f);
    ClearScreen();
    board.DrawAll();
    EXPECT_NEAR(At(520, 320)[0], 160, 4);
    ExpectAt(0, 0, kBackground);
    ExpectAt(3, 3, kBackground);
    g_particleManager._effects.erase("ChipUnlock");
}

TEST_F(BoardDrawTest, TheDemoBannerShowsItsTextInItsOwnFontAndColour)
{
    {
        ScopedCurrentDir fonts(std::string(std::getenv("VELMORA_GAME_DIR")) + "/data");
        g_settings.useJpegPairs = false;
        auto font = std::make_unique<Font>("Title", 1.0f);
        ASSERT_TRUE(font->IsLoaded());
        g_renderDevice.AddFont(std::move(font));
    }
    GameField& board = BareBoard({{kEmpty}});
    board._isDemo = true;
    board._bannerAlpha = 0.0f;
    TextResourceLine line;
    line.text = "MMMM MMMM";
    line.font = "Title";
    line.lineHeight = 30;
    line.color = Color(255, 0, 0, 255);
    board._bannerText.lines = {line};
    ClearScreen();
    board.Draw();
    g_renderDevice.Gl().Flush();
    const auto pixels = g_renderDevice.Gl().ReadPixels(10, 20, 780, 110);
    int red = 0;
    int white = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        red += pixels[i] > 150 && pixels[i + 1] < 60 ? 1 : 0;
        white += pixels[i] > 150 && pixels[i + 1] > 150 ? 1 : 0;
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(white, 0);
    EXPECT_EQ(g_renderDevice.CurrentColor(), 0xFFFFFFFFu);
}

TEST_F(BoardDrawTest, EveryShippedLevelTitleFitsThePanelsPlateAtItsOwnSize)
{
    // Every level of LevNameMap.xml, titled by the board from the game's
    // texts, in the game's "Title" font as resources.xml declares it:
    // centred on x 140 it keeps within the plate's x 34..246, drawn at
    // scale 1.
    ASSERT_TRUE(AddGameFolderFonts({"Title"}));
    ScopedCurrentDir inData(std::string(std::getenv("VELMORA_GAME_DIR")) + "/data");
    const GameFolderTexts texts;
    ASSERT_TRUE(texts.Loaded());
    LevNameMap map = {};
    ASSERT_TRUE(ReadLevNameMapFile("LevNameMap.xml", map));
    constexpr int kPlateWidth = 246 - 34;
    // Made once the texts are in: the board keeps the word for a stage.
    GameField& board = BareBoard({{kHole}});
    std::string widest;
    int titles = 0;
    for (int stage = 1; stage <= kLevNameMapStages; ++stage) {
        for (int level = 1; level <= kLevNameMapLevels && map[stage - 1][level - 1] != 0; ++level) {
            const std::string title = board.LevelTitle(stage, level);
            ASSERT_FALSE(GetText("Country" + std::to_string(stage)).empty()) << stage;
            const int width = g_renderDevice.TextWidthInFont(title, "Title");
            EXPECT_LE(width, kPlateWidth) << title;
            if (width > g_renderDevice.TextWidthInFont(widest, "Title"))
                widest = title;
            ++titles;
        }
    }
    EXPECT_EQ(titles, 7 * 15);
    // The widest drawn on the panel: its ink within the plate, as wide as
    // the font measures it (unscaled).
    board._title = widest;
    ClearScreen();
    board.Draw();
    g_renderDevice.Gl().Flush();
    const auto pixels = g_renderDevice.Gl().ReadPixels(0, 530, 280, 60);
    int left = 280, right = -1;
    for (int row = 0; row < 60; ++row)
        for (int column = 0; column < 280; ++column) {
            const std::size_t i = static_cast<std::size_t>((row * 280 + column) * 4);
            if (pixels[i] > 150 && pixels[i + 1] > 150) {
                left = std::min(left, column);
                right = std::max(right, column);
            }
        }
    ASSERT_GE(right, left) << widest;
    EXPECT_GE(left, 34) << widest;
    EXPECT_LE(right, 246) << widest;
    EXPECT_GT(right - left, g_renderDevice.TextWidthInFont(widest, "Title") - 12) << widest;
}

TEST_F(BoardDrawTest, TheHourglassBeingSpentStillCountsInThePanelUntilItsTimeIsBack)
{
    {
        ScopedCurrentDir fonts(std::string(std::getenv("VELMORA_GAME_DIR")) + "/data");
        g_settings.useJpegPairs = false;
        auto font = std::make_unique<Font>("bonus", 1.0f);
        ASSERT_TRUE(font->IsLoaded());
        g_renderDevice.AddFont(std::move(font));
    }
    GameField& board = BareBoard({{kEmpty}});
    HoverRect& hourglass = board._bonusButtons[kTimeButton];
    hourglass.left = 300.0f;
    hourglass.top = 300.0f;
    // The counter's place: right of the button, a little below its middle.
    const int counterX = 300 + 40 - 22 - 20;
    const int counterY = 300 + 20 - 34 - 12;
    const auto counter = [&](int count, bool running) {
        hourglass.count = count;
        board._timeBonusRunning = running;
        ClearScreen();
        board.Draw();
        g_renderDevice.Gl().Flush();
        return g_renderDevice.Gl().ReadPixels(counterX, counterY, 40, 24);
    };
    const std::vector<std::uint8_t> none = counter(0, false);
    const std::vector<std::uint8_t> one = counter(1, false);
    EXPECT_NE(one, none) << "a stock of one shows x1";
    EXPECT_EQ(counter(1, true), one) << "the last hourglass counts while its time comes back";
    EXPECT_EQ(counter(2, true), counter(2, false));
    board._timeBonusRunning = false;
}

namespace {

// The pixels of the box (y from the bottom) whose red passes the threshold.
std::vector<bool> RedAbove(int x, int y, int w, int h, int threshold)
{
    g_renderDevice.Gl().Flush();
    const auto pixels = g_renderDevice.Gl().ReadPixels(x, y, w, h);
    std::vector<bool> mask(static_cast<std::size_t>(w * h));
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = pixels[i * 4] > threshold;
    return mask;
}

void ClearToBlack()
{
    g_renderDevice.Gl().Clear(0xFF000000u, 1.0f);
}

// Where the light's fill (its red, rising from the dark edge's 30 to the
// fill's 255, past the middle) and "Title"'s letters (more than half covered
// in white on black) part: letter pixels the fill leaves dark (unlit), and
// fill pixels beside the letters (stray; the rims of letters drawn twice
// come out a little fuller).
struct Parting {
    int inked = 0;
    int unlit = 0;
    int stray = 0;
};

Parting Compare(const std::vector<bool>& letters, const std::vector<bool>& lit)
{
    Parting p;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        p.inked += letters[i];
        p.unlit += letters[i] && !lit[i];
        p.stray += lit[i] && !letters[i];
    }
    return p;
}

constexpr int kWhiteMiddle = 128;
constexpr int kLightMiddle = (30 + 255) / 2;

} // namespace

TEST_F(BoardDrawTest, ThePromptBesideThePointerShowsEveryLetterWholeInsideItsEdge)
{
    // The light's letters stand as close as "Title"'s: each letter's dark
    // edge reaches over the letter before it, and the letters are laid over
    // the edges again. Every pixel "Title" inks at the prompt's place shows
    // the light's fill, and the edge shows around the letters.
    ASSERT_TRUE(AddGameFolderFonts({"Title", "TitleLight"}));
    GameField& board = BareBoard({{kHole}});
    TextBlock prompt;
    prompt.lines.resize(1);
    prompt.lines[0].text = "Choose where the bomb falls.";
    board._tipSlot._titleShown = &prompt;
    board._tipSlot._titleAlpha = 255.0f;
    board._lastPointer = Point(300, 400);
    // The text starts 8 right of and 24 below the pointer.
    constexpr int kLeft = 290, kBottom = 350, kWidth = 260, kHeight = 60;
    ClearToBlack();
    g_renderDevice.SelectFont("Title");
    g_renderDevice.ResetColor();
    g_renderDevice.DrawString(308, 376, prompt.lines[0].text, 0.7f, 0, false);
    const std::vector<bool> letters = RedAbove(kLeft, kBottom, kWidth, kHeight, kWhiteMiddle);

    ClearToBlack();
    board.Draw();
    const std::vector<bool> lit = RedAbove(kLeft, kBottom, kWidth, kHeight, kLightMiddle);
    const std::vector<bool> drawn = RedAbove(kLeft, kBottom, kWidth, kHeight, 0);
    const Parting parting = Compare(letters, lit);
    ASSERT_GT(parting.inked, 500) << "the prompt is inside the box";
    EXPECT_LE(parting.unlit, parting.inked / 50) << parting.inked << " pixels inked";
    EXPECT_LE(parting.stray, parting.inked / 4) << parting.inked << " pixels inked";
    int edge = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        edge += drawn[i] && !letters[i];
    EXPECT_GT(edge, parting.inked / 2) << "the dark edge around the letters";
    EXPECT_EQ(g_renderDevice.CurrentColor(), 0xFFFFFFFFu);

    // The letters laid over the edges are in the light's own fill: the
    // colour of its fully covered pixels, drawn alone at full size.
    ClearToBlack();
    g_renderDevice.SelectFont("TitleLight");
    g_renderDevice.DrawString(308, 376, "HIM", 1.0f, 0, false);
    g_renderDevice.Gl().Flush();
    const auto pixels = g_renderDevice.Gl().ReadPixels(300, 370, 80, 40);
    int fill = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i] == 255)
            fill += std::abs(pixels[i + 1] - kLightFill.g) <= 1 && std::abs(pixels[i + 2] - kLightFill.b) <= 1 ? 1 : -1;
    EXPECT_GT(fill, 100) << "the light's fill is the colour its letters are laid over in";
}

TEST_F(BoardDrawTest, TheLevelsNameInTheLightShowsEveryLetterWhole)
{
    // The level's name at its start, in the light: its letters drawn as
    // "Title" would draw them, at the same moment of the same text.
    ASSERT_TRUE(AddGameFolderFonts({"Title", "TitleLight"}));
    GameField& board = BareBoard({{kHole}});
    const auto drawn = [&](const char* font, int threshold) {
        // The moment its alpha curve is at its top.
        LetterText text(Point(537, 280), "Phoenicia 11", LetterText::Picture(), 1.0f / 3.0f, 1.0f, &board, 2);
        text.SetFont(font);
        text.HideShadow();
        ClearToBlack();
        text.Draw();
        EXPECT_EQ(g_renderDevice.CurrentColor(), 0xFFFFFFFFu) << font;
        return RedAbove(400, 260, 280, 60, threshold);
    };
    const std::vector<bool> letters = drawn("Title", kWhiteMiddle);
    const std::vector<bool> lit = drawn("TitleLight", kLightMiddle);
    const Parting parting = Compare(letters, lit);
    ASSERT_GT(parting.inked, 500) << "the name is inside the box";
    EXPECT_LE(parting.unlit, parting.inked / 50) << parting.inked << " pixels inked";
    EXPECT_LE(parting.stray, parting.inked / 4) << parting.inked << " pixels inked";
}
