// The scenes' artefacts and country names as the game hands them over: the
// artefact catalogue's pieces by index and the seven countries' names.

#include "game/screens/SceneArtefactCatalogue.h"

#include "game/state/ArtefactCatalogue.h"

#include <gtest/gtest.h>

namespace {

// Each test starts and ends with an empty global artefact list. The destructor also unsets the
// SceneArtefacts source, which InstallSceneArtefactCatalogue may have pointed at a catalogue.
class SceneArtefactCatalogueTest : public ::testing::Test {
protected:
    SceneArtefactCatalogueTest() { g_artefacts.Clear(); }
    ~SceneArtefactCatalogueTest() override
    {
        g_artefacts.Clear();
        SceneArtefacts::SetSource(nullptr);
    }

    SceneArtefactCatalogue catalogue;
};

} // namespace

TEST_F(SceneArtefactCatalogueTest, PiecesComeFromTheArtefactOfThatIndex)
{
    // Artefact 0 stays empty and artefact 1 gets two elements; the catalogue reads g_artefacts by
    // index.
    g_artefacts.Add();
    Artefact& second = g_artefacts.Add();
    for (int i = 0; i < 2; ++i) {
        ArtefactElement& element = second.elements.emplace_back();
        element.x = 10 * i;
        element.y = 20 + i;
        element.width = 68;
        element.height = 36 + i;
    }
    EXPECT_TRUE(catalogue.Pieces(0).empty());
    const std::vector<SceneArtefactPiece> pieces = catalogue.Pieces(1);
    ASSERT_EQ(pieces.size(), 2u);
    // The second piece copies element 1: x 10, y 21, width 68, height 37.
    EXPECT_EQ(pieces[1].x, 10);
    EXPECT_EQ(pieces[1].y, 21);
    EXPECT_EQ(pieces[1].width, 68);
    EXPECT_EQ(pieces[1].height, 37);
    // Countries the catalogue lacks have no pieces, and nothing to bind.
    for (int country : {-1, 2, 6}) {
        EXPECT_TRUE(catalogue.Pieces(country).empty()) << country;
        EXPECT_FALSE(catalogue.BindPiece(country, 0)) << country;
        catalogue.UploadPieces(country);
        catalogue.ReleasePieces(country);
    }
    // Piece index 2 is past artefact 1's two pieces, and -1 is below them.
    EXPECT_FALSE(catalogue.BindPiece(1, 2));
    EXPECT_FALSE(catalogue.BindPiece(1, -1));
}

TEST_F(SceneArtefactCatalogueTest, CountriesAreNamedInStageOrder)
{
    const char* names[] = {"Phoenicia", "Babylon", "Egypt", "Carthage", "Rome", "Greece", "Troy"};
    // The countries 0 to 6 have seven names; any index outside that range gives "".
    for (int country = 0; country < 7; ++country)
        EXPECT_EQ(catalogue.CountryName(country), names[country]);
    EXPECT_EQ(catalogue.CountryName(-1), "");
    EXPECT_EQ(catalogue.CountryName(7), "");
}

TEST_F(SceneArtefactCatalogueTest, InstalledItAnswersTheScenes)
{
    // Before installation SceneArtefacts answers with "".
    EXPECT_EQ(SceneArtefacts::CountryName(2), "");
    InstallSceneArtefactCatalogue();
    EXPECT_EQ(SceneArtefacts::CountryName(2), "Egypt");
    // An artefact added after installation is still seen, because the pieces are read from
    // g_artefacts when they are asked for.
    g_artefacts.Add().elements.emplace_back();
    EXPECT_EQ(SceneArtefacts::Pieces(0).size(), 1u);
}
