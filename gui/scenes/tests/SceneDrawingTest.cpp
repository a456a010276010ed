// Scenes drawn into a real GL context (the offscreen driver) and read back
// through their LayeredAnimation window. A failing test leaves its picture
// as <test>.ppm in the folder it ran in.

#include "../../../engine/render/tests/ImageFixtures.h"

#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "gui/scenes/AnimLayer.h"
#include "gui/scenes/ArtefactLayerObject.h"
#include "gui/scenes/LayerSet.h"
#include "gui/scenes/LayeredAnimation.h"
#include "gui/scenes/PalmLayerObject.h"
#include "gui/scenes/SceneArtefacts.h"
#include "gui/scenes/SceneTextureCache.h"
#include "gui/scenes/TextureLayerObject.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <deque>
#include <fstream>

using namespace testing_support;

namespace {

const Rgb kRed = {255, 0, 0};
const Rgb kGreen = {0, 255, 0};
const Rgb kBlack = {0, 0, 0};

// The window's top-left corner (y upward) and so its bottom-left in GL rows.
constexpr int kLeft = 100;
constexpr int kTop = 500;
constexpr int kBottom = kTop - LayeredAnimation::kHeight;
// Scene units to window pixels: 510 / 300 = 425 / 250 = 1.7.
int ScreenX(float sceneX) { return kLeft + static_cast<int>(sceneX * 1.7f); }
// Example: scene y 125 maps to kBottom + 212, since 125 × 1.7 = 212.5 is truncated, and scene y 0
// is the window's bottom row.
int ScreenY(float sceneY) { return kBottom + static_cast<int>(sceneY * 1.7f); }

// The scenes' artefacts for these tests: country 0 has a full picture and
// pieces read from files of the test's folder; no other country has any.
class TestArtefacts : public SceneArtefactSource {
public:
    // Returns a copy of the pieces the test filled in, for country 0 only.
    std::vector<SceneArtefactPiece> Pieces(int country) override
    {
        return country == 0 ? pieces : std::vector<SceneArtefactPiece>();
    }
    // Draws nothing until the test has uploaded the full picture, since its deviceTexture stays 0
    // until then. The position is truncated to whole pixels.
    void DrawFull(int country, float x, float y) override
    {
        if (country != 0 || full.deviceTexture == 0)
            return;
        full.Bind();
        g_renderDevice.DrawRect(static_cast<int>(x), static_cast<int>(y), 256, 256);
    }
    // Checked against the uploaded textures rather than against pieces, so every bind fails before
    // UploadPieces and after ReleasePieces.
    bool BindPiece(int country, int piece) override
    {
        if (country != 0 || piece < 0 || piece >= static_cast<int>(pieceTextures.size()))
            return false;
        pieceTextures[static_cast<std::size_t>(piece)].Bind();
        return true;
    }
    // A second call without a release is ignored, so no file is read twice. Each file becomes one
    // texture in order, matching pieces by index, and the deque keeps earlier textures in place as
    // new ones are added.
    void UploadPieces(int country) override
    {
        if (country != 0 || piecesUploaded)
            return;
        for (const std::string& file : pieceFiles)
            Upload(pieceTextures.emplace_back(), file);
        piecesUploaded = true;
    }
    // Releases the device textures and empties the list, so the next UploadPieces reads the files
    // again.
    void ReleasePieces(int country) override
    {
        if (country != 0)
            return;
        for (Texture& texture : pieceTextures)
            texture.Release();
        pieceTextures.clear();
        piecesUploaded = false;
    }
    // Gives Country0, Country6 and so on for any number, including countries that have no pieces.
    std::string CountryName(int country) override { return "Country" + std::to_string(country); }

    // Loads the image, turns on linear filtering, then uploads. This same setup is used for the
    // full picture and for every piece.
    static void Upload(Texture& texture, const std::string& file)
    {
        texture.image.Load(file);
        texture.linearFilter = true;
        texture.Upload(true);
    }

