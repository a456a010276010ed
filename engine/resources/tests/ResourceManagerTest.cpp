// The resource manager without a device: registration, groups, ids, "#"
// names, repeated ids and the paused frame timer. Uploads still decode
// their files, so a changed file shows whether it was read again.

#include "engine/render/tests/ImageFixtures.h"

#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/render/BigTexture.h"
#include "engine/render/FrameSequence.h"
#include "engine/render/ImageBuffers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/resources/ResourceManager.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include "tests/support/NullFrameServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

using namespace testing_support;

namespace {

// Each test runs inside its own temporary directory made the current one, so the bare file names
// in the XML and in WritePicture resolve there. Members are destroyed in reverse order, so the
// manager goes first and the current directory is restored before the directory itself is removed.
class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Built only after dir exists, because it needs dir.Path(). Held by pointer, so it is
        // destroyed before dir and the process never sits in a removed directory.
        cwd = std::make_unique<ScopedCurrentDir>(dir.Path());
        AllocateImageBuffers();
        // g_settings is global and outlives the fixture, so every test sets it again rather than
        // relying on an earlier test's value.
        g_settings.useJpegPairs = false;
    }
    // TearDown runs before the members' destructors, so the manager drops its pictures while the
    // temporary directory and log file still exist; the tests that already called DestroyTextures
    // see it run on empty maps.
    void TearDown() override { manager.DestroyTextures(); }

    void WritePicture(const std::string& name, int width, int height)
    {
        // One byte per channel, all set to 200. For example 8x8 gives 8*8*4 = 256 bytes.
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 200);
        // The unnamed ofstream is closed at the end of the statement, so the whole file is on disk
        // before the next Load or upload reads it.
        std::ofstream(dir.File(name), std::ios::binary) << fixtures::MakeTga(width, height, 2, 32, pixels);
    }

    void Load(const std::string& xml)
    {
        // The name is relative, so it lands in the temporary directory that SetUp made current.
        WriteTextFile(dir.File("resources.xml"), xml);
        manager.LoadResources("resources.xml");
    }

    TempDir dir;
    ScopedLogFile logFile;
    std::unique_ptr<ScopedCurrentDir> cwd;
    ResourceManager manager;
};

// Only the Menu entries carry upload="false". b has no group and takes "Common", and it is
// uploaded at registration. The big texture splits into chunks only on upload: 8x8 with 4x4 chunks
// gives 2*2 = 4, and the 16x16 rewrite gives 4*4 = 16.
TEST_F(ResourceManagerTest, GroupsUploadOnceAndReloadAfterARelease)
{
    WritePicture("a.tga", 8, 8);
    WritePicture("b.tga", 8, 8);
    WritePicture("s.tga", 6, 5);
    Load(R"(<Resources>
      <Textures><texture id="a" path="a.tga" group="Menu" upload="false"/><texture id="b" path="b.tga"/></Textures>
      <Textures2D><texture2D id="s" path="s.tga" group="Menu" upload="false"/></Textures2D>
      <BigTextures><bigtexture id="big" path="a.tga" group="Menu" upload="false" chunkWidth="4" chunkHeight="4"/></BigTextures>
      <FrameAnimations><animation id="fa" path="" prefix="f" format="tga" keys="2" group="Menu" upload="false"/></FrameAnimations>
    </Resources>)");

    auto* a = manager.FindTexture("a");
    auto* b = manager.FindTexture("b");
    auto* s = manager.FindTexture2D("s");
    auto* big = manager.FindBigTexture("big");
    auto* fa = manager.FindFrameAnimation("fa");
    ASSERT_TRUE(a && b && s && big && fa);
    EXPECT_FALSE(a->uploaded);
    EXPECT_TRUE(b->uploaded);
    EXPECT_EQ(b->group, "Common");
    EXPECT_FALSE(s->uploaded);
    // Only the size is read for a 2D texture that is not uploaded.
    EXPECT_EQ(s->object->imageWidth, 6);
    EXPECT_EQ(s->object->textureWidth, 6) << "a texture of the picture's own size";
    // Not uploaded, so no chunks are cut yet.
    EXPECT_TRUE(big->object->chunks.empty());

    manager.UploadGroup("Menu");
    EXPECT_TRUE(a->uploaded && s->uploaded && big->uploaded && fa->uploaded);
    EXPECT_EQ(a->object->image.width, 8);
    EXPECT_EQ(big->object->chunks.size(), 4u);

    // A second upload of the group reads nothing again.
    WritePicture("a.tga", 16, 16);
    // Entries already uploaded are skipped, so the width stays 8 even though a.tga is now 16x16.
    manager.UploadGroup("Menu");
    EXPECT_EQ(a->object->image.width, 8);

    // The release is limited to the group, so b in "Common" stays uploaded and the big texture
    // loses its chunks.
    manager.ReleaseGroup("Menu");
    EXPECT_FALSE(a->uploaded || s->uploaded || big->uploaded || fa->uploaded);
    EXPECT_TRUE(b->uploaded);
    EXPECT_TRUE(big->object->chunks.empty());

    // Released entries are read again, which is why the 16x16 rewrite now shows.
    manager.UploadGroup("Menu");
    EXPECT_EQ(a->object->image.width, 16);
    EXPECT_EQ(big->object->chunks.size(), 16u);

    // A group no entry belongs to; the test only checks that both calls return without effect or
    // failure.
    manager.UploadGroup("Nothing");
    manager.ReleaseGroup("Nothing");
}

