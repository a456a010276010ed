// The artefacts the build draws: for each artefact of Artefact.xml, its
// pieces laid at their places make up its whole picture, pixel for pixel,
// each piece holding its square of the medallion in the middle of a clear
// rim; the places are the ones the picture generator cuts; the seven
// pictures differ; and the pieces' glow keeps its light to its middle.

#include "tests/support/TestEnvironment.h"
#include "tools/artgen/ArtefactArt.h"
#include "tools/tests/PngPicture.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::string DataDir()
{
    const char* dir = std::getenv("VELMORA_GAME_DIR");
    return std::string(dir ? dir : "") + "/data/";
}

std::string PicturePath(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return DataDir() + path;
}

bool Clear(const unsigned char* pixel)
{
    return pixel[3] == 0;
}

TEST(GeneratedArtefacts, PiecesAtTheirPlacesMakeUpTheWholePicture)
{
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile((DataDir() + "Artefact.xml").c_str()));
    int artefacts = 0;
    std::vector<std::vector<unsigned char>> pictures;
    for (const TiXmlElement* a = document.RootElement()->FirstChildElement("Artefact"); a;
         a = a->NextSiblingElement("Artefact"), ++artefacts) {
        const std::string path = a->Attribute("path") ? a->Attribute("path") : "";
        PngPicture full;
        ASSERT_TRUE(ReadPng(PicturePath(path + "full.png"), full)) << path;
        ASSERT_EQ(full.width, kArtefactSide);
        ASSERT_EQ(full.height, kArtefactSide);
        pictures.push_back(full.rgba);
        std::vector<int> covered(kArtefactSide * kArtefactSide, 0);
        int n = 1;
        for (const TiXmlElement* e = a->FirstChildElement("element"); e; e = e->NextSiblingElement("element"), ++n) {
            int x = 0, y = 0, width = 0, height = 0;
            e->QueryIntAttribute("x", &x);
            e->QueryIntAttribute("y", &y);
            e->QueryIntAttribute("width", &width);
            e->QueryIntAttribute("height", &height);
            ASSERT_EQ(width, kPieceSide);
            ASSERT_EQ(height, kPieceSide);
            const PiecePlace cut = ArtefactPiecePlace(artefacts, n - 1);
            EXPECT_EQ(x, cut.x) << path << n << ": the generator cuts the piece elsewhere";
            EXPECT_EQ(y, cut.y) << path << n << ": the generator cuts the piece elsewhere";
            ASSERT_TRUE(x >= 0 && y >= 0 && x + kPieceSide <= kArtefactSide && y + kPieceSide <= kArtefactSide)
                << path << n;
            PngPicture piece;
            ASSERT_TRUE(ReadPng(PicturePath(path + std::to_string(n) + ".png"), piece)) << path << n;
            ASSERT_EQ(piece.width, kPieceSide);
            ASSERT_EQ(piece.height, kPieceSide);
            // A place's y counts up from the picture's bottom edge, as the
            // screen draws it; the files' rows run down from the top.
            const int top = kArtefactSide - kPieceSide - y;
            for (int py = 0; py < kPieceSide; ++py)
                for (int px = 0; px < kPieceSide; ++px) {
                    const bool own = px >= kPieceRim && px < kPieceRim + kPieceCut && py >= kPieceRim &&
                                     py < kPieceRim + kPieceCut;
                    if (!own) {
                        ASSERT_TRUE(Clear(piece.At(px, py))) << path << n << " rim at " << px << "," << py;
                        continue;
                    }
                    ASSERT_TRUE(std::equal(piece.At(px, py), piece.At(px, py) + 4, full.At(x + px, top + py)))
                        << path << n << " at " << px << "," << py;
                    ++covered[static_cast<std::size_t>((top + py) * kArtefactSide + x + px)];
                }
        }
        EXPECT_EQ(n - 1, kArtefactPieces) << path;
        int opaqueOutside = 0;
        for (int py = 0; py < kArtefactSide; ++py)
            for (int px = 0; px < kArtefactSide; ++px) {
                const int c = covered[static_cast<std::size_t>(py * kArtefactSide + px)];
                EXPECT_LE(c, 1) << path << ": two pieces hold " << px << "," << py;
                if (c == 0 && !Clear(full.At(px, py)))
                    ++opaqueOutside;
            }
        EXPECT_EQ(opaqueOutside, 0) << path << ": the pieces hold all of the medallion";
    }
    EXPECT_EQ(artefacts, kArtefactCount);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " and " << j;
}

TEST(GeneratedArtefacts, EachMedallionDrawnAtItsAnchorStandsOnThePanelsSeat)
{
    for (int a = 0; a < kArtefactCount; ++a) {
        const Vec2 centre = ArtefactCentre(a);
        const Vec2 anchor = kArtefactAnchors[a];
        // The picture's corner at the anchor puts the centre here on the
        // screen (y downward).
        EXPECT_FLOAT_EQ(anchor.x + centre.x, kArtefactSeat.x) << a;
        EXPECT_FLOAT_EQ(600.0f - anchor.y - static_cast<float>(kArtefactSide) + centre.y, kArtefactSeat.y) << a;
    }
}

} // namespace