    Texture full;
    std::vector<SceneArtefactPiece> pieces;
    std::vector<std::string> pieceFiles;
    // Indexed like pieceFiles once uploaded. Empty before UploadPieces and after ReleasePieces.
    std::deque<Texture> pieceTextures;
    bool piecesUploaded = false;
};

// Each test gets an offscreen GL context and a widget whose window's top-left is (kLeft, kTop).
// The widget shows the set Test, which has one empty layer named Back, and the artefact source is
// installed. Black screen is turned off so the scene itself is drawn.
class SceneDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_settings.useJpegPairs = false;
        ASSERT_TRUE(_gl.Open("scene test", false));

        TiXmlElement element("LayeredAnimation");
        TiXmlElement position("position");
        position.SetAttribute("x", kLeft);
        position.SetAttribute("y", kTop);
        element.InsertEndChild(position);
        // Built directly and handed the fixture's _set by pointer. Because _set is declared after
        // _widget, it would be destroyed first, so TearDown resets the widget explicitly.
        _widget = std::make_unique<LayeredAnimation>("scene", &element);
        _set.name = "Test";
        _set.layers.push_back(std::make_unique<AnimLayer>("Back"));
        _widget->scene = &_set;
        _widget->blackScreen = false;
        SceneArtefacts::SetSource(&_artefacts);
    }

    void TearDown() override
    {
        // Order matters here. The widget and cached scene textures go while the context is open,
        // and the source is uninstalled before _artefacts goes away. The test's own textures are
        // released before Close.
        _widget.reset();
        g_sceneTextures.ReleaseAll();
        SceneArtefacts::SetSource(nullptr);
        _artefacts.full.Release();
        for (Texture& texture : _artefacts.pieceTextures)
            texture.Release();
        _gl.Close();
    }

    AnimLayer& Layer() { return *_set.layers.front(); }

    // A picture of w x h in one colour.
    std::string SolidPicture(const std::string& name, int w, int h, const Rgb& c)
    {
        // Pixels are written as packed RGB bytes, three per pixel. The file goes into the test's
        // temporary folder and its full path is returned.
        fixtures::PngSpec png;
        png.width = w;
        png.height = h;
        for (int i = 0; i < w * h; ++i)
            for (int channel : c)
                png.rows.push_back(static_cast<std::uint8_t>(channel));
        const std::string file = _dir.File(name);
        std::ofstream(file, std::ios::binary) << fixtures::MakePng(png);
        return file;
    }

    // A picture of w x h: its left half red, its right half green.
    std::string HalvesPicture(int w, int h)
    {
        // Each row is written left to right. For w 64, pixels 0 to 31 are red and 32 to 63 are
        // green.
        fixtures::PngSpec png;
        png.width = w;
        png.height = h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                png.rows.push_back(x < w / 2 ? 255 : 0);
                png.rows.push_back(x < w / 2 ? 0 : 255);
                png.rows.push_back(0);
            }
        const std::string file = _dir.File("halves.png");
        std::ofstream(file, std::ios::binary) << fixtures::MakePng(png);
        return file;
    }

    // One whole frame in 2D mode that contains only the widget's drawing.
    void DrawFrame()
    {
        g_renderDevice.BeginFrame();
        g_renderDevice.Begin2D();
        _widget->Draw();
        g_renderDevice.End2D();
        g_renderDevice.EndFrame();
    }

    TempDir _dir;
    GlTestContext _gl;
    std::unique_ptr<LayeredAnimation> _widget;
    LayerSet _set;
    TestArtefacts _artefacts;
};

} // namespace

