#include "tools/artgen/ArtefactArt.h"

#include "tools/artgen/Palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const Vec2 kCentre{128.0f, 128.0f};

// Each country's metal and enamel.
struct ArtefactLook {
    Colour metal;
    Colour enamel;
};

const ArtefactLook kLooks[kArtefactCount] = {
    {palette::kBronzeLight, Rgb(0x7A2A6A)}, // Phoenician purple
    {palette::kGold, palette::kLapis},
    {palette::kGold, Rgb(0x2E8A7A)},
    {palette::kBronze, Rgb(0x8A3A1C)},
    {palette::kGoldLight, Rgb(0x8A1A1A)},
    {palette::kMarble, Rgb(0x2A5A9A)},
    {palette::kBronzeLight, palette::kCypress},
};

// The emblems, drawn in a 256 x 256 space with y downward, inside the
// enamel field (radius 100 about the middle): each the object its artefact
// is named for, raised in the country's metal, with lines cut into it.
struct Emblem {
    ShapePtr body;
    ShapePtr engraving; // cut into the body; null for none
};

ShapePtr Mirrored(const std::vector<Vec2>& rightSide)
{
    // The right-hand outline from top to foot, closed by its mirror image
    // about x = 128.
    std::vector<Vec2> points = rightSide;
    for (auto it = rightSide.rbegin(); it != rightSide.rend(); ++it)
        points.push_back({256.0f - it->x, it->y});
    return Polygon(points);
}

// The Golden Prow: a ship under sail, its prow raised high and curled.
Emblem Prow()
{
    ShapePtr hull = Polygon({{58, 128}, {74, 146}, {176, 146}, {184, 130}, {188, 112}, {190, 98}, {200, 96},
                             {200, 114}, {194, 140}, {182, 164}, {168, 180}, {90, 180}, {72, 164}});
    ShapePtr curl = Subtract(Circle({197, 92}, 8), Circle({199, 90}, 3.5f));
    ShapePtr mast = RoundedRect({124, 58, 131, 148}, 2);
    ShapePtr sail = Polygon({{92, 68}, {162, 68}, {158, 104}, {154, 132}, {100, 132}, {96, 104}});
    ShapePtr body = Unite(Unite(hull, curl), Unite(mast, sail));
    ShapePtr engraving = Polyline({{80, 156}, {180, 156}}, 2.5f);
    for (float x : {108.0f, 127.5f, 147.0f})
        engraving = Unite(engraving, Polyline({{x, 74}, {x, 126}}, 2.0f));
    for (float x : {92.0f, 112.0f, 132.0f, 152.0f, 172.0f})
        engraving = Unite(engraving, Circle({x, 167}, 4.0f));
    return {body, engraving};
}

// The Tablet of the Sky: a clay tablet with the star, the moon and the
// paths of the stars cut into it above two lines of wedges.
Emblem SkyTablet()
{
    const Box slab{82, 56, 174, 202};
    ShapePtr body = Roughen(RoundedRect(slab, 10), 31, 16.0f, 1.2f);
    ShapePtr engraving = Subtract(RoundedRect(slab.Grown(-7), 6), RoundedRect(slab.Grown(-9.5f), 4));
    engraving = Unite(engraving, Star({114, 100}, 8, 20, 7));
    engraving = Unite(engraving, Subtract(Circle({150, 80}, 11), Circle({156, 75}, 10)));
    const std::vector<Vec2> path = {{98, 150}, {114, 136}, {134, 146}, {156, 128}};
    engraving = Unite(engraving, Polyline(path, 2.0f));
    for (const Vec2& star : path)
        engraving = Unite(engraving, Circle(star, 4.0f));
    for (float y : {168.0f, 184.0f})
        for (float x = 98.0f; x < 150.0f; x += 14.0f) {
            engraving = Unite(engraving, Polygon({{x, y - 4.5f}, {x + 6, y}, {x, y + 4.5f}}));
            engraving = Unite(engraving, Polyline({{x + 4, y}, {x + 11, y}}, 1.8f));
        }
    return {body, engraving};
}

// The Eye of the Sun: the painted eye under its brow, the mark falling
// from it.
Emblem SunEye()
{
    ShapePtr lid = Subtract(Ellipse({128, 124}, 64, 30), Ellipse({128, 124}, 52, 20));
    ShapePtr iris = Circle({128, 124}, 17);
    ShapePtr brow = Polyline({{64, 92}, {96, 80}, {160, 80}, {194, 90}}, 9);
    ShapePtr tear = Polyline({{112, 150}, {104, 182}, {86, 190}}, 8);
    ShapePtr body = Unite(Unite(lid, iris), Unite(brow, tear));
    return {body, Circle({128, 124}, 7)};
}