// keepLoaded is a field of the picture object itself, set here by hand on a Sprite and on a
// Texture. Both ReleaseGroup and ReleaseResource honour it.
TEST_F(ResourceManagerTest, PicturesFlaggedToStayLoadedSurviveGroupAndIdReleases)
{
    WritePicture("p.tga", 8, 8);
    Load(R"(<Resources>
      <Textures><texture id="tex" path="p.tga" group="Level"/></Textures>
      <Textures2D><texture2D id="kept" path="p.tga" group="Level"/><texture2D id="other" path="p.tga" group="Level"/>
      </Textures2D></Resources>)");
    // A "#" name returns the registered sprite, not a copy, so setting the flag through this
    // pointer reaches the entry's object.
    Sprite* kept = manager.GetTexture("#kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->keepLoaded);
    kept->keepLoaded = true;
    manager.FindTexture("tex")->object->keepLoaded = true;

    manager.ReleaseGroup("Level");
    EXPECT_TRUE(manager.FindTexture2D("kept")->uploaded);
    EXPECT_TRUE(manager.FindTexture("tex")->uploaded);
    EXPECT_FALSE(manager.FindTexture2D("other")->uploaded);
    manager.ReleaseResource("kept");
    manager.ReleaseResource("tex");
    EXPECT_TRUE(manager.FindTexture2D("kept")->uploaded);
    EXPECT_TRUE(manager.FindTexture("tex")->uploaded);
    // The picture was never released, so its pixels are still those of the first, 8x8 file.
    EXPECT_EQ(kept->image.width, 8);

    // Uploading the group again reads only what was released.
    WritePicture("p.tga", 16, 16);
    // Only "other" was released; its upload reads the 16x16 rewrite, while kept keeps its 8.
    manager.UploadGroup("Level");
    EXPECT_EQ(kept->image.width, 8);
    EXPECT_EQ(manager.FindTexture2D("other")->object->image.width, 16);

    // Without the flag the picture goes like any other.
    kept->keepLoaded = false;
    manager.ReleaseResource("kept");
    EXPECT_FALSE(manager.FindTexture2D("kept")->uploaded);
}

// One group at a time can be kept. KeepGroupLoaded replaces the previous choice, and the kept
// group's entries ignore group and id releases alike.
TEST_F(ResourceManagerTest, TheKeptGroupSurvivesReleasesUntilAnotherIsKept)
{
    WritePicture("p.tga", 8, 8);
    Load(R"(<Resources>
      <Textures2D><texture2D id="one" path="p.tga" group="Country1"/><texture2D id="two" path="p.tga" group="Country2"/>
      </Textures2D></Resources>)");
    manager.UploadGroup("Country1");
    manager.UploadGroup("Country2");
    manager.KeepGroupLoaded("Country1");
    EXPECT_EQ(manager.KeptGroup(), "Country1");
    manager.ReleaseGroup("Country1");
    // Even a release by id leaves an entry of the kept group uploaded.
    manager.ReleaseResource("one");
    manager.ReleaseGroup("Country2");
    EXPECT_TRUE(manager.FindTexture2D("one")->uploaded);
    EXPECT_FALSE(manager.FindTexture2D("two")->uploaded);

    // Another country kept: the first one's release takes it now.
    manager.KeepGroupLoaded("Country2");
    // Country1 is no longer kept, so its release now takes its entry.
    manager.ReleaseGroup("Country1");
    EXPECT_FALSE(manager.FindTexture2D("one")->uploaded);
    // An empty name leaves no group kept, as the final release of Country2 shows.
    manager.KeepGroupLoaded("");
    manager.UploadGroup("Country2");
    manager.ReleaseGroup("Country2");
    EXPECT_FALSE(manager.FindTexture2D("two")->uploaded);
}

// "#" looks only among 2D textures: "tex" is a plain texture, so "#tex" is null. A name without
// "#" loads a fresh Sprite that the caller owns, hence the unique_ptr; a 12x4 picture gets a
// texture of its own width, 12.
TEST_F(ResourceManagerTest, HashNamesFindOnlyRegistered2DTextures)
{
    WritePicture("t.tga", 4, 4);
    WritePicture("file.tga", 12, 4);
    Load(R"(<Resources><Textures><texture id="tex" path="t.tga" upload="false"/></Textures>
      <Textures2D><texture2D id="spr" path="t.tga"/></Textures2D></Resources>)");
    EXPECT_EQ(manager.GetTexture("#spr"), manager.FindTexture2D("spr")->object.get());
    EXPECT_EQ(manager.GetTexture("#tex"), nullptr);
    EXPECT_EQ(manager.GetTexture("#none"), nullptr);
    std::unique_ptr<Sprite> own(manager.GetTexture("file.tga"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->imageWidth, 12);
    EXPECT_EQ(own->textureWidth, 12);
    // A file that gives no picture still gives a sprite: an empty one.
    std::unique_ptr<Sprite> missing(manager.GetTexture("missing.tga"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->imageWidth, 0);
    EXPECT_EQ(missing->textureWidth, 0);
    // An empty sprite holds no device texture, so a failed load never leaves a dangling handle.
    EXPECT_EQ(missing->deviceTexture, 0u);
    EXPECT_NE(logFile.Text().find("missing.tga"), std::string::npos);
}

// Every kind of entry is covered, including m, whose failure happens only at the group upload on
// the next lines rather than at registration.
TEST_F(ResourceManagerTest, APictureTheFileNamesThatGivesNothingIsLoggedOnceWithItsName)
{
    Load(R"(<Resources>
      <Textures><texture id="t" path="gone_t.tga"/></Textures>
      <Textures2D><texture2D id="s" path="gone_s.png"/><texture2D id="m" path="gone_m.tga" group="Menu" upload="false"/>
      </Textures2D>
      <BigTextures><bigtexture id="b" path="gone_b.jpg"/></BigTextures>
      <Animations><animation id="a" texture="gone_a.png"><frames width="16" height="16" count="2" last="1"/></animation>
      </Animations>
    </Resources>)");
    manager.UploadGroup("Menu");
    const std::string log = logFile.Text();
    for (const char* name : {"gone_t.tga", "gone_s.png", "gone_m.tga", "gone_b.jpg", "gone_a.png"}) {
        const std::string line = std::string("Can't load texture ") + name;
        // The line is searched again from just past its first match, so any second occurrence of
        // the same name fails the test.
        const std::size_t first = log.find(line);
        EXPECT_NE(first, std::string::npos) << name;
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << name << " is logged more than once";
    }
}

// Upload and release by id act on every kind that has the id, here a texture and a 2D texture both
// named x. An unknown id is simply ignored.
TEST_F(ResourceManagerTest, AnIdInSeveralKindsIsUploadedAndReleasedInAll)
{
    WritePicture("x.tga", 4, 4);
    Load(R"(<Resources><Textures><texture id="x" path="x.tga" upload="false"/></Textures>
      <Textures2D><texture2D id="x" path="x.tga" upload="false"/></Textures2D></Resources>)");
    manager.UploadResource("x");
    EXPECT_TRUE(manager.FindTexture("x")->uploaded);
    EXPECT_TRUE(manager.FindTexture2D("x")->uploaded);
    manager.ReleaseResource("x");
    EXPECT_FALSE(manager.FindTexture("x")->uploaded);
    EXPECT_FALSE(manager.FindTexture2D("x")->uploaded);
    manager.UploadResource("unknown");
    manager.ReleaseResource("unknown");
}

// The second element still counts: its default upload uploads the entry already registered under
// "dup", so first.tga is read (width 4) although the first element said upload="false".
TEST_F(ResourceManagerTest, ARepeatedIdKeepsTheFirstEntry)
{
    WritePicture("first.tga", 4, 4);
    WritePicture("second.tga", 8, 8);
    Load(R"(<Resources><Textures>
      <texture id="dup" path="first.tga" upload="false" group="One"/>
      <texture id="dup" path="second.tga" group="Two"/></Textures></Resources>)");
    // Only one entry is kept for the repeated id.
    ASSERT_EQ(manager.textures.size(), 1u);
    const auto* entry = manager.FindTexture("dup");
    EXPECT_EQ(entry->path, "first.tga");
    EXPECT_EQ(entry->group, "One");
    // The later element's upload step finds the first entry.
    EXPECT_TRUE(entry->uploaded);
    EXPECT_EQ(entry->object->image.width, 4);
    EXPECT_NE(logFile.Text().find("declared twice"), std::string::npos);
}

// "#sheet" shares the registered sprite, while a file name loads a sprite of the animation's own.
// An unknown "#" name gives no animation at all, only a log line.
TEST_F(ResourceManagerTest, AnimationsTakeTheirSheetByHashOrFile)
{
    WritePicture("sheet.tga", 64, 32);
    Load(R"(<Resources><Textures2D><texture2D id="sheet" path="sheet.tga"/></Textures2D>
      <Animations>
        <animation id="shared" texture="#sheet"><frames width="16" height="16" count="8" last="7"/>
          <playback loop="1" fps="10"/></animation>
        <animation id="own" texture="sheet.tga"><frames width="16" height="16" count="8" first="2" last="5"/>
          <playback forward="false"/></animation>
        <animation id="lost" texture="#missing"><frames width="16" height="16" count="2"/></animation>
      </Animations></Resources>)");
    const auto* shared = manager.FindAnimation("shared");
    const auto* own = manager.FindAnimation("own");
    ASSERT_TRUE(shared && own);
    EXPECT_EQ(manager.FindAnimation("lost"), nullptr);
    EXPECT_NE(logFile.Text().find("#missing"), std::string::npos);

    EXPECT_EQ(shared->object->sprite, manager.FindTexture2D("sheet")->object.get());
    // A shared sheet has no file of its own, so the path is "None".
    EXPECT_EQ(shared->path, "None");
    EXPECT_EQ(shared->group, "Common");
    EXPECT_FALSE(shared->uploaded);
    EXPECT_EQ(shared->object->mode, 4);
    EXPECT_EQ(shared->object->current, 0);
    // The frame's share of the sheet: 16/64 = 0.25 across and 16/32 = 0.5 down.
    EXPECT_FLOAT_EQ(shared->object->frameU, 0.25f);
    EXPECT_FLOAT_EQ(shared->object->frameV, 0.5f);

    EXPECT_NE(own->object->sprite, shared->object->sprite);
    // forward="false" gives a step of -1.
    EXPECT_EQ(own->object->step, -1);
    EXPECT_EQ(own->object->current, 5); // backwards: starts on the last frame

    // Group operations leave animations alone.
    manager.ReleaseGroup("Common");
    // Animations belong to no group operation, so even releasing their own group "Common" leaves
    // them as they are.
    EXPECT_FALSE(shared->uploaded);
}

// Each reading of the clock adds 1000 ticks, so any span the manager pauses across two readings is
// at least 1000 and shows up in pausedTicks.
TEST_F(ResourceManagerTest, GroupOperationsPauseTheFrameTimer)
{
    std::int64_t ticks = 0;
    Application app(false, std::make_unique<testing_support::NullFrameServices>(), Timer([&ticks] { return ticks += 1000; }, 1000000));
    WritePicture("a.tga", 4, 4);
    Load(R"(<Resources><Textures><texture id="a" path="a.tga" upload="false"/></Textures></Resources>)");
    // Reset before each operation, so each EXPECT_GT shows that this operation paused the timer
    // and no earlier one did.
    app.timer.pausedTicks = 0;
    manager.UploadGroup("Common");
    EXPECT_GT(app.timer.pausedTicks, 0);
    app.timer.pausedTicks = 0;
    manager.ReleaseResource("a");
    EXPECT_GT(app.timer.pausedTicks, 0);
}

// With uploads deferred, what the file uploads at once counts as uploaded
// with its sizes from the header, and is read at its first use or between
// frames; what is not uploaded, a big texture and a picture that does not
// load are as without.
TEST_F(ResourceManagerTest, DeferredUploadsKeepTheSizesAndReadThePicturesAtFirstUse)
{
    WritePicture("t.tga", 3, 5);
    WritePicture("s.tga", 6, 7);
    WritePicture("later.tga", 2, 2);
    WritePicture("sheet.tga", 20, 10);
    WritePicture("big.tga", 9, 4);
    // Set before Load, because the decision to defer is made at registration.
    manager.deferUploads = true;
    Load(R"(<Resources>
      <Textures><texture id="t" path="t.tga"/><texture id="gone" path="gone.tga"/></Textures>
      <Textures2D><texture2D id="s" path="s.tga"/><texture2D id="later" path="later.tga" group="Menu" upload="false"/>
      </Textures2D>
      <BigTextures><bigtexture id="big" path="big.tga" chunkWidth="4" chunkHeight="4"/></BigTextures>
      <Animations><animation id="own" texture="sheet.tga"><frames width="10" height="10" count="2"/></animation>
      </Animations>
    </Resources>)");

    // The entries own these objects, and the references stay valid while later calls change the
    // entries' state.
    Texture& t = *manager.FindTexture("t")->object;
    Sprite& s = *manager.FindTexture2D("s")->object;
    SpriteAnimation& own = *manager.FindAnimation("own")->object;
    EXPECT_TRUE(manager.FindTexture("t")->uploaded && manager.FindTexture2D("s")->uploaded);
    EXPECT_TRUE(t.HasDeferredUpload() && s.HasDeferredUpload() && own.sprite->HasDeferredUpload());
    EXPECT_EQ(t.image.width, 3);
    EXPECT_EQ(t.image.height, 5);
    EXPECT_EQ(s.imageWidth, 6);
    EXPECT_EQ(s.textureHeight, 7);
    // Frame sizes come from the header alone: 10/20 = 0.5 and 10/10 = 1.0 for the 20x10 sheet.
    EXPECT_FLOAT_EQ(own.frameU, 0.5f);
    EXPECT_FLOAT_EQ(own.frameV, 1.0f);
    // Not uploaded by the file, uploaded at once, and failed at once.
    EXPECT_FALSE(manager.FindTexture2D("later")->uploaded || manager.FindTexture2D("later")->object->HasDeferredUpload());
    // A big texture is cut at once even when uploads are deferred: 9x4 in 4x4 chunks gives 3
    // across by 1 down.
    EXPECT_EQ(manager.FindBigTexture("big")->object->chunks.size(), 3u);
    EXPECT_FALSE(manager.FindTexture("gone")->object->HasDeferredUpload());
    EXPECT_NE(logFile.Text().find("Can't load texture gone.tga"), std::string::npos);

    // The file is read at the first use, not at the registration.
    WritePicture("t.tga", 4, 4);
    // Reading happens here, so the 4x4 rewrite wins over the 3x5 header size seen at registration.
    t.FinishDeferredUpload();
    EXPECT_FALSE(t.HasDeferredUpload());
    EXPECT_EQ(t.image.width, 4);
    // A release before the first use ends the wait; a group upload reads it.
    manager.ReleaseResource("s");
    EXPECT_FALSE(s.HasDeferredUpload() || manager.FindTexture2D("s")->uploaded);
    // own's sheet still waits, so work is left.
    EXPECT_TRUE(manager.HasDeferredUploads());
    // Between frames, at least one picture a call until none is left.
    int calls = 0;
    // Counts the calls that report a picture uploaded; one sheet is left, so at most one call
    // does.
    while (manager.UploadSomeDeferred(0.0))
        ++calls;
    EXPECT_LE(calls, 1);
    EXPECT_FALSE(own.sprite->HasDeferredUpload());
    EXPECT_FALSE(manager.HasDeferredUploads());
    EXPECT_FALSE(manager.UploadSomeDeferred(0.0));
    // s was released, so the group upload reads it now, directly and not through a deferred wait.
    manager.UploadGroup("Common");
    EXPECT_TRUE(manager.FindTexture2D("s")->uploaded);
    EXPECT_FALSE(s.HasDeferredUpload());
}

// Registration clears too: after the call, "#" lookups find nothing.
TEST_F(ResourceManagerTest, DestroyTexturesForgetsEveryPicture)
{
    WritePicture("a.tga", 4, 4);
    Load(R"(<Resources><Textures><texture id="a" path="a.tga"/></Textures>
      <Textures2D><texture2D id="s" path="a.tga"/></Textures2D>
      <Animations><animation id="an" texture="#s"><frames width="2" height="2" count="2"/></animation></Animations>
    </Resources>)");
    manager.DestroyTextures();
    EXPECT_TRUE(manager.textures.empty());
    EXPECT_TRUE(manager.textures2D.empty());
    EXPECT_TRUE(manager.animations.empty());
    EXPECT_EQ(manager.GetTexture("#s"), nullptr);
}

} // namespace

// PNG pictures of every kind that registration loads at once (decoded ahead
// on worker threads), one file named twice and one that fails: each object
// gets its own picture, and the failure its one line.
TEST_F(ResourceManagerTest, PngPicturesLoadedAtRegistrationComeOutAsNamed)
{
    // Writes a real PNG of the given size, with a gradient for its rows.
    const auto writePng = [this](const std::string& name, int width, int height) {
        fixtures::PngSpec layout;
        layout.width = width;
        layout.height = height;
        layout.rows = fixtures::GradientRgb(width, height);
        std::ofstream(dir.File(name), std::ios::binary) << fixtures::MakePng(layout);
    };
    writePng("t.png", 3, 5);
    writePng("s.png", 6, 7);
    writePng("big.png", 9, 4);
    writePng("sheet.png", 20, 10);
    writePng("f00.png", 5, 3);
    writePng("f01.png", 7, 2);
    // Has a .png name but is not a PNG, so decoding it fails.
    WriteTextFile(dir.File("bad.png"), "not a picture");
    Load(R"(<Resources>
      <Textures><texture id="t" path="t.png"/><texture id="again" path="s.png"/><texture id="bad" path="bad.png"/>
      </Textures>
      <Textures2D><texture2D id="s" path="s.png"/></Textures2D>
      <BigTextures><bigtexture id="big" path="big.png" chunkWidth="4" chunkHeight="4"/></BigTextures>
      <Animations><animation id="own" texture="sheet.png"><frames width="10" height="10" count="2"/></animation>
      </Animations>
      <FrameAnimations><animation id="fa" path="" prefix="f" format="png" keys="2"/></FrameAnimations>
    </Resources>)");

    EXPECT_EQ(manager.FindTexture("t")->object->image.width, 3);
    // Two entries name s.png, a plain texture and a 2D one, and each gets the file's 6-pixel
    // width.
    EXPECT_EQ(manager.FindTexture("again")->object->image.width, 6);
    EXPECT_EQ(manager.FindTexture2D("s")->object->imageWidth, 6);
    EXPECT_EQ(manager.FindTexture2D("s")->object->imageHeight, 7);
    // 9x4 in 4x4 chunks: 3 across by 1 down.
    EXPECT_EQ(manager.FindBigTexture("big")->object->chunks.size(), 3u);
    EXPECT_EQ(manager.FindAnimation("own")->object->sprite->imageWidth, 20);
    const auto& frames = manager.FindFrameAnimation("fa")->object->frames;
    ASSERT_EQ(frames.size(), 2u);
    // Frames are named from the prefix and key, f00 and f01, and come out in that order with each
    // file's own width.
    EXPECT_EQ(frames[0]->imageWidth, 5);
    EXPECT_EQ(frames[1]->imageWidth, 7);
    // The failed picture leaves an empty image behind, not a missing object.
    EXPECT_TRUE(manager.FindTexture("bad")->object->image.IsEmpty());
    const std::string log = logFile.Text();
    const std::string line = "Can't load texture bad.png. Error while opening file.";
    const auto first = log.find(line);
    EXPECT_NE(first, std::string::npos) << log;
    // Searches for any load failure at all after the first, so this one file is logged once and
    // nothing else fails.
    EXPECT_EQ(log.find("Can't load texture", first + 1), std::string::npos) << log;
}