TEST_F(SceneDrawingTest, PlainRectangleFillsItsSizeInSceneUnits)
{
    auto rect = std::make_unique<TextureLayerObject>();
    rect->width = 60.0f;
    rect->height = 50.0f;
    rect->x = 30.0f; // centred: the rectangle covers 0..60 x 0..50
    rect->y = 25.0f;
    rect->color = Color(255, 0, 0);
    Layer().objects.push_back(std::move(rect));
    DrawFrame();
    // Points 2 units inside two opposite corners are red, and points 2 units beyond the right and
    // top edges are empty.
    ExpectAt(ScreenX(2), ScreenY(2), kRed);
    ExpectAt(ScreenX(58), ScreenY(48), kRed);
    ExpectAt(ScreenX(62), ScreenY(25), kBackground);
    ExpectAt(ScreenX(30), ScreenY(52), kBackground);
    // The layer moves and scales its objects.
    Layer().x = 100.0f;
    Layer().scale = 2.0f;
    DrawFrame();
    // With x 100 and scale 2, the 0..60 by 0..50 rectangle spans 100..220 by 0..100. Points just
    // inside its corners are red, and the old spot at x 50 is now empty.
    ExpectAt(ScreenX(102), ScreenY(2), kRed);
    ExpectAt(ScreenX(218), ScreenY(98), kRed);
    ExpectAt(ScreenX(50), ScreenY(25), kBackground);
}

TEST_F(SceneDrawingTest, UploadedPictureSitsOnTheLayerOriginAndMirrors)
{
    auto picture = std::make_unique<TextureLayerObject>(HalvesPicture(64, 32));
    TextureLayerObject* object = picture.get();
    Layer().objects.push_back(std::move(picture));
    // Registered but not uploaded: nothing visible.
    DrawFrame();
    ExpectAt(ScreenX(5), ScreenY(5), kBackground);

    _widget->AcceptMessage(Message("UploadResources"));
    // Uploading centres the object at half the picture's size, so 64 x 32 gives (32, 16) and the
    // picture's corner lands on the layer origin.
    EXPECT_FLOAT_EQ(object->x, 32.0f);
    EXPECT_FLOAT_EQ(object->y, 16.0f);
    DrawFrame();
    // Scene x 5 falls in the red left half and x 59 in the green right half. x 70 lies past the
    // 64-unit width.
    ExpectAt(ScreenX(5), ScreenY(5), kRed);
    ExpectAt(ScreenX(59), ScreenY(27), kGreen);
    ExpectAt(ScreenX(70), ScreenY(5), kBackground);

    // WrapH mirrors the picture horizontally, so the same two points now show the opposite halves.
    object->Do("WrapH");
    DrawFrame();
    ExpectAt(ScreenX(5), ScreenY(5), kGreen);
    ExpectAt(ScreenX(59), ScreenY(27), kRed);

    // Released, it draws nothing again.
    _widget->AcceptMessage(Message("ReleaseResources"));
    DrawFrame();
    ExpectAt(ScreenX(5), ScreenY(5), kBackground);
}

TEST_F(SceneDrawingTest, BlackScreenHidesTheSceneAndVisibleZeroHidesAll)
{
    auto rect = std::make_unique<TextureLayerObject>();
    rect->width = 300.0f;
    rect->height = 250.0f;
    rect->x = 150.0f;
    rect->y = 125.0f;
    rect->color = Color(0, 255, 0);
    Layer().objects.push_back(std::move(rect));
    DrawFrame();
    ExpectAt(ScreenX(150), ScreenY(125), kGreen);
    // Just left of the window, outside the scene area.
    ExpectAt(kLeft - 2, kBottom + 10, kBackground);

    _widget->AcceptMessage(Message("BlackScreen", 1));
    DrawFrame();
    // Black screen covers the whole window, up to its top-left pixel, and nothing past its right
    // edge.
    ExpectAt(ScreenX(150), ScreenY(125), kBlack);
    ExpectAt(kLeft + 1, kTop - 1, kBlack);
    ExpectAt(kLeft + LayeredAnimation::kWidth + 1, kBottom + 10, kBackground);

    _widget->AcceptMessage(Message("Visible", 0));
    DrawFrame();
    // Visible 0 hides the black fill as well as the scene.
    ExpectAt(ScreenX(150), ScreenY(125), kBackground);
}