// The Amphora of Tides: a two-handled jar on a pointed foot, waves round
// its belly.
Emblem Amphora()
{
    ShapePtr jar = Mirrored({{150, 54}, {150, 64}, {139, 67}, {139, 94}, {152, 102}, {166, 112}, {172, 128},
                             {168, 148}, {156, 170}, {141, 188}, {135, 198}, {130, 208}});
    ShapePtr handles = Unite(Arc({148, 84}, 15, 6, -kPi * 0.5f, kPi * 0.5f), Arc({108, 84}, 15, 6, kPi * 0.5f, kPi * 1.5f));
    handles = Unite(handles, Polyline({{108, 69}, {148, 69}}, 6));
    ShapePtr body = Unite(jar, handles);
    ShapePtr engraving = Polyline({{108, 107}, {148, 107}}, 2.0f);
    for (float y : {130.0f, 146.0f}) {
        std::vector<Vec2> wave;
        for (float x = 80.0f; x <= 176.0f; x += 4.0f)
            wave.push_back({x, y + 4.0f * std::sin((x - 80.0f) * kPi / 16.0f)});
        engraving = Unite(engraving, Polyline(wave, 2.5f));
    }
    return {body, Intersect(engraving, Inflate(jar, -5.0f))};
}

// The Legion's Sword: a short sword, point down, its blade broadening a
// little before the point.
Emblem Sword()
{
    ShapePtr pommel = Ellipse({128, 58}, 16, 11);
    ShapePtr grip = RoundedRect({120, 66, 136, 98}, 4);
    ShapePtr guard = RoundedRect({100, 96, 156, 110}, 5);
    ShapePtr blade = Polygon({{116, 108}, {140, 108}, {142, 170}, {128, 208}, {114, 170}});
    ShapePtr body = Unite(Unite(pommel, grip), Unite(guard, blade));
    ShapePtr engraving = Polyline({{128, 116}, {128, 176}}, 3.0f);
    for (float y : {75.0f, 82.0f, 89.0f})
        engraving = Unite(engraving, Polyline({{122, y}, {134, y}}, 1.8f));
    engraving = Unite(engraving, Circle({128, 103}, 3.0f));
    return {body, engraving};
}

// The Olive Crown: two olive branches bent into a wreath, open at the
// top and tied at the foot.
Emblem OliveCrown()
{
    const Vec2 c{128, 130};
    constexpr float r = 58.0f;
    const auto at = [c](float angle, float radius) { return c + Vec2{std::cos(angle), std::sin(angle)} * radius; };
    const auto leaf = [](Vec2 foot, float angle) {
        const Vec2 along{std::cos(angle), std::sin(angle)};
        return Ellipse(foot + along * 9.0f, 10.0f, 4.2f, angle);
    };
    ShapePtr body = Unite(Arc(c, r, 4, kPi * 0.55f, kPi * 1.42f), Arc(c, r, 4, -kPi * 0.42f, kPi * 0.45f));
    // Each branch grows from the knot at the foot up toward the top.
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f; // the left branch's angles grow as it climbs
        const float start = side == 0 ? kPi * 0.6f : kPi * 0.4f;
        for (int k = 0; k < 7; ++k) {
            const float a = start + sign * kPi * 0.125f * static_cast<float>(k);
            const Vec2 foot = at(a, r);
            const float ahead = a + sign * kPi * 0.5f; // along the branch, toward its tip
            body = Unite(body, leaf(foot, ahead - sign * 0.6f));
            body = Unite(body, leaf(foot, ahead + sign * 0.6f));
        }
        const float tip = start + sign * kPi * 0.82f;
        body = Unite(body, leaf(at(tip, r), tip + sign * kPi * 0.5f));
        body = Unite(body, Circle(at(start + sign * kPi * 0.31f, r - 12.0f), 4.0f));
        body = Unite(body, Circle(at(start + sign * kPi * 0.56f, r - 12.0f), 4.0f));
    }
    // The ribbon's knot and its two ends.
    body = Unite(body, Circle({128, 188}, 7));
    body = Unite(body, Polygon({{124, 190}, {104, 212}, {112, 214}, {128, 196}}));
    body = Unite(body, Polygon({{132, 190}, {152, 212}, {144, 214}, {128, 196}}));
    return {body, nullptr};
}

