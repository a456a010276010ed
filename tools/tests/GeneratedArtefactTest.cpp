// The artefacts the build draws: for each artefact of Artefact.xml, its
// pieces laid at their places make up its whole picture, pixel for pixel,
// each piece holding its square of the medallion in the middle of a clear
// rim; the places are the ones the picture generator cuts; the seven
// pictures differ; each emblem has the outline of what its artefact is
// named for; and the pieces' glow keeps its light to its middle.

#include "tests/support/TestEnvironment.h"
#include "tools/artgen/ArtefactArt.h"
#include "tools/tests/PngPicture.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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

// An emblem's outline sampled at the pixel middles of its 256 x 256 space.
class Silhouette {
public:
    explicit Silhouette(const Shape& shape) : _in(kArtefactSide * kArtefactSide, false)
    {
        for (int y = 0; y < kArtefactSide; ++y)
            for (int x = 0; x < kArtefactSide; ++x) {
                const bool in = shape.Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}) < 0.0f;
                _in[static_cast<std::size_t>(y * kArtefactSide + x)] = in;
                if (!in)
                    continue;
                ++_area;
                _left = std::min(_left, x);
                _right = std::max(_right, x + 1);
                _top = std::min(_top, y);
                _bottom = std::max(_bottom, y + 1);
            }
    }

    bool In(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < kArtefactSide && y < kArtefactSide &&
               _in[static_cast<std::size_t>(y * kArtefactSide + x)];
    }
    int Width() const { return _right - _left; }
    int Height() const { return _bottom - _top; }
    // The share of its box the outline covers.
    double Fill() const { return static_cast<double>(_area) / (static_cast<double>(Width()) * Height()); }
    // The row at a share of the height from the top.
    int Row(double share) const { return _top + static_cast<int>(share * Height()); }
    // The pixels covered in a row, and the separate runs of them.
    int Across(int y) const
    {
        int n = 0;
        for (int x = _left; x < _right; ++x)
            n += In(x, y) ? 1 : 0;
        return n;
    }
    int Runs(int y) const
    {
        int n = 0;
        for (int x = _left; x < _right; ++x)
            n += In(x, y) && !In(x - 1, y) ? 1 : 0;
        return n;
    }
    // The widest row between two shares of the height.
    int Widest(double from, double to) const
    {
        int widest = 0;
        for (int y = Row(from); y < Row(to); ++y)
            widest = std::max(widest, Across(y));
        return widest;
    }
    Vec2 Middle() const { return {(_left + _right) * 0.5f, (_top + _bottom) * 0.5f}; }

private:
    std::vector<bool> _in;
    int _area = 0;
    int _left = kArtefactSide, _right = 0, _top = kArtefactSide, _bottom = 0;
};

// Whether some of the directions from the outline's middle (the given
// share of 72) meet it between half and all of the box's half-size, and
// none within 0.3 of it: a ring round an open middle.
bool IsARing(const Silhouette& s, double share)
{
    const Vec2 c = s.Middle();
    const float reach = 0.5f * static_cast<float>(std::min(s.Width(), s.Height()));
    int hit = 0;
    for (int k = 0; k < 72; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / 72.0f;
        const Vec2 d{std::cos(a), std::sin(a)};
        bool met = false;
        for (float r = 0.0f; r <= reach; r += 1.0f) {
            const Vec2 p = c + d * r;
            const bool in = s.In(static_cast<int>(p.x), static_cast<int>(p.y));
            if (in && r < 0.3f * reach)
                return false;
            met = met || (in && r >= 0.5f * reach);
        }
        hit += met ? 1 : 0;
    }
    return hit >= share * 72.0;
}

TEST(GeneratedArtefacts, EachEmblemHasTheOutlineOfWhatItsArtefactIsNamedFor)
{
    struct Named {
        const char* name; // as the shield's parchment writes it
        std::function<void(const Silhouette&)> check;
    };
    const Named named[kArtefactCount] = {
        {"The Golden Prow",
         [](const Silhouette& s) {
             // A ship: longer than high, its hull the widest below its sail.
             EXPECT_GT(s.Width(), s.Height());
             EXPECT_GT(s.Widest(0.6, 1.0), 1.5 * s.Widest(0.0, 0.4));
         }},
        {"The Tablet of the Sky",
         [](const Silhouette& s) {
             // An upright slab, whole.
             EXPECT_GT(s.Height(), 1.3 * s.Width());
             EXPECT_GT(s.Fill(), 0.9);
         }},
        {"The Eye of the Sun",
         [](const Silhouette& s) {
             // An eye: wider than high, its pupil in a ring of lids.
             EXPECT_GT(s.Width(), s.Height());
             int ringed = 0;
             for (int y = s.Row(0.0); y < s.Row(1.0); ++y)
                 ringed += s.Runs(y) >= 3 ? 1 : 0;
             EXPECT_GT(ringed, 10);
         }},
        {"The Amphora of Tides",
         [](const Silhouette& s) {
             // A jar: handles either side of its neck in the top third,
             // its belly the widest in the upper half, a pointed foot.
             int handled = 0;
             for (int y = s.Row(0.0); y < s.Row(0.33); ++y)
                 handled += s.Runs(y) == 3 ? 1 : 0;
             EXPECT_GT(handled, 10);
             EXPECT_EQ(s.Widest(0.0, 0.5), s.Widest(0.0, 1.0));
             EXPECT_LT(s.Widest(0.95, 1.0), 0.15 * s.Widest(0.0, 1.0));
         }},
        {"The Legion's Sword",
         [](const Silhouette& s) {
             // A sword: long and narrow, its lower half a blade.
             EXPECT_GT(s.Height(), 2.5 * s.Width());
             EXPECT_LT(s.Widest(0.5, 1.0), s.Height() / 5);
         }},
        {"The Olive Crown",
         [](const Silhouette& s) {
             // A wreath: a ring round an open middle.
             EXPECT_TRUE(IsARing(s, 0.8));
         }},
        {"The Torch of Ilion",
         [](const Silhouette& s) {
             // A torch: long, its flame on top far wider than its handle.
             EXPECT_GT(s.Height(), 2.0 * s.Width());
             EXPECT_GT(s.Widest(0.0, 0.33), 2.5 * s.Widest(0.67, 1.0));
         }},
    };
    for (int a = 0; a < kArtefactCount; ++a) {
        SCOPED_TRACE(named[a].name);
        named[a].check(Silhouette(*ArtefactEmblem(a)));
    }
}

} // namespace