TEST_F(SceneDrawingTest, HiddenLayerDrawsNothing)
{
    auto rect = std::make_unique<TextureLayerObject>();
    rect->width = 20.0f;
    rect->height = 20.0f;
    rect->x = 50.0f;
    rect->y = 50.0f;
    Layer().objects.push_back(std::move(rect));
    // The rectangle is set up as in the other tests; only the layer's flag keeps it from showing.
    Layer().isVisible = false;
    DrawFrame();
    ExpectAt(ScreenX(50), ScreenY(50), kBackground);
}

TEST_F(SceneDrawingTest, TextureCacheSharesUploadsAndReleases)
{
    const std::string file = SolidPicture("shared.png", 32, 32, kRed);
    TextureLayerObject a(file);
    TextureLayerObject b(file);
    // The two objects with the same file share one entry: Register for a known file returns the
    // entry that Find gives.
    EXPECT_EQ(g_sceneTextures.Find(file), g_sceneTextures.Register(file));
    a.UploadResources();
    TextureInfo* entry = g_sceneTextures.Find(file);
    ASSERT_TRUE(entry->uploaded);
    const unsigned device = entry->sprite.deviceTexture;
    ASSERT_NE(device, 0u);
    // The second upload finds it up and reads nothing.
    std::remove(file.c_str());
    b.UploadResources();
    EXPECT_EQ(b.texture, a.texture);
    EXPECT_EQ(entry->sprite.deviceTexture, device);
    // b takes its centre from the shared sprite: 32 / 2 = 16.
    EXPECT_FLOAT_EQ(b.x, 16.0f);
    // Releasing through one object releases it for both.
    b.ReleaseResources();
    EXPECT_FALSE(entry->uploaded);
    EXPECT_EQ(entry->sprite.deviceTexture, 0u);
    a.ReleaseResources();
}

TEST_F(SceneDrawingTest, RegisteringAnUploadedPictureGivesItsTextureBack)
{
    const std::string file = SolidPicture("again.png", 16, 16, kGreen);
    TextureLayerObject object(file);
    object.UploadResources();
    TextureInfo* entry = g_sceneTextures.Find(file);
    ASSERT_NE(entry->sprite.deviceTexture, 0u);
    // A scene built again while its pictures are up.
    EXPECT_EQ(g_sceneTextures.Register(file), entry);
    EXPECT_FALSE(entry->uploaded);
    EXPECT_EQ(entry->sprite.deviceTexture, 0u);
    // Every upload after a release reads the file again.
    object.UploadResources();
    EXPECT_TRUE(entry->uploaded);
    EXPECT_NE(entry->sprite.deviceTexture, 0u);
}