// A tongue of flame rising from its foot: round below, narrowing to a tip
// that bends aside by the lean.
ShapePtr FlameTongue(Vec2 foot, float height, float width, float lean)
{
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    for (int k = 0; k <= 12; ++k) {
        const float s = static_cast<float>(k) / 12.0f;
        const float half = width * std::sqrt(1.0f - s) * (0.55f + 0.45f * std::cos(kPi * s * 0.5f));
        const float x = foot.x + lean * s * s;
        const float y = foot.y - height * s;
        left.push_back({x - half, y});
        right.push_back({x + half, y});
    }
    std::vector<Vec2> outline(left.begin(), left.end());
    outline.insert(outline.end(), right.rbegin(), right.rend());
    return Unite(Polygon(outline), Ellipse(foot, width, width * 0.6f));
}

// The Torch of Ilion: a burning torch, its flame in three tongues over a
// bound cup.
Emblem Torch()
{
    ShapePtr handle = Polygon({{119, 118}, {137, 118}, {133, 206}, {123, 206}});
    ShapePtr cup = Unite(Polygon({{100, 100}, {156, 100}, {146, 120}, {110, 120}}), RoundedRect({96, 93, 160, 102}, 3));
    ShapePtr flame = FlameTongue({128, 84}, 46, 18, 5);
    flame = Unite(flame, FlameTongue({112, 88}, 32, 10, -9));
    flame = Unite(flame, FlameTongue({144, 88}, 34, 10, 9));
    ShapePtr body = Unite(Unite(handle, cup), flame);
    ShapePtr engraving = FlameTongue({128, 86}, 26, 7, 3);
    for (float y : {142.0f, 174.0f})
        engraving = Unite(engraving, Polyline({{118, y}, {138, y}}, 3.0f));
    engraving = Unite(engraving, Polyline({{106, 110}, {150, 110}}, 2.0f));
    return {body, Intersect(engraving, body)};
}

Emblem EmblemOf(int artefact)
{
    switch (artefact) {
    case 0: return Prow();
    case 1: return SkyTablet();
    case 2: return SunEye();
    case 3: return Amphora();
    case 4: return Sword();
    case 5: return OliveCrown();
    default: return Torch();
    }
}

} // namespace

void DrawArtefactFilling(Canvas& canvas, int artefact)
{
    const ArtefactLook& look = kLooks[std::clamp(artefact, 0, kArtefactCount - 1)];
    ShapePtr disc = Circle(kCentre, 124.0f);
    canvas.Fill(*disc, RadialGradient({100, 96}, 170.0f, {{0.0f, Shade(look.metal, 1.2f)}, {1.0f, Shade(look.metal, 0.6f)}}));
    canvas.Bevel(*disc, 10.0f, 0.8f);
    ShapePtr field = Circle(kCentre, 100.0f);
    canvas.Fill(*field, Mottled(Solid(look.enamel), static_cast<std::uint32_t>(17 + artefact), 24.0f, 0.15f));
    canvas.Bevel(*field, 6.0f, -0.6f);
    // Beads around the rim.
    for (int i = 0; i < 24; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 24.0f;
        const Vec2 at{kCentre.x + 112.0f * std::cos(a), kCentre.y + 112.0f * std::sin(a)};
        ShapePtr bead = Circle(at, 4.5f);
        canvas.Fill(*bead, Solid(Shade(look.metal, 1.25f)));
        canvas.Bevel(*bead, 2.0f, 0.7f);
    }
    const Emblem emblem = EmblemOf(artefact);
    canvas.Shadow(*emblem.body, {3.0f, 4.0f}, 4.0f, Rgb(0x000000, 0.5f));
    canvas.Fill(*emblem.body, LinearGradient({128, 60}, Shade(look.metal, 1.3f), {128, 210}, Shade(look.metal, 0.75f)));
    canvas.Bevel(*emblem.body, 4.0f, 0.7f);
    if (emblem.engraving) {
        canvas.Fill(*emblem.engraving, Solid(WithAlpha(Shade(look.metal, 0.45f), 0.85f)));
        canvas.Bevel(*emblem.engraving, 1.5f, -0.6f);
    }
}

ShapePtr ArtefactEmblem(int artefact)
{
    return EmblemOf(std::clamp(artefact, 0, kArtefactCount - 1)).body;
}