TEST_F(SceneDrawingTest, ArtefactFadesOutShakingThenItsPiecesFall)
{
    TestArtefacts::Upload(_artefacts.full, SolidPicture("a1_full.png", 256, 256, kRed));
    for (int i = 0; i < 3; ++i) {
        // Three pieces sit side by side at x 0, 64 and 128, with y 100, and are stored as 68 x 68
        // for their 64 x 64 green files.
        _artefacts.pieces.push_back(SceneArtefactPiece{64 * i, 100, 68, 68});
        _artefacts.pieceFiles.push_back(SolidPicture("a1_" + std::to_string(i + 1) + ".png", 64, 64, kGreen));
    }
    auto object = std::make_unique<ArtefactLayerObject>();
    ArtefactLayerObject* a = object.get();
    Layer().objects.push_back(std::move(object));
    // "0" chooses country 0 and builds one path per piece. The second path starts at its piece's
    // place (64, 100) and has ten x keys.
    a->Do("0");
    ASSERT_EQ(a->paths.size(), 3u);
    EXPECT_EQ(a->paths[1].x.keys.size(), 10u);
    EXPECT_FLOAT_EQ(a->paths[1].x.getGlobalFrame(0.0f), 64.0f);
    EXPECT_FLOAT_EQ(a->paths[1].y.getGlobalFrame(0.0f), 100.0f);
    // Uploading goes through the source, which reads the three piece files.
    a->UploadResources();
    EXPECT_TRUE(_artefacts.piecesUploaded);

    // At 0.3 the full picture shows at about 57 % and shakes.
    a->x = 0.3f;
    DrawFrame();
    EXPECT_TRUE(a->shaking);
    // Works out to 1200 / 7, truncated to 171, for red and 180 / 7 = 25 for green and blue,
    // checked within 6.
    const int mixed = static_cast<int>(255 * (1 - 0.15f / 0.35f) + 0x3C * (0.15f / 0.35f));
    ExpectAt(ScreenX(150), ScreenY(125), {mixed, 0x3C * 3 / 7, 0x3C * 3 / 7}, 6);

    // At 1 every piece has left and faded; shaking has stopped.
    a->x = 1.5f;
    DrawFrame();
    EXPECT_FALSE(a->shaking);
    // A tolerance of 4 allows for filtering at the edges of whatever remains.
    ExpectAt(ScreenX(150), ScreenY(125), kBackground, 4);
    a->ReleaseResources();
    EXPECT_FALSE(_artefacts.piecesUploaded);
}

TEST_F(SceneDrawingTest, ACountryWithoutAnArtefactDrawsNoArtefact)
{
    auto object = std::make_unique<ArtefactLayerObject>();
    ArtefactLayerObject* a = object.get();
    Layer().objects.push_back(std::move(object));
    // No full picture is uploaded and no pieces are set in this test, so even country 0 has
    // nothing to draw, just like 6 and 12.
    for (const char* country : {"0", "6", "12"}) {
        a->Do(country);
        a->UploadResources();
        // Times before, during and past the animation, each followed by an update, so no phase
        // draws anything stray.
        for (float t : {0.0f, 0.1f, 0.3f, 0.6f, 1.0f, 2.0f}) {
            a->x = t;
            a->Update(0.05f);
            DrawFrame();
            ExpectAt(ScreenX(150), ScreenY(125), kBackground);
        }
        a->ReleaseResources();
    }
}

TEST_F(SceneDrawingTest, PalmLeavesHangFromTheTrunkAndMirrorWithIt)
{
    auto palm = std::make_unique<PalmLayerObject>(SolidPicture("trunk.png", 16, 64, kRed));
    PalmLeaf leaf;
    leaf.textureFile = SolidPicture("leaf.png", 32, 8, kGreen);
    leaf.time = 1.0f;
    leaf.scale = 1.0f;
    leaf.x = 10.0f;
    leaf.y = 32.0f;
    palm->AddLeaf(leaf);
    palm->x = 150.0f;
    palm->y = 100.0f;
    PalmLayerObject* p = palm.get();
    Layer().objects.push_back(std::move(palm));
    p->UploadResources();
    DrawFrame();
    // The trunk's top is at y 132, and leaf y 32 is half the 64-unit trunk height, so the leaf is
    // placed at that top.
    ExpectAt(ScreenX(150), ScreenY(110), kRed);
    // The leaf: 32 x 8 centred 10 units right of the trunk's centre line, at its top.
    ExpectAt(ScreenX(172), ScreenY(132), kGreen);
    ExpectAt(ScreenX(128), ScreenY(132), kBackground);
    // Mirroring moves the leaf's centre from x 160 to x 140. The point at x 128 turns green and x
    // 172 turns empty, while the trunk stays red on its centre line.
    p->Do("WrapH");
    DrawFrame();
    ExpectAt(ScreenX(150), ScreenY(110), kRed);
    ExpectAt(ScreenX(128), ScreenY(132), kGreen);
    ExpectAt(ScreenX(172), ScreenY(132), kBackground);
    p->ReleaseResources();
}