namespace {

// The source's colour at a point, bilinear, alpha-weighted (clear outside).
Colour SampleWeighted(const Canvas& source, Vec2 at)
{
    const float u = at.x - 0.5f, v = at.y - 0.5f;
    const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    const float fx = u - static_cast<float>(x0), fy = v - static_cast<float>(y0);
    Colour sum{0.0f, 0.0f, 0.0f, 0.0f};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const int x = x0 + dx, y = y0 + dy;
            if (x < 0 || y < 0 || x >= source.Width() || y >= source.Height())
                continue;
            const float w = (dx ? fx : 1.0f - fx) * (dy ? fy : 1.0f - fy);
            const Colour c = source.At(x, y);
            sum.r += c.r * c.a * w;
            sum.g += c.g * c.a * w;
            sum.b += c.b * c.a * w;
            sum.a += c.a * w;
        }
    return sum;
}

// The medallion's radius on the artefact's picture: its 176 x 176 square of
// pieces holds it with its rim's soft edge.
constexpr float kMedallionRadius = 87.0f;
constexpr int kMedallionSquare = 4 * kPieceCut;

} // namespace

const Vec2 kArtefactAnchors[kArtefactCount] = {{27.0f, 271.0f}, {16.0f, 289.0f}, {10.0f, 280.0f}, {25.0f, 295.0f},
                                               {13.0f, 276.0f}, {25.0f, 293.0f}, {12.0f, 283.0f}};

Vec2 ArtefactCentre(int artefact)
{
    const Vec2 anchor = kArtefactAnchors[std::clamp(artefact, 0, kArtefactCount - 1)];
    // The picture's top edge lies 600 - anchor.y - 256 below the screen's top.
    const float top = 600.0f - anchor.y - static_cast<float>(kArtefactSide);
    return {kArtefactSeat.x - anchor.x, kArtefactSeat.y - top};
}

PiecePlace ArtefactPiecePlace(int artefact, int piece)
{
    const Vec2 centre = ArtefactCentre(artefact);
    const int left = static_cast<int>(centre.x) - kMedallionSquare / 2;
    // The square's bottom edge, counted up from the picture's bottom.
    const int bottom = kArtefactSide - (static_cast<int>(centre.y) + kMedallionSquare / 2);
    PiecePlace place;
    place.x = left + (piece % 4) * kPieceCut - kPieceRim;
    place.y = bottom + (piece / 4) * kPieceCut - kPieceRim;
    return place;
}

void DrawArtefact(Canvas& canvas, int artefact)
{
    DrawArtefactAt(canvas, artefact, ArtefactCentre(artefact));
}

void DrawArtefactAt(Canvas& canvas, int artefact, Vec2 centre)
{
    Canvas full(kArtefactSide, kArtefactSide);
    DrawArtefactFilling(full, artefact);
    // Shrunk onto the canvas: each pixel the mean of nine samples over it.
    const float toSource = 124.0f / kMedallionRadius;
    const int reach = static_cast<int>(std::ceil(kMedallionRadius)) + 2;
    for (int y = static_cast<int>(centre.y) - reach; y < static_cast<int>(centre.y) + reach; ++y)
        for (int x = static_cast<int>(centre.x) - reach; x < static_cast<int>(centre.x) + reach; ++x) {
            if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height())
                continue;
            Colour sum{0.0f, 0.0f, 0.0f, 0.0f};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    const Vec2 at{static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / 3.0f,
                                  static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / 3.0f};
                    const Colour c = SampleWeighted(full, kCentre + (at - centre) * toSource);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    sum.a += c.a;
                }
            if (sum.a <= 0.0f)
                continue;
            const Colour colour{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1.0f};
            canvas.Blend(x, y, colour, sum.a / 9.0f);
        }
}

void DrawArtefactPiece(Canvas& canvas, int artefact, int piece)
{
    Canvas full(kArtefactSide, kArtefactSide);
    DrawArtefact(full, artefact);
    // A piece's place counts y upward from the picture's bottom edge, as the
    // screen does, while the canvas counts rows down from its top: the
    // piece at y holds the 64 rows that end 256 - y rows below the top, so
    // the pieces laid at their places make the picture. Only the middle
    // square is the piece's own; its rim stays clear for its neighbours.
    const PiecePlace place = ArtefactPiecePlace(artefact, piece);
    const int top = kArtefactSide - kPieceSide - place.y;
    for (int y = kPieceRim; y < kPieceRim + kPieceCut; ++y)
        for (int x = kPieceRim; x < kPieceRim + kPieceCut; ++x)
            canvas.Set(x, y, full.At(place.x + x, top + y));
}

