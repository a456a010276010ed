/*
 * Paints the backdrop for each of seven stages: a scene on the right of kSceneLeft and a decorated
 * side panel on the left, all at fixed coordinates on an 800 by 600 picture. DrawCountryBackdrop
 * clamps the stage and calls one painter. Each painter lays down sky, distance, water and land
 * back to front, darkens the board's area with ShadeTheBoardsPlace, adds the foreground, then
 * fills a PanelLook and calls PaintSidePanel last. Every call composites over what is already
 * there, so the order of calls is the order of depth. The texture makers (Ashlar, Paving, Mosaic,
 * Porphyry) return Paint closures that are evaluated per pixel from absolute position, so one
 * Paint reused on several shapes keeps its pattern continuous across them.
 */
#include "tools/artgen/CountryArt.h"

#include "tools/artgen/ArtefactArt.h"
#include "tools/artgen/Ornaments.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/ValueNoise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Every coordinate below is fixed to this 800 by 600 layout; nothing reads canvas.Width() or
// Height() to scale it.
constexpr float kW = 800.0f;
constexpr float kH = 600.0f;
// Where the scene starts, right of the side panel.
constexpr float kSceneLeft = 268.0f;

// A number 0..1 from an integer, spread evenly: for scattering things.
float Scatter(unsigned n)
{
    // An integer hash made of shifts, multiplies and adds, with unsigned arithmetic wrapping
    // modulo 2^32, so neighbouring inputs such as k, k + 1 and k + 2 give unrelated outputs.
    // Callers rely on this to draw several independent values from one base key.
    n = (n << 13u) ^ n;
    n = n * (n * n * 15731u + 789221u) + 1376312589u;
    // Keeps the low 31 bits and divides by 2^31 - 1, so the result lies in 0..1 inclusive. Worked
    // example: Scatter(0) leaves n at 1376312589 after both steps, which gives about 0.641.
    return static_cast<float>(n & 0x7fffffffu) / 2147483647.0f;
}

// ---- Light, air and water ----

// A sky from the top of the picture down to the horizon (the last colour
// below it).
void PaintSky(Canvas& canvas, float horizon, std::vector<ColourStop> stops)
{
    // The gradient runs from y = 0 down to the horizon, and FillAll covers the whole picture, the
    // panel's area included; the panel is painted over it later. Below the horizon every pixel
    // takes the last stop's colour.
    canvas.FillAll(LinearGradient({0.0f, 0.0f}, {0.0f, horizon}, std::move(stops)));
}

// A sun with its halo.
void PaintSun(Canvas& canvas, Vec2 at, float radius, const Colour& core, const Colour& halo, float haloRadius)
{
    // The halo goes down first so the core sits on top of it. Its outer stop has zero alpha, so it
    // fades out completely at haloRadius, while the core's centre is a little brighter than its
    // rim.
    canvas.Fill(*Circle(at, haloRadius), RadialGradient(at, haloRadius, {{0.0f, halo}, {1.0f, WithAlpha(halo, 0.0f)}}));
    canvas.Fill(*Circle(at, radius), RadialGradient(at, radius, {{0.0f, Shade(core, 1.1f)}, {1.0f, core}}));
}

// Drifting clouds in a band: lit on their upper side, shaded below.
void PaintClouds(Canvas& canvas, const Box& band, const Colour& lit, const Colour& shade, unsigned seed, float cover)
{
    // Two noise fields from neighbouring seeds: one decides where cloud is and how dense, the
    // other is compared with it to choose lit or shaded colour.
    const ValueNoise shape(seed), light(seed + 1);
    // A RoundedRect with radius 0 serves as a plain rectangle here and throughout. The lambda is
    // the Paint, evaluated once per pixel of the band.
    canvas.Fill(*RoundedRect(band, 0.0f), [&](Vec2 p) {
        // Dividing x by 150 and y by 34 stretches the noise about four times wider than tall,
        // which gives long, flat cloud forms.
        const float n = shape.Fractal(p.x / 150.0f, p.y / 34.0f, 5);
        // Fades the clouds in over the band's top 30 px and out over its bottom 40 px, so they
        // never end on a hard line at the band's edges.
        const float edge = SmoothStep(band.top, band.top + 30.0f, p.y) * (1.0f - SmoothStep(band.bottom - 40.0f, band.bottom, p.y));
        // cover sets the threshold. With cover 0.42, noise below 0.58 leaves clear sky and cloud
        // reaches full strength at 0.80; a larger cover lowers the threshold and gives more cloud.
        const float a = SmoothStep(1.0f - cover, 1.0f - cover + 0.22f, n) * edge;
        // The second field is sampled 6 px higher. The gap between the two values, scaled by 4
        // around 0.5, picks the mix between shade and lit in the next line.
        const float up = light.Fractal(p.x / 150.0f, (p.y - 6.0f) / 34.0f, 5);
        // Alpha is capped at 0.9, so even the densest cloud lets a little sky through.
        return WithAlpha(Mix(shade, lit, Clamp01(0.5f + (n - up) * 4.0f)), a * 0.9f);
    });
}

// Stars on a night sky, brighter ones with a small glow.
void PaintStars(Canvas& canvas, const Box& band, int count, unsigned seed)
{
    // Key k steps by 3 per star and each star reads k, k + 1 and k + 2, so no two stars share a
    // key within one call. The seed times 97 moves each call's keys away from the others'.
    for (int i = 0; i < count; ++i) {
        const unsigned k = seed * 97u + static_cast<unsigned>(i) * 3u;
        const Vec2 at{band.left + band.Width() * Scatter(k), band.top + band.Height() * Scatter(k + 1u)};
        // Multiplying a Scatter value by itself squares it, which favours small stars; the size
        // ranges from 0.6 to 1.8 px.
        const float size = 0.6f + 1.2f * Scatter(k + 2u) * Scatter(k + 2u);
        canvas.Fill(*Circle(at, size), Solid(Rgb(0xF0F4FF, 0.9f)));
        // Only stars with Scatter(k + 2) above about 0.816 pass 1.4 and get the halo, roughly one
        // star in five. The halo is four times the star's radius and fades to zero alpha.
        if (size > 1.4f)
            canvas.Fill(*Circle(at, size * 4.0f), RadialGradient(at, size * 4.0f, {{0.0f, Rgb(0xC8D8FF, 0.35f)}, {1.0f, Rgb(0xC8D8FF, 0.0f)}}));
    }
}

// Water from its horizon down to the bottom: far colour at the horizon, near
// at the bottom, ripples, and the light's glitter on a path under lightX.
void PaintWater(Canvas& canvas, float horizon, float bottom, const Colour& far, const Colour& near, const Colour& glitter,
                float lightX, unsigned seed)
{
    // One noise field drives both the ripples and where the glitter shows, so glitter falls on the
    // ripple crests.
    const ValueNoise waves(seed);
    canvas.Fill(*RoundedRect({0.0f, horizon, kW, bottom}, 0.0f), [&](Vec2 p) {
        // depth is 0 at the horizon and 1 at the bottom. The max with 1 keeps the divisor positive
        // when bottom is at or above the horizon.
        const float depth = Clamp01((p.y - horizon) / std::max(1.0f, bottom - horizon));
        // The square root makes the colour change fast near the horizon and slowly near the front:
        // depth 0.25 already gives a half-way mix.
        Colour c = Mix(far, near, std::sqrt(depth));
        // The noise scales grow with depth, from 40 by 3 px at the horizon to 160 by 15 px at the
        // bottom, so ripples look larger nearer the viewer.
        const float ripple = waves.Fractal(p.x / (40.0f + 120.0f * depth), p.y / (3.0f + 12.0f * depth), 4);
        // The ripple noise brightens or darkens the water around a factor of 1 between 0.86 and
        // 1.14.
        c = Shade(c, 0.86f + 0.28f * ripple);
        // A Gaussian band under lightX whose width grows from 30 px at the horizon to 190 px at
        // the bottom. At a distance of one width from lightX it is e^-1, about 0.37.
        const float path = std::exp(-std::pow((p.x - lightX) / (30.0f + 160.0f * depth), 2.0f));
        // Glitter needs both a ripple crest (noise above 0.58, full at 0.78) and the light's path.
        // It is capped at 0.85, so the water's colour always shows through.
        return Mix(c, glitter, Clamp01(SmoothStep(0.58f, 0.78f, ripple) * path * 0.85f));
    });
}

// A hill from left to right on the base line, rising to its crest (a
// point between), its outline worn by noise.
ShapePtr Hill(float left, float right, float baseY, Vec2 crest, unsigned seed)
{
    // The outline starts 40 px below the base line so the hill's bottom edge lies hidden below
    // baseY.
    std::vector<Vec2> points{{left, baseY + 40.0f}, {left, baseY}};
    // Rises from the left foot to the crest along a quarter sine: steep at the foot and flat at
    // the crest.
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        const float x = left + (crest.x - left) * t;
        points.push_back({x, baseY + (crest.y - baseY) * std::sin(t * kPi * 0.5f)});
    }
    // Starts at 0.05 so the crest point is not added twice. The 1 - cos curve keeps the top flat
    // and makes the right slope steepest at its foot, mirroring the left side.
    for (float t = 0.05f; t <= 1.0f; t += 0.05f) {
        const float x = crest.x + (right - crest.x) * t;
        points.push_back({x, crest.y + (baseY - crest.y) * (1.0f - std::cos(t * kPi * 0.5f))});
    }
    // Closes the polygon 40 px below the base on the right, matching the start on the left.
    points.push_back({right, baseY + 40.0f});
    // The finished polygon is handed to Roughen with the seed, so the same seed gives the same
    // outline each run.
    return Roughen(Polygon(std::move(points)), seed, 18.0f, 4.0f);
}

// ---- Growing things ----

// A cedar: a dark trunk and flat tiers of needles, wider below.
void PaintCedar(Canvas& canvas, Vec2 base, float height, const Colour& green, unsigned seed)
{
    const ValueNoise jitter(seed);
    // The trunk is a tapered quad, 6 px wide at the base and 3 px at the top, and runs the full
    // height; the tiers are painted over it afterwards.
    canvas.Fill(*Polygon({{base.x - 3.0f, base.y}, {base.x + 3.0f, base.y}, {base.x + 1.5f, base.y - height}, {base.x - 1.5f, base.y - height}}),
                Solid(Rgb(0x2A1810)));
    const int tiers = 5;
    for (int t = 0; t < tiers; ++t) {
        const float ft = static_cast<float>(t);
        // Tiers climb from 0.22 to 0.90 of the height while their half-width shrinks from 0.46 to
        // 0.16 of the height before jitter. With height 60, tier 0 sits 13.2 px up with half-width
        // 27.6, and tier 4 sits 54 px up with half-width 9.6, each scaled by the noise factor.
        const float y = base.y - height * (0.22f + 0.17f * ft);
        const float half = height * (0.46f - 0.075f * ft) * (0.85f + 0.3f * jitter.At(ft * 3.1f, 0.5f));
        // Each tier gets its own Roughen seed (seed + t) and a small sideways shift from the
        // noise, so the tiers do not stack exactly.
        const ShapePtr tier = Roughen(Ellipse({base.x + (jitter.At(ft, 4.0f) - 0.5f) * 6.0f, y}, half, height * 0.055f), seed + static_cast<unsigned>(t), 5.0f, 2.0f);
        // Each tier casts its shadow just before it is filled. Tiers go from the bottom up, so an
        // upper tier and its shadow overlap the tier below.
        canvas.Shadow(*tier, {2.0f, 3.0f}, 3.0f, Rgb(0x000000, 0.3f));
        // The gradient spans 0.06 of the height above and below the tier's centre, light on top
        // and dark underneath.
        canvas.Fill(*tier, LinearGradient({0.0f, y - height * 0.06f}, Shade(green, 1.35f), {0.0f, y + height * 0.06f}, Shade(green, 0.6f)));
    }
}

// A date palm: a curved trunk and a crown of hanging fronds.
void PaintPalm(Canvas& canvas, Vec2 base, float height, float lean, const Colour& trunk, const Colour& leaves)
{
    std::vector<Vec2> spine;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        // The sideways offset grows as t squared, so the trunk stands almost straight at the base
        // and bends most near the crown; lean is a fraction of the height.
        spine.push_back({base.x + lean * height * t * t, base.y - height * t});
    }
    for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
        // The segment width tapers from 7 px at the base to 4.25 px on the last of the 12
        // segments.
        const float width = 7.0f - 3.0f * static_cast<float>(i) / 12.0f;
        const ShapePtr piece = Polyline({spine[i], spine[i + 1]}, width);
        canvas.Fill(*piece, LinearGradient(spine[i] - Vec2{width, 0.0f}, Shade(trunk, 1.3f), spine[i] + Vec2{width, 0.0f}, Shade(trunk, 0.6f)));
        // A short slanting stroke across each segment, in a darker shade, marks rings on the
        // trunk.
        canvas.Fill(*Polyline({spine[i] + Vec2{-width * 0.5f, -1.0f}, spine[i] + Vec2{width * 0.5f, 1.0f}}, 1.0f), Solid(Shade(trunk, 0.5f)));
    }
    // The crown is the top of the curved spine, so the fronds follow the lean.
    const Vec2 crown = spine.back();
    for (int f = 0; f < 9; ++f) {
        // Nine angles spread evenly from -0.95π to 0.95π, leaving a gap of 0.1π on the left,
        // around angle π.
        const float a = -kPi * 0.95f + kPi * 1.9f * static_cast<float>(f) / 8.0f;
        // Lengths cycle through 0.34, 0.42 and 0.50 of the height with f % 3, and so do the shades
        // in the fill below.
        const float length = height * (0.34f + 0.08f * static_cast<float>(f % 3));
        std::vector<Vec2> frond;
        for (int k = 0; k <= 6; ++k) {
            const float t = static_cast<float>(k) / 6.0f;
            // Squashing the vertical part by 0.45 and subtracting 0.25 flattens the spread and
            // tilts every frond upward at its start.
            const Vec2 dir{std::cos(a), std::sin(a) * 0.45f - 0.25f};
            // The added length * 0.55 * t² pulls each frond down more and more towards its tip,
            // which gives the droop.
            frond.push_back(crown + dir * (length * t) + Vec2{0.0f, length * 0.55f * t * t});
        }
        const ShapePtr blade = Polyline(frond, 3.5f);
        canvas.Fill(*blade, Solid(Shade(leaves, 0.75f + 0.1f * static_cast<float>(f % 3))));
        // Starts at 1, skipping the point at the crown. Each later point gets two leaflets, angled
        // down-left and down-right in different shades.
        for (std::size_t k = 1; k < frond.size(); ++k) {
            const Vec2 c = frond[k];
            canvas.Fill(*Polyline({c, c + Vec2{-4.0f, 7.0f}}, 1.6f), Solid(Shade(leaves, 0.9f)));
            canvas.Fill(*Polyline({c, c + Vec2{4.0f, 7.0f}}, 1.6f), Solid(Shade(leaves, 0.7f)));
        }
    }
    // The crown disc is painted last so it hides where the fronds and the trunk meet.
    canvas.Fill(*Circle(crown, 5.0f), Solid(Shade(trunk, 0.8f)));
}

// A cypress: a tall dark flame of green.
void PaintCypress(Canvas& canvas, Vec2 base, float height, const Colour& green, unsigned seed)
{
    // The half-width is 13% of the height. The polygon is widest at 0.35 of the height and narrows
    // to 0.6 of that at the foot and to a point at the top.
    const float w = height * 0.13f;
    const ShapePtr body = Roughen(Polygon({{base.x - w * 0.6f, base.y}, {base.x - w, base.y - height * 0.35f}, {base.x, base.y - height},
                                           {base.x + w, base.y - height * 0.35f}, {base.x + w * 0.6f, base.y}}),
                                  seed, 6.0f, 2.5f);
    canvas.Shadow(*body, {3.0f, 2.0f}, 4.0f, Rgb(0x000000, 0.3f));
    // The horizontal gradient spans exactly the widest part: light on the left, dark on the right.
    canvas.Fill(*body, LinearGradient({base.x - w, 0.0f}, Shade(green, 1.3f), {base.x + w, 0.0f}, Shade(green, 0.55f)));
}

// An olive tree: a twisted trunk and a crown of silvery clumps.
void PaintOlive(Canvas& canvas, Vec2 base, float size, unsigned seed)
{
    const Colour bark = Rgb(0x5A4A38);
    // A six-point polygon: a 0.24·size wide foot, leaning right, then back left near the top; the
    // crown's clumps cover its upper end.
    canvas.Fill(*Polygon({{base.x - size * 0.12f, base.y}, {base.x + size * 0.12f, base.y}, {base.x + size * 0.05f, base.y - size * 0.5f},
                          {base.x + size * 0.18f, base.y - size * 0.8f}, {base.x - size * 0.02f, base.y - size * 0.75f},
                          {base.x - size * 0.08f, base.y - size * 0.45f}}),
                LinearGradient({base.x - size * 0.12f, 0.0f}, Shade(bark, 1.3f), {base.x + size * 0.12f, 0.0f}, Shade(bark, 0.6f)));
    const ValueNoise place(seed);
    for (int i = 0; i < 9; ++i) {
        const float fi = static_cast<float>(i);
        // Three noise samples at unrelated coordinates place each of the nine clumps, spread about
        // 1.1·size wide and 0.75 to 1.1·size above the base, and set its radius.
        const Vec2 c{base.x + size * (place.At(fi * 1.7f, 0.5f) - 0.5f) * 1.1f, base.y - size * (0.75f + 0.35f * place.At(fi * 2.3f, 5.0f))};
        const float r = size * (0.16f + 0.08f * place.At(fi, 9.0f));
        // Each clump is an ellipse 1.3 times wider than tall, roughened with its own seed.
        const ShapePtr clump = Roughen(Ellipse(c, r * 1.3f, r), seed + static_cast<unsigned>(i), 4.0f, 2.0f);
        // The gradient's centre is moved up and left of the clump's centre, so each clump is
        // lightest towards the upper left.
        canvas.Fill(*clump, RadialGradient(c - Vec2{r * 0.4f, r * 0.5f}, r * 1.8f, {{0.0f, Rgb(0xB8C4A0)}, {0.6f, Rgb(0x7A8A5A)}, {1.0f, Rgb(0x4A5A38)}}));
    }
}

// ---- Stone and buildings ----

// A wall of ashlar blocks in the box: courses of the given height, joints
// staggered, each block a little different.
Paint Ashlar(const Colour& stone, float course, float block, unsigned seed)
{
    const ValueNoise vary(seed), grain(seed + 1);
    // Captures by value, so the noise objects are copied into the returned Paint and stay valid
    // after Ashlar returns.
    return [=](Vec2 p) {
        const float row = std::floor(p.y / course);
        // For rows at positive y, fmod gives 1 on odd rows, which shifts them half a block and
        // staggers the vertical joints.
        const float shift = std::fmod(row, 2.0f) * block * 0.5f;
        const float col = std::floor((p.x + shift) / block);
        // fy and fx are the point's position inside its block, measured from the block's top-left
        // corner.
        const float fy = p.y - row * course, fx = p.x + shift - col * block;
        // joint is the distance to the nearest block edge. Worked example with course 18 and block
        // 58 at (300, 560): row 31, shift 29, col 5, fx 39, fy 2, so joint is 2 and the pixel is
        // stone rather than mortar.
        const float joint = std::min({fy, course - fy, fx, block - fx});
        // The tone has one value per block, from the noise at the block's indices, plus a fine
        // grain from the point itself, so each block differs in shade and is also grainy inside.
        const float tone = 0.82f + 0.3f * vary.At(col * 3.7f, row * 2.9f) + 0.12f * (grain.Fractal(p.x / 9.0f, p.y / 9.0f, 3) - 0.5f);
        Colour c = Shade(stone, tone);
        // The upper and left edges of a block catch the light.
        if (fy < 2.0f || fx < 2.0f)
            c = Shade(c, 1.12f);
        // Mortar is taken from the base stone, not the varied tone, so all joints have one colour.
        return joint < 1.0f ? Shade(stone, 0.4f) : c;
    };
}

// Paving seen from above and in front: courses taller and blocks wider
// towards the bottom, the joints running to a point far up the middle.
Paint Paving(const Colour& stone, float top, float bottom, float rows, unsigned seed)
{
    const ValueNoise vary(seed);
    return [=](Vec2 p) {
        // t runs from 0 at the top of the paving to 1 at its bottom. The caller must give bottom
        // greater than top.
        const float t = Clamp01((p.y - top) / (bottom - top));
        // Raising t to the power 0.7 lets the row index climb fastest near the top, so courses are
        // thin in the distance and tall in front.
        const float u = std::pow(t, 0.7f) * rows;
        const float row = std::floor(u), fy = u - row;
        const float spread = 0.25f + 0.75f * t;
        // Across is measured from x = 537, and spread goes from 0.25 at the top to 1 at the
        // bottom. Blocks are therefore 12 px wide far away and 48 px in front, and the joints
        // converge towards x = 537. Odd rows are shifted half a block.
        const float across = (p.x - 537.0f) / spread / 48.0f + (std::fmod(row, 2.0f) * 0.5f);
        const float col = std::floor(across), fx = across - col;
        // The joint distances are in pixels. The vertical one uses the mean course height, (bottom
        // - top) / rows, not the local height.
        const float jointY = std::min(fy, 1.0f - fy) * (bottom - top) / rows;
        const float jointX = std::min(fx, 1.0f - fx) * 48.0f * spread;
        Colour c = Shade(stone, 0.8f + 0.3f * vary.At(col * 2.3f, row * 3.7f));
        c = Shade(c, 0.75f + 0.3f * t);
        // The joint line's width grows from 0.8 px at the top to 1.8 px at the bottom, and joints
        // are the stone's colour darkened, not a fixed colour.
        return (jointY < 0.8f + t || jointX < 0.8f + t) ? Shade(c, 0.55f) : c;
    };
}

// A soft shade over the middle of the scene, where the board stands, so the
// board stands out from its country.
void ShadeTheBoardsPlace(Canvas& canvas, float strength)
{
    // The same x = 537 that Paving's joints converge on.
    const Vec2 centre{537.0f, 300.0f};
    // Only the scene, right of kSceneLeft, is shaded; the panel is painted later over its own
    // area.
    canvas.Fill(*RoundedRect({kSceneLeft, 0.0f, kW, kH}, 0.0f), [&](Vec2 p) {
        // Distances are scaled by 250 px, so d = 1 lies 250 px from the centre in any direction.
        const float dx = (p.x - centre.x) / 250.0f, dy = (p.y - centre.y) / 250.0f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Full strength within 87.5 px of the centre (d 0.35), fading to nothing at 312.5 px (d
        // 1.25). The shade is black with varying alpha, so it only darkens.
        return Rgb(0x000000, strength * (1.0f - SmoothStep(0.35f, 1.25f, d)));
    });
}

// ---- The side panel ----

struct PanelLook {
    // Selects the artefact drawn faintly in the niche, and which anchor is used to place it.
    int stage = 1;    // the country, 1 to 7
    // Painted over the whole panel body, so any Paint works here, including one that reads a
    // painter's local noise by reference.
    Paint body;       // the panel's face
    Colour rim;       // its frame's metal
    Colour plate;     // the title's and the score's plates
    Paint niche;      // the artefact's niche
    Colour medallion; // the sun's round
    // The country's ornament, painted over the finished panel.
    std::function<void(Canvas&)> ornament;
};

// The panel's right edge at 270 lies past kSceneLeft at 268, and its shadow is offset 5 px
// further, so the panel covers the scene's left edge.
const Box kPanel{4.0f, 4.0f, 270.0f, 596.0f};
const Box kTitlePlate{14.0f, 12.0f, 266.0f, 70.0f};
// The artefact's niche, round the seat where every country's artefact is
// put together.
const Box kNiche{kArtefactSeat.x - 126.0f, kArtefactSeat.y - 129.0f, kArtefactSeat.x + 126.0f, kArtefactSeat.y + 129.0f};
// The lower of the two plates; PaintSidePanel gives it the same look as the title plate.
const Box kScorePlate{18.0f, 340.0f, 262.0f, 394.0f};
// Centre of the sun medallion, whose metal ring reaches radius 68.
const Vec2 kSun{141.0f, 483.0f};
// Centres of the four bonus sockets, each 27 px in outer radius.
const Vec2 kSockets[4] = {{227.0f, 529.0f}, {52.0f, 528.0f}, {53.0f, 437.0f}, {226.0f, 437.0f}};

// A plate in the panel: the colour enamelled in a metal rim, sunk a little.
void PaintPlate(Canvas& canvas, const Box& box, const Colour& colour, const Colour& rim)
{
    // The outer shape is filled by DrawMetalPlate as the rim; the face is then inset 5 px, leaving
    // a band of metal showing.
    const ShapePtr outer = RoundedRect(box, 9.0f);
    DrawMetalPlate(canvas, *outer, box, rim, false);
    const Box inner = box.Grown(-5.0f);
    const ShapePtr face = RoundedRect(inner, 6.0f);
    // The face is darker at the top and lighter at the bottom, the reverse of a raised surface lit
    // from above. Together with the negative bevel, this makes the plate look sunk.
    canvas.Fill(*face, LinearGradient({0.0f, inner.top}, Shade(colour, 0.7f), {0.0f, inner.bottom}, Shade(colour, 1.15f)));
    // Adds a texture from Grain over the enamel, with a fixed seed of 61 so every plate gets the
    // same grain.
    canvas.Fill(*face, Grain(61, 40.0f, 3.0f, 0.08f));
    canvas.Bevel(*face, 4.0f, -0.7f);
}

void PaintSidePanel(Canvas& canvas, const PanelLook& look)
{
    // The order fixes the layering: body, frame and rosettes first, then the title plate, the
    // niche with its ghost artefact, the score plate, the medallion, the sockets, and the
    // country's ornament on top of everything.
    const ShapePtr body = RoundedRect(kPanel, 14.0f);
    canvas.Shadow(*body, {5.0f, 4.0f}, 8.0f, Rgb(0x000000, 0.65f));
    canvas.Fill(*body, look.body);
    canvas.Bevel(*body, 8.0f, 0.55f);
    DrawBronzeFrame(canvas, kPanel, 8.0f, 14.0f, look.rim);
    // Two x values times two y values put a rosette 4 px inside each of the panel's four corners.
    for (float x : {kPanel.left + 4.0f, kPanel.right - 4.0f})
        for (float y : {kPanel.top + 4.0f, kPanel.bottom - 4.0f})
            DrawRosette(canvas, {x, y}, 6.0f, Shade(look.rim, 1.2f));

    PaintPlate(canvas, kTitlePlate, look.plate, look.rim);

    // The niche the artefact is put together in: sunk into the panel.
    const ShapePtr niche = RoundedRect(kNiche, 12.0f);
    // The niche's own paint first, then a radial overlay: slightly warm at the centre, clear by
    // 70% of the radius, darkening towards 190 px.
    canvas.Fill(*niche, look.niche);
    canvas.Fill(*niche, RadialGradient({(kNiche.left + kNiche.right) * 0.5f, (kNiche.top + kNiche.bottom) * 0.5f}, 190.0f,
                                       {{0.0f, Rgb(0xFFF0D0, 0.12f)}, {0.7f, Rgb(0x000000, 0.0f)}, {1.0f, Rgb(0x000000, 0.35f)}}));
    // A negative strength sinks the niche into the panel, and the stroke just outside it, grown by
    // 2 px, gives it a metal lip lit from the top.
    canvas.Bevel(*niche, 9.0f, -0.8f);
    canvas.Stroke(*RoundedRect(kNiche.Grown(2.0f), 13.0f), 3.0f,
                  LinearGradient({0.0f, kNiche.top}, Shade(look.rim, 1.3f), {0.0f, kNiche.bottom}, Shade(look.rim, 0.6f)));
    // The country's artefact faintly inlaid where its pieces will be put
    // together, so the player sees what is being gathered, in a sunk ring.
    {
        // An annulus 4 px wide between radii 91 and 95, darkened and sunk to form the ring round
        // the artefact's seat.
        const ShapePtr ring = Subtract(Circle(kArtefactSeat, 95.0f), Circle(kArtefactSeat, 91.0f));
        canvas.Fill(*ring, Solid(Rgb(0x000000, 0.25f)));
        canvas.Bevel(*ring, 2.0f, -0.6f);
        // The artefact is drawn into its own square canvas so it can be recoloured with Transform
        // before it is composited.
        Canvas ghost(kArtefactSide, kArtefactSide);
        // DrawArtefact gets a 0-based index, stage - 1, while the anchor below comes from the
        // stage clamped to 1..kArtefactCount.
        DrawArtefact(ghost, look.stage - 1);
        const Vec2 anchor = kArtefactAnchors[std::clamp(look.stage, 1, kArtefactCount) - 1];
        // The anchor's y is taken from the picture's bottom. Subtracting it from kH gives the
        // ghost's bottom edge in top-down rows, and subtracting kArtefactSide gives its top row.
        const int left = static_cast<int>(anchor.x), top = static_cast<int>(kH - anchor.y) - kArtefactSide;
        ghost.Transform([&](Colour c, int x, int y) {
            // Adding 0.5 samples at the pixel's centre, in the panel's coordinates, so the niche's
            // distance can be read for it.
            const Vec2 at{static_cast<float>(left + x) + 0.5f, static_cast<float>(top + y) + 0.5f};
            // Alpha stays 0 until the niche's distance falls below -4 and is full from -5 on, so
            // the ghost is cut off about 4 px inside the niche's edge.
            const float inside = Clamp01(-niche->Distance(at) - 4.0f);
            // A luma-weighted grey. The green and blue channels are then scaled to 0.94 and 0.84
            // of it to tint it warm, and alpha drops to 16%, so the artefact shows only faintly.
            const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            return Colour{grey, grey * 0.94f, grey * 0.84f, c.a * 0.16f * inside};
        });
        // The ghost is composited at the same top-left it was positioned for, so its pixels line
        // up with the distance test above.
        canvas.Draw(ghost, left, top);
    }

    PaintPlate(canvas, kScorePlate, look.plate, look.rim);

    // The sun's medallion: a rim round a dark, warm hollow.
    const ShapePtr round = Circle(kSun, 68.0f);
    canvas.Shadow(*round, {2.0f, 3.0f}, 4.0f, Rgb(0x000000, 0.5f));
    // The metal is only the ring between radii 58 and 68, so the hollow inside stays free for the
    // gradient.
    DrawMetalPlate(canvas, *Subtract(round, Circle(kSun, 58.0f)), {kSun.x - 68.0f, kSun.y - 68.0f, kSun.x + 68.0f, kSun.y + 68.0f},
                   look.rim, false);
    const ShapePtr hollow = Circle(kSun, 58.0f);
    // Light at the centre, the medallion colour at 75% of the radius, dark at the rim. Together
    // with the sunk bevel this makes a bowl.
    canvas.Fill(*hollow, RadialGradient(kSun, 58.0f, {{0.0f, Shade(look.medallion, 1.3f)}, {0.75f, look.medallion}, {1.0f, Shade(look.medallion, 0.45f)}}));
    canvas.Bevel(*hollow, 8.0f, -0.7f);
    // Sixteen studs, one every π/8 (22.5°), on radius 63, the middle of the ring.
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * kPi / 8.0f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        canvas.Fill(*Circle(kSun + dir * 63.0f, 2.0f), Solid(Shade(look.rim, 1.5f)));
    }

    // The bonus sockets.
    for (const Vec2 at : kSockets) {
        // Same pattern as the medallion at a smaller size: metal between radii 22 and 27, with a
        // sunk well of the plate's colour inside.
        const ShapePtr socket = Circle(at, 27.0f);
        canvas.Shadow(*socket, {1.0f, 2.0f}, 3.0f, Rgb(0x000000, 0.5f));
        DrawMetalPlate(canvas, *Subtract(socket, Circle(at, 22.0f)), {at.x - 27.0f, at.y - 27.0f, at.x + 27.0f, at.y + 27.0f}, look.rim, false);
        const ShapePtr well = Circle(at, 22.0f);
        canvas.Fill(*well, RadialGradient(at, 22.0f, {{0.0f, Shade(look.plate, 1.2f)}, {1.0f, Shade(look.plate, 0.5f)}}));
        canvas.Bevel(*well, 5.0f, -0.7f);
    }
    // Empty by default, so a look without an ornament is allowed; it is drawn last, over the
    // finished panel.
    if (look.ornament)
        look.ornament(canvas);
}

// A band along the foot of the panel, under the sun and the sockets.
const Box kFootBand{16.0f, 562.0f, 258.0f, 584.0f};

// ---- The countries ----

// Phoenicia: the harbour of a purple-dyers' city at dusk, cedars on the
// hills, a ship home from sea, the quay in the front.
void PaintPhoenicia(Canvas& canvas)
{
    // The sun's x (600) is the same as the glitter's lightX in PaintWater below, so the light's
    // path on the water lies under the sun.
    const float horizon = 372.0f;
    PaintSky(canvas, horizon, {{0.0f, Rgb(0x22183E)}, {0.45f, Rgb(0x5A3274)}, {0.78f, Rgb(0xC8648A)}, {1.0f, Rgb(0xF6AE6E)}});
    // Only the top 90 px get stars, where the sky gradient is darkest.
    PaintStars(canvas, {kSceneLeft, 0.0f, kW, 90.0f}, 40, 5101);
    PaintClouds(canvas, {kSceneLeft, 60.0f, kW, 300.0f}, Rgb(0xF8A8A0), Rgb(0x4A2A5A), 5102, 0.42f);
    // Far mountains, blue with the distance, the sun going down over them,
    // and the nearer hills with cedars.
    PaintSun(canvas, {600.0f, horizon - 58.0f}, 22.0f, Rgb(0xFFE2A0), Rgb(0xFFB070, 0.55f), 130.0f);
    canvas.Fill(*Ridge(kSceneLeft, kW, horizon - 10.0f, 50.0f, horizon + 2.0f, 5103, 120.0f), Solid(Rgb(0x6A5088, 0.92f)));
    canvas.Fill(*Ridge(kSceneLeft, 470.0f, horizon + 2.0f, 60.0f, horizon + 6.0f, 5104, 70.0f), Solid(Rgb(0x3A2A48)));
    canvas.Fill(*Ridge(660.0f, kW, horizon, 90.0f, horizon + 6.0f, 5105, 60.0f), Solid(Rgb(0x342440)));
    // The water starts at the horizon and is painted after the ridges. Any part of a ridge below
    // the horizon is covered by water, leaving a clean shoreline.
    PaintWater(canvas, horizon, kH, Rgb(0xB06A8A), Rgb(0x1E1A4A), Rgb(0xFFD8A0), 600.0f, 5106);
    // The city on its island at the left: walls, towers and the beacon.
    const Colour wall = Rgb(0x6A4A5A);
    // A long wall block from the scene's left edge to x = 420; the towers stand on it.
    canvas.Fill(*RoundedRect({kSceneLeft, horizon - 34.0f, 420.0f, horizon + 8.0f}, 0.0f), Solid(wall));
    for (int i = 0; i < 6; ++i) {
        const float x = kSceneLeft + 8.0f + 26.0f * static_cast<float>(i);
        // (i * 7) % 3 cycles through 0, 1, 2, so tower tops step up by 0, 9 and 18 px in turn.
        const float top = horizon - 48.0f - static_cast<float>((i * 7) % 3) * 9.0f;
        canvas.Fill(*RoundedRect({x, top, x + 18.0f, horizon}, 0.0f), Solid(Shade(wall, 0.85f + 0.05f * static_cast<float>(i % 3))));
        // A lit window 5 by 8 px near each tower's top, at 0.8 alpha.
        canvas.Fill(*RoundedRect({x + 6.0f, top + 10.0f, x + 11.0f, top + 18.0f}, 1.0f), Solid(Rgb(0xFFC070, 0.8f)));
    }
    // The tall tower at 400..418 carries the beacon; the small PaintSun is centred on its middle,
    // just above its top.
    canvas.Fill(*RoundedRect({400.0f, horizon - 110.0f, 418.0f, horizon}, 0.0f), Solid(Shade(wall, 1.1f)));
    PaintSun(canvas, {409.0f, horizon - 116.0f}, 5.0f, Rgb(0xFFF0B0), Rgb(0xFFC060, 0.6f), 26.0f);
    // Cedars on the right-hand hills, dark against the sky.
    for (int i = 0; i < 5; ++i) {
        const float x = 680.0f + 26.0f * static_cast<float>(i);
        // (i * 5) % 3 gives 0, 2, 1, 0, 2, lifting the bases by 0, 12, 6, 0 and 12 px. (i * 7) % 4
        // gives 0, 3, 2, 1, 0, making the heights 60, 84, 76, 68 and 60 px.
        PaintCedar(canvas, {x, horizon + 4.0f - static_cast<float>((i * 5) % 3) * 6.0f}, 60.0f + static_cast<float>((i * 7) % 4) * 8.0f,
                   Rgb(0x2A3A30), 5110u + static_cast<unsigned>(i));
    }
    // A ship home from sea on the right, its purple sail furled half.
    const Vec2 hull{748.0f, 470.0f};
    // A five-point hull whose point at x + 52 rises 14 px above the deck line to form the raised
    // prow on the right.
    canvas.Fill(*Polygon({{hull.x - 46.0f, hull.y - 10.0f}, {hull.x + 40.0f, hull.y - 10.0f}, {hull.x + 52.0f, hull.y - 24.0f},
                          {hull.x + 30.0f, hull.y + 8.0f}, {hull.x - 38.0f, hull.y + 8.0f}}),
                LinearGradient({0.0f, hull.y - 12.0f}, Rgb(0x7A4A2A), {0.0f, hull.y + 8.0f}, Rgb(0x2A160A)));
    // The mast rises 76 px from the deck; the sail is hung between 80 and 44 px above the hull's
    // centre.
    canvas.Fill(*Polyline({{hull.x, hull.y - 10.0f}, {hull.x, hull.y - 86.0f}}, 3.0f), Solid(Rgb(0x3A2410)));
    canvas.Fill(*Polygon({{hull.x - 34.0f, hull.y - 80.0f}, {hull.x + 34.0f, hull.y - 80.0f}, {hull.x + 30.0f, hull.y - 44.0f}, {hull.x - 30.0f, hull.y - 44.0f}}),
                LinearGradient({hull.x - 34.0f, 0.0f}, Rgb(0xA04A9A), {hull.x + 34.0f, 0.0f}, Rgb(0x4A1A50)));
    // A faint flat ellipse under the hull, reflecting the light on the water.
    canvas.Fill(*Ellipse({hull.x, hull.y + 10.0f}, 56.0f, 4.0f), Solid(Rgb(0xFFD8A0, 0.25f)));
    // Shading the board's place before the quay keeps the front quay at full brightness.
    ShadeTheBoardsPlace(canvas, 0.35f);
    // The quay along the front, the time bar lies on it.
    const Box quay{kSceneLeft, 548.0f, kW, kH};
    canvas.Fill(*RoundedRect(quay, 0.0f), Ashlar(Rgb(0xA08070), 18.0f, 58.0f, 5107));
    // Darkens the ashlar more towards the bottom, from 0.15 to 0.5 alpha.
    canvas.Fill(*RoundedRect(quay, 0.0f), LinearGradient({0.0f, quay.top}, Rgb(0x3A1A3A, 0.15f), {0.0f, quay.bottom}, Rgb(0x1A0A1A, 0.5f)));
    // A 5 px highlight across the quay's top edge.
    canvas.Fill(*RoundedRect({kSceneLeft, quay.top - 2.0f, kW, quay.top + 3.0f}, 0.0f), Solid(Rgb(0xFFD8B0, 0.5f)));
    // Bollards near both ends of the quay, standing 16 px above its edge and shadowed before they
    // are filled.
    for (float x : {300.0f, 784.0f}) {
        const ShapePtr bollard = RoundedRect({x - 7.0f, quay.top - 16.0f, x + 7.0f, quay.top + 4.0f}, 5.0f);
        canvas.Shadow(*bollard, {2.0f, 2.0f}, 2.0f, Rgb(0x000000, 0.5f));
        canvas.Fill(*bollard, LinearGradient({x - 7.0f, 0.0f}, Rgb(0x8A7A7A), {x + 7.0f, 0.0f}, Rgb(0x3A2A30)));
    }

    PanelLook look;
    look.stage = 1;
    look.body = Mottled(
        [grain = ValueNoise(5120)](Vec2 p) {
            // Cedar boards standing upright, their grain running down.
            const float board = std::floor(p.x / 38.0f);
            // Dividing x by 3 and y by 70 stretches the noise along y, so the grain runs down the
            // boards.
            const float ring = grain.Fractal(p.x / 3.0f + board * 17.0f, p.y / 70.0f, 4);
            Colour c = Shade(Rgb(0x8A5232), 0.75f + 0.45f * ring);
            // The first 1.5 px of each board is darkened to form the seam.
            const float seam = std::fmod(p.x, 38.0f);
            return seam < 1.5f ? Shade(c, 0.5f) : c;
        },
        5121, 80.0f, 0.12f);
    look.rim = palette::kBronze;
    look.plate = Rgb(0x3E1A4E);
    look.niche = Mottled(Solid(Rgb(0x2C1638)), 5122, 20.0f, 0.18f);
    look.medallion = Rgb(0x4A2046);
    look.ornament = [](Canvas& c) {
        // Murex shells, the dye's source, in the niche's corners.
        for (const Vec2 at : {Vec2{36.0f, 94.0f}, Vec2{244.0f, 94.0f}, Vec2{36.0f, 316.0f}, Vec2{244.0f, 316.0f}})
            DrawRosette(c, at, 7.0f, Rgb(0xB070B0));
        DrawMeanderBand(c, kFootBand, palette::kGold, Rgb(0x3E1A4E));
    };
    PaintSidePanel(canvas, look);
}

// Babylon: the blue glazed wall of the great gate by night, its lions and
// rosettes in yellow glaze, stepped battlements against the stars.
void PaintBabylon(Canvas& canvas)
{
    // The sky gradient ends at y = 90, so everything lower takes the last stop's colour. The wall
    // starting at 58 covers most of it.
    PaintSky(canvas, 90.0f, {{0.0f, Rgb(0x060A22)}, {1.0f, Rgb(0x1A2456)}});
    // Stars only in the top 60 px, which the merlons partly hide.
    PaintStars(canvas, {kSceneLeft, 0.0f, kW, 60.0f}, 60, 5201);
    const float wallTop = 58.0f;
    // The glazed bricks: small, each of its own blue, with a glaze's sheen.
    const ValueNoise vary(5202), sheen(5203);
    // Captures vary and sheen by reference. The Paint must not outlive this function; look.body
    // copies it, but PaintSidePanel uses it before PaintBabylon returns.
    const Paint bricks = [&vary, &sheen](Vec2 p) {
        const float course = 14.0f, block = 30.0f;
        const float row = std::floor(p.y / course);
        const float shift = std::fmod(row, 2.0f) * block * 0.5f;
        const float col = std::floor((p.x + shift) / block);
        const float fy = p.y - row * course, fx = p.x + shift - col * block;
        // Mortar lines are under 1 px from a brick's edge, the same layout test as Ashlar's, with
        // 14 px courses and 30 px bricks.
        if (std::min({fy, course - fy, fx, block - fx}) < 1.0f)
            return Rgb(0x0A1230);
        const float v = vary.At(col * 2.7f, row * 3.1f);
        Colour c = Mix(Rgb(0x1A3C9A), Rgb(0x2A62C8), v);
        c = Shade(c, 0.78f + 0.25f * sheen.Fractal(p.x / 60.0f, p.y / 60.0f, 3));
        // A sheen on the top 3 px of each brick, a 25% mix towards a pale colour at the edge,
        // fading to nothing 3 px down.
        if (fy < 3.0f)
            c = Mix(c, Rgb(0xA8C8FF), 0.25f * (1.0f - fy / 3.0f));
        return c;
    };
    // The battlements: stepped merlons along the top of the wall.
    for (float x = kSceneLeft; x < kW; x += 44.0f) {
        const ShapePtr merlon = Polygon({{x + 4.0f, wallTop}, {x + 4.0f, wallTop - 10.0f}, {x + 10.0f, wallTop - 10.0f}, {x + 10.0f, wallTop - 20.0f},
                                         {x + 16.0f, wallTop - 20.0f}, {x + 16.0f, wallTop - 30.0f}, {x + 28.0f, wallTop - 30.0f},
                                         {x + 28.0f, wallTop - 20.0f}, {x + 34.0f, wallTop - 20.0f}, {x + 34.0f, wallTop - 10.0f},
                                         {x + 40.0f, wallTop - 10.0f}, {x + 40.0f, wallTop}});
        // The same bricks Paint as the wall, so courses line up between the merlons and the wall
        // below.
        canvas.Fill(*merlon, bricks);
        canvas.Bevel(*merlon, 3.0f, 0.5f);
    }
    const Box wall{kSceneLeft, wallTop, kW, 560.0f};
    // The wall runs from 58 down to 560, where the road begins.
    canvas.Fill(*RoundedRect(wall, 0.0f), bricks);
    // Yellow bands of rosettes under the battlements and above the road.
    for (const float y : {wallTop + 12.0f, 528.0f}) {
        canvas.Fill(*RoundedRect({kSceneLeft, y - 11.0f, kW, y + 11.0f}, 0.0f), Solid(Rgb(0x10204A)));
        canvas.Fill(*RoundedRect({kSceneLeft, y - 13.0f, kW, y - 10.0f}, 0.0f), Solid(Rgb(0xE8B838)));
        canvas.Fill(*RoundedRect({kSceneLeft, y + 10.0f, kW, y + 13.0f}, 0.0f), Solid(Rgb(0xE8B838)));
        // One rosette every 28 px, an 8-pointed star with a coloured centre.
        for (float x = kSceneLeft + 14.0f; x < kW; x += 28.0f) {
            canvas.Fill(*Star({x, y}, 8, 8.0f, 4.0f), Solid(Rgb(0xF4F0E0)));
            canvas.Fill(*Circle({x, y}, 3.0f), Solid(Rgb(0xE8A828)));
        }
    }
    // A frieze of striding lions in yellow glaze, high on the wall.
    const auto lion = [&canvas](Vec2 at, float s) {
        const Colour gold = Rgb(0xE8B040), dark = Rgb(0x8A5A18);
        const ShapePtr body = Unite(Ellipse(at, 26.0f * s, 10.0f * s), Circle(at + Vec2{24.0f * s, -8.0f * s}, 10.0f * s));
        const ShapePtr legs = Unite(Unite(RoundedRect({at.x - 22.0f * s, at.y, at.x - 15.0f * s, at.y + 20.0f * s}, 2.0f),
                                          RoundedRect({at.x - 10.0f * s, at.y, at.x - 3.0f * s, at.y + 19.0f * s}, 2.0f)),
                                    Unite(RoundedRect({at.x + 8.0f * s, at.y, at.x + 15.0f * s, at.y + 20.0f * s}, 2.0f),
                                          RoundedRect({at.x + 18.0f * s, at.y, at.x + 25.0f * s, at.y + 19.0f * s}, 2.0f)));
        const ShapePtr tail = Polyline({at + Vec2{-25.0f * s, -2.0f * s}, at + Vec2{-36.0f * s, -12.0f * s}, at + Vec2{-40.0f * s, -6.0f * s}}, 3.0f * s);
        const ShapePtr mane = Circle(at + Vec2{20.0f * s, -8.0f * s}, 13.0f * s);
        const ShapePtr all = Unite(Unite(body, legs), Unite(tail, mane));
        canvas.Shadow(*all, {2.0f, 2.0f}, 2.0f, Rgb(0x000000, 0.5f));
        canvas.Fill(*all, LinearGradient(at - Vec2{0.0f, 20.0f * s}, Shade(gold, 1.2f), at + Vec2{0.0f, 20.0f * s}, Shade(gold, 0.75f)));
        // The mane is filled again in its own colour over the gradient so it stands apart from the
        // head.
        canvas.Fill(*mane, Solid(Rgb(0xC88A28)));
        canvas.Fill(*Circle(at + Vec2{26.0f * s, -10.0f * s}, 1.8f * s), Solid(dark));
        canvas.Bevel(*all, 2.0f * s, 0.5f);
    };
    // Both rows step 104 px, the lower starting 36 px further right, so the two rows of lions are
    // staggered.
    for (float x = kSceneLeft + 44.0f; x < kW; x += 104.0f)
        lion({x, 112.0f}, 0.9f);
    for (float x = kSceneLeft + 80.0f; x < kW; x += 104.0f)
        lion({x, 478.0f}, 0.9f);
    // Warm light on the wall round the braziers the board lights.
    for (const float x : {312.0f, 765.0f})
        canvas.Fill(*Circle({x, 520.0f}, 110.0f), RadialGradient({x, 520.0f}, 110.0f, {{0.0f, Rgb(0xFF9A40, 0.35f)}, {1.0f, Rgb(0xFF9A40, 0.0f)}}));
    // Stronger shading than the other countries' 0.3 or 0.35, as the glazed wall is busy right
    // behind the board.
    ShadeTheBoardsPlace(canvas, 0.62f);
    // The processional way: paving in the front.
    const Box road{kSceneLeft, 560.0f, kW, kH};
    canvas.Fill(*RoundedRect(road, 0.0f), Ashlar(Rgb(0x8A7A62), 20.0f, 46.0f, 5204));
    // Darkens the road towards the bottom, from 0.1 to 0.5 alpha.
    canvas.Fill(*RoundedRect(road, 0.0f), LinearGradient({0.0f, road.top}, Rgb(0x000000, 0.1f), {0.0f, road.bottom}, Rgb(0x000000, 0.5f)));

    PanelLook look;
    look.stage = 2;
    // The same Paint as the wall, evaluated at panel coordinates, so the panel looks built of the
    // same glazed bricks.
    look.body = bricks;
    look.rim = Rgb(0xD8A838);
    look.plate = Rgb(0x12205A);
    look.niche = Mottled(Solid(Rgb(0x0E1A48)), 5205, 24.0f, 0.2f);
    look.medallion = Rgb(0x2A2A5A);
    look.ornament = [](Canvas& c) {
        c.Fill(*RoundedRect(kFootBand, 3.0f), Solid(Rgb(0x10204A)));
        c.Stroke(*RoundedRect(kFootBand, 3.0f), 2.0f, Solid(Rgb(0xE8B838)));
        // A rosette every 26 px, stopping 6 px before the band's right end.
        for (float x = kFootBand.left + 14.0f; x < kFootBand.right - 6.0f; x += 26.0f) {
            c.Fill(*Star({x, (kFootBand.top + kFootBand.bottom) * 0.5f}, 8, 8.0f, 4.0f), Solid(Rgb(0xF4F0E0)));
            c.Fill(*Circle({x, (kFootBand.top + kFootBand.bottom) * 0.5f}, 3.0f), Solid(Rgb(0xE8A828)));
        }
    };
    PaintSidePanel(canvas, look);
}

// A pyramid: the face towards the light lit, the other in shade.
void PaintPyramid(Canvas& canvas, Vec2 apex, float halfBase, float baseY, const Colour& stone, bool litLeft)
{
    // front lies 18% of the half-base right of the apex. The line from apex to front splits the
    // pyramid into a wide left face and a narrow right face.
    const Vec2 left{apex.x - halfBase, baseY}, right{apex.x + halfBase, baseY}, front{apex.x + halfBase * 0.18f, baseY};
    // litLeft decides which face is light; each face gets one flat shade.
    canvas.Fill(*Polygon({left, apex, front}), Solid(Shade(stone, litLeft ? 1.12f : 0.6f)));
    canvas.Fill(*Polygon({front, apex, right}), Solid(Shade(stone, litLeft ? 0.62f : 1.08f)));
    // The courses of its blocks, faint.
    for (float t = 0.1f; t < 1.0f; t += 0.1f)
        canvas.Fill(*Polyline({apex + (left - apex) * t, apex + (right - apex) * t}, 0.8f), Solid(Rgb(0x000000, 0.12f)));
}

// A column of bundled papyrus stems with an open capital, painted bands.
void PaintLotusColumn(Canvas& canvas, const Box& box, const Colour& stone)
{
    const float w = box.Width();
    // The shaft is inset 12% of the width on each side and starts 0.9 of the width below the box's
    // top, leaving room for the capital.
    const Box shaft{box.left + w * 0.12f, box.top + w * 0.9f, box.right - w * 0.12f, box.bottom};
    canvas.Fill(*RoundedRect(shaft, 2.0f), [&](Vec2 p) {
        const float t = (p.x - shaft.left) / shaft.Width();
        // Five cosine cycles across the shaft give five stems, each slightly raised.
        const float stems = 0.5f + 0.5f * std::cos(t * 5.0f * 2.0f * kPi);
        // sin(t·π) rounds the shaft, darker at both sides. Worked example at the centre: t = 0.5
        // gives 1.2, and cos(5π) = -1 makes stems 0, so the shade is 1.2 × 0.92 = 1.104.
        return Shade(stone, (0.55f + 0.65f * std::sin(t * kPi)) * (0.92f + 0.08f * stems));
    });
    // Bands of blue, red and gold round the shaft.
    const Colour bands[3] = {Rgb(0x1E4A9A), Rgb(0xB03A2A), Rgb(0xE0B040)};
    for (int i = 0; i < 3; ++i) {
        // Three bands 5 px tall, 8 px apart, starting 14 px below the shaft's top.
        const float y = shaft.top + 14.0f + 8.0f * static_cast<float>(i);
        canvas.Fill(*RoundedRect({shaft.left, y, shaft.right, y + 5.0f}, 0.0f), Solid(WithAlpha(bands[i], 0.85f)));
    }
    // A trapezoid flaring from the shaft's top to 10% beyond each side of the box, at 0.25 of the
    // width below the box's top.
    const ShapePtr capital = Polygon({{shaft.left, shaft.top + 2.0f}, {box.left - w * 0.1f, box.top + w * 0.25f},
                                      {box.right + w * 0.1f, box.top + w * 0.25f}, {shaft.right, shaft.top + 2.0f}});
    canvas.Fill(*capital, LinearGradient({box.left, 0.0f}, Shade(stone, 1.15f), {box.right, 0.0f}, Shade(stone, 0.55f)));
    for (int i = 0; i < 5; ++i) {
        // Five lines, from points spread across the capital's top down to the shaft's centre, draw
        // the capital's leaves.
        const float x = box.left + w * (0.05f + 0.225f * static_cast<float>(i));
        canvas.Fill(*Polyline({{x, box.top + w * 0.3f}, {(shaft.left + shaft.right) * 0.5f, shaft.top}}, 2.0f), Solid(Rgb(0x1E6A4A, 0.7f)));
    }
    // A flat block on top of the capital, 12% wider than the box on each side.
    canvas.Fill(*RoundedRect({box.left - w * 0.12f, box.top, box.right + w * 0.12f, box.top + w * 0.25f}, 2.0f), Solid(Shade(stone, 0.9f)));
}

// Egypt: the pyramids and the Nile at sunset, seen from a painted temple
// porch with its winged sun over the door.
void PaintEgypt(Canvas& canvas)
{
    // The sun's x (560) is also the water's lightX, so the glitter path lies under the sun.
    const float horizon = 404.0f;
    PaintSky(canvas, horizon, {{0.0f, Rgb(0x2A2050)}, {0.4f, Rgb(0x8A4A6A)}, {0.75f, Rgb(0xE2824A)}, {1.0f, Rgb(0xF8CC74)}});
    PaintClouds(canvas, {kSceneLeft, 80.0f, kW, 280.0f}, Rgb(0xFFC890), Rgb(0x6A3A5A), 5301, 0.3f);
    PaintSun(canvas, {560.0f, 330.0f}, 34.0f, Rgb(0xFFEAA8), Rgb(0xFFB860, 0.6f), 170.0f);
    canvas.Fill(*Ridge(kSceneLeft, kW, horizon - 4.0f, 16.0f, horizon + 2.0f, 5302, 90.0f), Solid(Rgb(0xB07A58)));
    const Colour stone = Rgb(0xD8A268);
    // The two pyramids left of the sun get their right faces lit and the one right of it its left
    // face, so every lit face turns towards the sun.
    PaintPyramid(canvas, {370.0f, 248.0f}, 150.0f, horizon + 2.0f, stone, false);
    PaintPyramid(canvas, {470.0f, 320.0f}, 80.0f, horizon + 2.0f, Shade(stone, 0.95f), false);
    PaintPyramid(canvas, {716.0f, 286.0f}, 118.0f, horizon + 2.0f, stone, true);
    // The Nile, with the sky in it, and its green banks.
    PaintWater(canvas, horizon + 2.0f, 520.0f, Rgb(0xE8A070), Rgb(0x3A3A6A), Rgb(0xFFE0A0), 560.0f, 5303);
    // A low dark strip just below the horizon for the Nile's far bank, painted over the water's
    // top.
    canvas.Fill(*Ridge(kSceneLeft, kW, horizon + 10.0f, 8.0f, horizon + 14.0f, 5304, 40.0f), Solid(Rgb(0x3A4A28)));
    // Palms left of x = 500 lean right and those right of it lean left, so both groups lean into
    // the scene.
    for (const Vec2 at : {Vec2{296.0f, 470.0f}, Vec2{336.0f, 452.0f}, Vec2{770.0f, 462.0f}, Vec2{796.0f, 478.0f}})
        PaintPalm(canvas, at, 120.0f, at.x < 500.0f ? 0.16f : -0.18f, Rgb(0x6A4A2A), Rgb(0x3A6A2A));
    // Papyrus along the bank.
    for (int i = 0; i < 26; ++i) {
        // Stems 20 px apart, each pushed right by up to 8 px. Their keys (5310..5335 and
        // 5340..5365 for heights) do not overlap.
        const float x = kSceneLeft + 8.0f + 20.0f * static_cast<float>(i) + 8.0f * Scatter(5310u + static_cast<unsigned>(i));
        // Stem heights range from 24 to 44 px; each stem ends in a six-pointed star for its head.
        const float h = 24.0f + 20.0f * Scatter(5340u + static_cast<unsigned>(i));
        canvas.Fill(*Polyline({{x, 524.0f}, {x + 2.0f, 524.0f - h}}, 1.5f), Solid(Rgb(0x2A4A1E)));
        canvas.Fill(*Star({x + 2.0f, 524.0f - h}, 6, 6.0f, 2.0f), Solid(Rgb(0x4A7A2E)));
    }
    ShadeTheBoardsPlace(canvas, 0.35f);
    // The desert in the front, in rippled dunes.
    const ValueNoise dunes(5305);
    canvas.Fill(*Ridge(kSceneLeft, kW, 530.0f, 14.0f, kH, 5306, 70.0f), [&](Vec2 p) {
        // Sine bands about 10.5 px apart (2π / 0.6) in y, bent sideways by noise scaled by 8, so
        // the ripples wander.
        const float ripple = 0.5f + 0.5f * std::sin(p.y * 0.6f + dunes.Fractal(p.x / 50.0f, p.y / 20.0f, 3) * 8.0f);
        // Darkens by up to 0.25 over the 70 px below y = 530, so the dunes shade towards the
        // front.
        return Shade(Rgb(0xC89058), 0.78f + 0.18f * ripple - 0.25f * Clamp01((p.y - 530.0f) / 70.0f));
    });
    // The porch: a painted lintel with the winged sun, and the two columns.
    const Box lintel{kSceneLeft, 0.0f, kW, 44.0f};
    canvas.Fill(*RoundedRect(lintel, 0.0f), Sandstone(Rgb(0xC8A070), 5307, 30.0f));
    // A dark strip along the lintel's underside, from 38 to 44.
    canvas.Fill(*RoundedRect({kSceneLeft, 38.0f, kW, 44.0f}, 0.0f), Solid(Rgb(0x5A3A1A)));
    for (float x = kSceneLeft; x < kW; x += 24.0f) {
        static const std::uint32_t kBands[3] = {0x1E4A9A, 0xB03A2A, 0x2A8A6A};
        // The cell index, taken from x in 24 px steps, cycles through the three colours.
        const int band = static_cast<int>((x - kSceneLeft) / 24.0f) % 3;
        canvas.Fill(*RoundedRect({x + 2.0f, 30.0f, x + 22.0f, 36.0f}, 1.0f), Solid(Rgb(kBands[band])));
    }
    const Vec2 disc{534.0f, 17.0f};
    // side is -1 then 1 and mirrors every x offset, so the left wing is the right wing reflected
    // about the disc.
    for (int side = -1; side <= 1; side += 2) {
        for (int f = 0; f < 6; ++f) {
            const float fx = static_cast<float>(f);
            // Six feathers step outward 12 px apart from 14 px beyond the disc's centre, and each
            // sits 1 px lower than the one before.
            const float x0 = disc.x + static_cast<float>(side) * (14.0f + fx * 12.0f);
            canvas.Fill(*Polygon({{x0, disc.y - 8.0f + fx}, {x0 + static_cast<float>(side) * 14.0f, disc.y - 6.0f + fx * 1.4f},
                                  {x0 + static_cast<float>(side) * 12.0f, disc.y + 6.0f}, {x0, disc.y + 5.0f}}),
                        Solid(f % 2 == 0 ? Rgb(0x1E4A9A) : Rgb(0x2A8A6A)));
        }
    }
    // The gradient's centre is moved 3 px up and left, so the disc is lit from the upper left.
    canvas.Fill(*Circle(disc, 11.0f), RadialGradient(disc - Vec2{3.0f, 3.0f}, 14.0f, {{0.0f, Rgb(0xFFE890)}, {1.0f, Rgb(0xC0541A)}}));
    canvas.Bevel(*Circle(disc, 11.0f), 3.0f, 0.6f);
    // Columns flush with both scene edges, 34 px wide, from the lintel's foot at 44 down to the
    // bottom.
    for (const float x : {kSceneLeft + 2.0f, kW - 34.0f})
        PaintLotusColumn(canvas, {x, 44.0f, x + 34.0f, 600.0f}, Rgb(0xD0A46C));

    PanelLook look;
    look.stage = 3;
    const ValueNoise carve(5320);
    // Init-captures a Sandstone Paint and a copy of the noise, so the Paint owns both.
    look.body = [sand = Sandstone(Rgb(0xD8B078), 5321, 26.0f), carve](Vec2 p) {
        // Registers of carved signs: a cut line under each.
        Colour c = sand(p);
        // Registers are 36 px tall. The first 1.5 px of each is the darker cut line.
        const float row = std::fmod(p.y, 36.0f);
        if (row < 1.5f)
            return Shade(c, 0.6f);
        // One noise value per 12 px cell and register decides whether the cell holds a sign and
        // which kind.
        const float glyph = carve.At(std::floor(p.x / 12.0f) * 3.3f, std::floor(p.y / 36.0f) * 5.1f);
        const float fx = std::fmod(p.x, 12.0f), fy = row;
        // A sign appears only when the value passes 0.55 and the point lies in the cell's inner
        // area, x 3..9 and y 8..30. Values above 0.75 give a vertical stroke 2.4 px wide;
        // otherwise a diamond centred at (6, 19), 10 px tall where fx = 6.
        if (glyph > 0.55f && fx > 3.0f && fx < 9.0f && fy > 8.0f && fy < 30.0f &&
            (glyph > 0.75f ? std::fabs(fx - 6.0f) < 1.2f : std::fabs(fy - 19.0f) < 5.0f - std::fabs(fx - 6.0f)))
            return Shade(c, 0.72f);
        return c;
    };
    look.rim = palette::kGold;
    look.plate = Rgb(0x1A2A6A);
    look.niche = Sandstone(Rgb(0x6A4A2A), 5322, 20.0f);
    look.medallion = Rgb(0x6A2A14);
    look.ornament = [](Canvas& c) {
        const Colour colours[4] = {Rgb(0x1E4A9A), Rgb(0xE0B040), Rgb(0xB03A2A), Rgb(0x2A8A6A)};
        c.Fill(*RoundedRect(kFootBand, 2.0f), Solid(Rgb(0x3A2410)));
        int i = 0;
        // Cells 9 px wide, 11 px apart, while they fit the band. For the 242 px band from 16 this
        // gives 22 cells, the last at x = 249 ending exactly at 258.
        for (float x = kFootBand.left + 2.0f; x + 9.0f <= kFootBand.right; x += 11.0f, ++i)
            c.Fill(*RoundedRect({x, kFootBand.top + 3.0f, x + 9.0f, kFootBand.bottom - 3.0f}, 2.0f), Solid(colours[i % 4]));
    };
    PaintSidePanel(canvas, look);
}

// A mosaic of small stones: each tessera of the colour the pattern gives
// its centre, with grout between.
Paint Mosaic(float size, std::function<Colour(float, float)> pattern, unsigned seed)
{
    // Captures the pattern and the seed by value, so the returned Paint stays valid after Mosaic
    // returns.
    return [=](Vec2 p) {
        // cx and cy index the tessera; fx and fy give the point's position inside it.
        const float cx = std::floor(p.x / size), cy = std::floor(p.y / size);
        const float fx = p.x - cx * size, fy = p.y - cy * size;
        // The first pixel column and row of each tessera is grout, so each gap is 1 px wide.
        if (fx < 1.0f || fy < 1.0f)
            return Rgb(0x4A4038);
        // The pattern receives the tessera's indices, not pixel coordinates, so one colour covers
        // a whole tessera.
        const Colour c = pattern(cx, cy);
        // A hash of the tessera's indices and the seed gives each tessera its own shade, from 0.88
        // to 1.08.
        const float v = Scatter(seed + static_cast<unsigned>(cx * 7.0f + cy * 131.0f));
        // The last 2 px on the right and bottom of each tessera are 0.1 darker, giving each stone
        // a slight edge.
        return Shade(c, 0.88f + 0.2f * v - (fx > size - 2.0f || fy > size - 2.0f ? 0.1f : 0.0f));
    };
}

// Carthage: the white city on its hill and the round war harbour at noon,
// seen from a terrace with a mosaic floor.
void PaintCarthage(Canvas& canvas)
{
    const float horizon = 300.0f;
    // The water ends at 490, just above the terrace wall starting at 486.
    PaintSky(canvas, horizon, {{0.0f, Rgb(0x1E5AA8)}, {0.7f, Rgb(0x6AA8DC)}, {1.0f, Rgb(0xB8DCF0)}});
    PaintClouds(canvas, {kSceneLeft, 30.0f, kW, 230.0f}, Rgb(0xFFFFFF), Rgb(0x8AA8C8), 5401, 0.35f);
    PaintWater(canvas, horizon, 490.0f, Rgb(0x7AC0D0), Rgb(0x0E5A78), Rgb(0xF0FFFF), 620.0f, 5402);
    // The hill of the citadel with its houses, and the temple on top.
    const ShapePtr byrsa = Hill(kSceneLeft - 40.0f, 500.0f, horizon + 4.0f, {340.0f, 170.0f}, 5403);
    canvas.Fill(*byrsa, LinearGradient({0.0f, 170.0f}, Rgb(0xB8A070), {0.0f, horizon}, Rgb(0x7A7A4A)));
    for (int i = 0; i < 26; ++i) {
        const unsigned k = 5410u + static_cast<unsigned>(i) * 5u;
        const float x = kSceneLeft + 4.0f + 180.0f * Scatter(k);
        // Houses left of the crest may climb the full 120 px. To its right the allowance falls
        // linearly to 0 at x = 500; at x = 420 it is 0.5, allowing 60 px.
        const float slope = x < 340.0f ? 1.0f : 1.0f - (x - 340.0f) / 160.0f;
        // Each house's base is raised by a Scatter fraction of that allowance, so houses follow
        // the hill's slope.
        const float y = horizon + 6.0f - 120.0f * Scatter(k + 1u) * slope;
        const float w = 16.0f + 14.0f * Scatter(k + 2u), h = 12.0f + 10.0f * Scatter(k + 3u);
        const ShapePtr house = RoundedRect({x, y - h, x + w, y}, 1.0f);
        canvas.Shadow(*house, {2.0f, 1.0f}, 1.5f, Rgb(0x000000, 0.3f));
        canvas.Fill(*house, LinearGradient({x, 0.0f}, Rgb(0xF8F0E0), {x + w, 0.0f}, Rgb(0xC8B898)));
        canvas.Fill(*RoundedRect({x + w * 0.4f, y - h * 0.6f, x + w * 0.4f + 3.0f, y - h * 0.2f}, 0.5f), Solid(Rgb(0x3A3A40)));
    }
    // The temple box's centre, x = 341, sits almost on the hill's crest.
    DrawTemple(canvas, {306.0f, 128.0f, 376.0f, 178.0f}, 4, Rgb(0xF0E8D8));
    // The round harbour: ship sheds in a ring and the admiral's tower.
    const Vec2 ring{700.0f, horizon + 24.0f};
    canvas.Fill(*Ellipse(ring, 110.0f, 26.0f), Solid(Rgb(0x1E6A80)));
    for (int i = 0; i < 22; ++i) {
        // Angles from 1.05π to 1.95π give negative sines, so the 22 sheds lie on the ellipse's
        // upper half, the far side of the harbour.
        const float a = kPi * (1.05f + 0.9f * static_cast<float>(i) / 21.0f);
        const Vec2 at = ring + Vec2{std::cos(a) * 112.0f, std::sin(a) * 30.0f};
        // Each shed is a 10 by 12 px box with a circle of radius 5 on top; its door is painted
        // over it.
        const ShapePtr shed = Unite(RoundedRect({at.x - 5.0f, at.y - 12.0f, at.x + 5.0f, at.y}, 0.0f), Circle({at.x, at.y - 12.0f}, 5.0f));
        canvas.Fill(*shed, Solid(Rgb(0xF0E8D8)));
        canvas.Fill(*RoundedRect({at.x - 3.0f, at.y - 10.0f, at.x + 3.0f, at.y}, 1.0f), Solid(Rgb(0x2A3A48)));
    }
    // The island in the harbour's middle, painted after the sheds. The tower, its pole and its
    // pennant stand on it.
    canvas.Fill(*Ellipse(ring, 34.0f, 10.0f), Solid(Rgb(0xD8CCB0)));
    const ShapePtr tower = Unite(RoundedRect({ring.x - 14.0f, ring.y - 70.0f, ring.x + 14.0f, ring.y}, 1.0f), Circle({ring.x, ring.y - 70.0f}, 14.0f));
    canvas.Fill(*tower, LinearGradient({ring.x - 14.0f, 0.0f}, Rgb(0xFFF8E8), {ring.x + 14.0f, 0.0f}, Rgb(0xB8A888)));
    canvas.Fill(*Polyline({{ring.x, ring.y - 84.0f}, {ring.x, ring.y - 100.0f}}, 1.5f), Solid(Rgb(0x3A2A1A)));
    canvas.Fill(*Polygon({{ring.x, ring.y - 100.0f}, {ring.x + 14.0f, ring.y - 96.0f}, {ring.x, ring.y - 92.0f}}), Solid(Rgb(0x7A2A8A)));
    ShadeTheBoardsPlace(canvas, 0.35f);
    // The terrace: a low wall and its mosaic floor; palms at its ends.
    canvas.Fill(*RoundedRect({kSceneLeft, 486.0f, kW, 506.0f}, 0.0f), Sandstone(Rgb(0xE8DCC0), 5404, 20.0f));
    canvas.Fill(*RoundedRect({kSceneLeft, 500.0f, kW, 506.0f}, 0.0f), Solid(Rgb(0x1E7A7A)));
    // A 6 px mosaic whose pattern repeats every 12 tesserae. d is the Manhattan distance from
    // tessera (6, 6) of the repeat: d == 5 gives the diamond's outline, d < 3 its centre, and iy %
    // 12 == 0 a stripe. Tessera (1, 6) has d = 5, so it is part of the outline.
    const Paint floor = Mosaic(6.0f, [](float x, float y) {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        const int d = std::abs((ix % 12) - 6) + std::abs((iy % 12) - 6);
        if (d == 5)
            return Rgb(0x1E7A7A);
        if (d < 3)
            return Rgb(0xC8782A);
        return (iy % 12 == 0) ? Rgb(0x8A2A1A) : Rgb(0xF0E4C8);
    }, 5405);
    canvas.Fill(*RoundedRect({kSceneLeft, 506.0f, kW, kH}, 0.0f), floor);
    // Shades the floor near the wall, fading to nothing at the bottom.
    canvas.Fill(*RoundedRect({kSceneLeft, 506.0f, kW, kH}, 0.0f), LinearGradient({0.0f, 506.0f}, Rgb(0x000000, 0.25f), {0.0f, kH}, Rgb(0x000000, 0.0f)));
    // The palm's base at y = 500 is on the terrace wall, so its trunk rises in front of the wall
    // and the scene behind.
    PaintPalm(canvas, {286.0f, 500.0f}, 200.0f, 0.12f, Rgb(0x6A4A2A), Rgb(0x2A6A3A));
    PaintPalm(canvas, {786.0f, 500.0f}, 220.0f, -0.14f, Rgb(0x6A4A2A), Rgb(0x2A6A3A));

    PanelLook look;
    look.stage = 4;
    // The panel's mosaic: 7 px tesserae repeating every 8. d == 4 draws a diamond outline and d ==
    // 0 one coloured tessera at its centre.
    look.body = Mosaic(7.0f, [](float x, float y) {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        const int d = std::abs((ix % 8) - 4) + std::abs((iy % 8) - 4);
        return d == 4 ? Rgb(0x1E7A7A) : d == 0 ? Rgb(0xC8782A) : Rgb(0xE8DCC0);
    }, 5420);
    look.rim = palette::kBronze;
    look.plate = Rgb(0x0E3A40);
    look.niche = Mottled(Solid(Rgb(0x0A2A30)), 5421, 20.0f, 0.2f);
    look.medallion = Rgb(0x1E4A4A);
    look.ornament = [](Canvas& c) {
        c.Fill(*RoundedRect(kFootBand, 2.0f), Solid(Rgb(0xF0E4C8)));
        std::vector<Vec2> wave;
        // One point per pixel along the band: a sine of amplitude 6 px and period 22 px about the
        // band's middle, drawn as a 3 px polyline.
        for (float x = kFootBand.left + 2.0f; x <= kFootBand.right - 2.0f; x += 1.0f)
            wave.push_back({x, (kFootBand.top + kFootBand.bottom) * 0.5f + 6.0f * std::sin((x - kFootBand.left) / 22.0f * 2.0f * kPi)});
        c.Fill(*Polyline(wave, 3.0f), Solid(Rgb(0x1E7A7A)));
        c.Stroke(*RoundedRect(kFootBand, 2.0f), 1.5f, Solid(Rgb(0x1E7A7A)));
    };
    PaintSidePanel(canvas, look);
}

// Red porphyry: dark red stone speckled pale.
Paint Porphyry(unsigned seed)
{
    const ValueNoise cloud(seed);
    // Captures the noise and the seed by value, so the Paint is self-contained.
    return [=](Vec2 p) {
        Colour c = Shade(Rgb(0x7A2220), 0.8f + 0.35f * cloud.Fractal(p.x / 60.0f, p.y / 60.0f, 4));
        // The integer pixel coordinates and the seed are hashed, so the specks are fixed per pixel
        // and seed. About 7% of pixels pass 0.93 and get the pale mix.
        const float speck = Scatter(static_cast<unsigned>(p.x) * 7919u + static_cast<unsigned>(p.y) * 104729u + seed);
        if (speck > 0.93f)
            c = Mix(c, Rgb(0xE8C8B8), 0.55f);
        return c;
    };
}

// Rome: the forum in the late afternoon between two marble columns, an
// aqueduct across the hills, a temple and an arch, a floor of coloured
// marbles.
void PaintRome(Canvas& canvas)
{
    const float horizon = 330.0f;
    // No glitter is needed here: the scene has no water, and the sun sits over the hills.
    PaintSky(canvas, horizon, {{0.0f, Rgb(0x2A5A9A)}, {0.6f, Rgb(0x8AAACC)}, {1.0f, Rgb(0xF0D8A0)}});
    PaintClouds(canvas, {kSceneLeft, 60.0f, kW, 260.0f}, Rgb(0xFFE8C0), Rgb(0x8A7A8A), 5501, 0.32f);
    PaintSun(canvas, {380.0f, 250.0f}, 20.0f, Rgb(0xFFF4D0), Rgb(0xFFD890, 0.5f), 110.0f);
    // Hills with pines and cypresses, the aqueduct across them.
    canvas.Fill(*Ridge(kSceneLeft, kW, horizon - 30.0f, 60.0f, horizon + 40.0f, 5502, 130.0f), Solid(Rgb(0x6A7A5A)));
    for (int i = 0; i < 9; ++i) {
        // Cypresses about 60 px apart, each pushed right by up to 20 px, with heights from 46 to
        // 66 px. The three Scatter key ranges used here do not overlap.
        const float x = kSceneLeft + 20.0f + 60.0f * static_cast<float>(i) + 20.0f * Scatter(5510u + static_cast<unsigned>(i));
        PaintCypress(canvas, {x, horizon - 8.0f}, 46.0f + 20.0f * Scatter(5520u + static_cast<unsigned>(i)), Rgb(0x2A4A2A), 5530u + static_cast<unsigned>(i));
    }
    const Colour tufa = Rgb(0xC8A878);
    // The aqueduct's channel, a band 14 px tall at 260..274, carried on the piers below.
    canvas.Fill(*RoundedRect({kSceneLeft, horizon - 70.0f, kW, horizon - 56.0f}, 0.0f), Solid(tufa));
    for (float x = kSceneLeft; x < kW; x += 40.0f) {
        // One pier every 40 px, 10 px wide, reaching from under the channel to 30 px below the
        // horizon.
        const ShapePtr pier = RoundedRect({x, horizon - 56.0f, x + 10.0f, horizon + 30.0f}, 0.0f);
        canvas.Fill(*pier, Solid(Shade(tufa, 0.92f)));
        // Each arc is centred at x + 25, midway between this pier's right side (x + 10) and the
        // next pier (x + 40).
        canvas.Fill(*Arc({x + 25.0f, horizon - 40.0f}, 16.0f, 4.0f, kPi, 2.0f * kPi), Solid(tufa));
    }
    // The forum's paving from the hills' foot to the front.
    const ShapePtr plaza = RoundedRect({kSceneLeft, horizon + 24.0f, kW, 520.0f}, 0.0f);
    // Paving's joints converge on x = 537, in the middle of the plaza.
    canvas.Fill(*plaza, Paving(Rgb(0xD8C098), horizon + 24.0f, 520.0f, 9.0f, 5507));
    canvas.Fill(*plaza, LinearGradient({0.0f, horizon + 24.0f}, Rgb(0xF0D8A0, 0.35f), {0.0f, 520.0f}, Rgb(0x3A2A1A, 0.3f)));
    // A temple front on the left, an arch on the right.
    DrawTemple(canvas, {276.0f, 250.0f, 430.0f, 400.0f}, 6, palette::kMarble);
    const Box arch{640.0f, 230.0f, 800.0f, 420.0f};
    // The opening is a box with a circle of radius 30 on its top. The box runs to 421, 1 px past
    // the arch's bottom, so the subtraction cuts cleanly through the bottom edge.
    const ShapePtr archShape = Subtract(RoundedRect(arch, 0.0f), Unite(RoundedRect({690.0f, 320.0f, 750.0f, 421.0f}, 0.0f), Circle({720.0f, 320.0f}, 30.0f)));
    canvas.Shadow(*archShape, {4.0f, 3.0f}, 4.0f, Rgb(0x000000, 0.35f));
    canvas.Fill(*archShape, Marble(Rgb(0xE8E0D0), Rgb(0xA09080), 5503, 60.0f));
    // A band across the arch's upper part, above the opening's top at 290.
    canvas.Fill(*RoundedRect({640.0f, 250.0f, 800.0f, 270.0f}, 0.0f), Solid(Rgb(0xD8C8B0)));
    for (const float x : {655.0f, 765.0f})
        DrawColumn(canvas, {x, 272.0f, x + 20.0f, 420.0f}, Rgb(0xF0E8DA));
    ShadeTheBoardsPlace(canvas, 0.35f);
    // The floor: white marble with porphyry discs and green squares.
    const Box floor{kSceneLeft, 520.0f, kW, kH};
    canvas.Fill(*RoundedRect(floor, 0.0f), Marble(Rgb(0xE8E0D0), Rgb(0xA89888), 5504, 50.0f));
    // Discs every 80 px with a green ring 2 px outside each. A diamond sits halfway to the next
    // disc, at x + 40.
    for (float x = kSceneLeft + 30.0f; x < kW; x += 80.0f) {
        // A new Porphyry Paint is made for each disc, but with the same seed, so all discs share
        // one texture laid over absolute coordinates.
        canvas.Fill(*Circle({x, 562.0f}, 22.0f), Porphyry(5505));
        canvas.Stroke(*Circle({x, 562.0f}, 24.0f), 3.0f, Solid(Rgb(0x2A5A3A)));
        const float m = x + 40.0f;
        canvas.Fill(*Polygon({{m, 546.0f}, {m + 16.0f, 562.0f}, {m, 578.0f}, {m - 16.0f, 562.0f}}), Solid(Rgb(0x3A6A4A)));
    }
    canvas.Fill(*RoundedRect(floor, 0.0f), LinearGradient({0.0f, floor.top}, Rgb(0x000000, 0.0f), {0.0f, floor.bottom}, Rgb(0x000000, 0.35f)));
    // The architrave with its dentils, the gilt wreath in its middle, and
    // the two great columns.
    canvas.Fill(*RoundedRect({kSceneLeft, 0.0f, kW, 44.0f}, 0.0f), Marble(Rgb(0xF0E8DA), Rgb(0xA89888), 5506, 70.0f));
    // Dentils 7 px wide, 12 px apart, in the architrave's lower part.
    for (float x = kSceneLeft; x < kW; x += 12.0f)
        canvas.Fill(*RoundedRect({x + 2.0f, 34.0f, x + 9.0f, 42.0f}, 0.0f), Solid(Rgb(0xB8A890)));
    canvas.Fill(*RoundedRect({kSceneLeft, 42.0f, kW, 46.0f}, 0.0f), Solid(Rgb(0x7A2220)));
    DrawLaurelPair(canvas, {534.0f, 18.0f}, 13.0f, kPi * 0.6f, kPi * 1.45f, 9.0f, palette::kGold);
    // The great columns are drawn last, in front of the floor and the architrave's foot, flush
    // with the scene's edges.
    for (const float x : {kSceneLeft + 2.0f, kW - 36.0f})
        DrawColumn(canvas, {x, 46.0f, x + 34.0f, 600.0f}, Rgb(0xF2EADC));

    PanelLook look;
    look.stage = 5;
    look.body = Porphyry(5520);
    look.rim = palette::kGold;
    look.plate = Rgb(0x2A0C0A);
    look.niche = Mottled(Solid(Rgb(0x3A1210)), 5521, 24.0f, 0.2f);
    look.medallion = Rgb(0x4A1A12);
    look.ornament = [](Canvas& c) {
        c.Fill(*RoundedRect(kFootBand, 2.0f), Marble(Rgb(0xF0E8DA), Rgb(0xA89888), 5522, 30.0f));
        // The band's centre, x 137 and y 573. Leaves are placed outward from it on both sides.
        const Vec2 mid{(kFootBand.left + kFootBand.right) * 0.5f, (kFootBand.top + kFootBand.bottom) * 0.5f};
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 9; ++k) {
                // Nine leaf pairs per side, 12 px apart from 14 px out, so the outermost reach 110
                // px from the centre, inside the band's 121 px half-width.
                const float x = mid.x + static_cast<float>(side) * (14.0f + 12.0f * static_cast<float>(k));
                // The tilt's sign flips with side and between the upper and lower leaf, so each
                // pair splays and both sides mirror each other.
                c.Fill(*Ellipse({x, mid.y - 3.0f}, 5.0f, 2.2f, static_cast<float>(side) * 0.5f), Solid(palette::kGold));
                c.Fill(*Ellipse({x, mid.y + 3.0f}, 5.0f, 2.2f, -static_cast<float>(side) * 0.5f), Solid(palette::kGoldDark));
            }
        DrawRosette(c, mid, 8.0f, palette::kGold);
    };
    PaintSidePanel(canvas, look);
}

// Greece: the Aegean under a clear sky, the temple on the rock, a white
// village and cypresses, olive trees on a marble terrace.
void PaintGreece(Canvas& canvas)
{
    const float horizon = 330.0f;
    PaintSky(canvas, horizon, {{0.0f, Rgb(0x1A50B0)}, {0.65f, Rgb(0x5A98DC)}, {1.0f, Rgb(0xC0E0F8)}});
    PaintClouds(canvas, {kSceneLeft, 40.0f, kW, 220.0f}, Rgb(0xFFFFFF), Rgb(0xA8C0E0), 5601, 0.25f);
    // Distant islands, a short ridge between 420 and 640 on the horizon.
    canvas.Fill(*Ridge(420.0f, 640.0f, horizon - 6.0f, 22.0f, horizon + 2.0f, 5602, 60.0f), Solid(Rgb(0x7A8AB8)));
    // lightX 520 puts the glitter path near the middle of the sea; no sun is drawn.
    PaintWater(canvas, horizon, 526.0f, Rgb(0x5AA0D8), Rgb(0x0E3A7A), Rgb(0xFFFFFF), 520.0f, 5603);
    // The rock with its temple on the right.
    canvas.Fill(*Hill(560.0f, kW + 60.0f, horizon + 4.0f, {720.0f, 262.0f}, 5604), Sandstone(Rgb(0xB89A78), 5605, 30.0f));
    // A ledge of stone under the temple, from 262 to 290.
    canvas.Fill(*RoundedRect({640.0f, 262.0f, 800.0f, 290.0f}, 0.0f), Sandstone(Rgb(0xA88A68), 5609, 20.0f));
    DrawTemple(canvas, {646.0f, 168.0f, 800.0f, 266.0f}, 8, palette::kMarble);
    // The village on the cliff at the left, and cypresses.
    canvas.Fill(*Hill(kSceneLeft - 40.0f, 460.0f, horizon + 6.0f, {320.0f, 262.0f}, 5606), Sandstone(Rgb(0xA88A68), 5607, 30.0f));
    for (int i = 0; i < 14; ++i) {
        const unsigned k = 5610u + static_cast<unsigned>(i) * 5u;
        const float x = kSceneLeft + 6.0f + 130.0f * Scatter(k);
        // The same slope rule as Carthage's houses: full 56 px of lift left of x = 330, falling to
        // 0 at x = 450.
        const float y = horizon + 8.0f - 56.0f * Scatter(k + 1u) * (x < 330.0f ? 1.0f : 1.0f - (x - 330.0f) / 120.0f);
        const float w = 16.0f + 12.0f * Scatter(k + 2u), h = 12.0f + 8.0f * Scatter(k + 3u);
        canvas.Fill(*RoundedRect({x, y - h, x + w, y}, 1.0f), LinearGradient({x, 0.0f}, Rgb(0xFFFFFF), {x + w, 0.0f}, Rgb(0xC8D0D8)));
        canvas.Fill(*RoundedRect({x + w * 0.35f, y - h * 0.55f, x + w * 0.35f + 4.0f, y}, 1.0f), Solid(Rgb(0x1E5AB0)));
        // Every fourth house (i = 0, 4, 8 and 12) gets a dome on its roof.
        if (i % 4 == 0)
            canvas.Fill(*Circle({x + w * 0.5f, y - h}, w * 0.35f), Solid(Rgb(0x1E5AB0)));
    }
    for (const float x : {296.0f, 318.0f, 420.0f})
        PaintCypress(canvas, {x, horizon + 12.0f}, 80.0f, Rgb(0x1E3A24), 5620u + static_cast<unsigned>(x));
    ShadeTheBoardsPlace(canvas, 0.3f);
    // The terrace: a meander border and marble flags; olives at its ends.
    DrawMeanderBand(canvas, {kSceneLeft, 526.0f, kW, 546.0f}, Rgb(0x1E4A9A), Rgb(0xF0EEE8));
    canvas.Fill(*RoundedRect({kSceneLeft, 546.0f, kW, kH}, 0.0f), Ashlar(Rgb(0xE8E4DA), 27.0f, 80.0f, 5608));
    canvas.Fill(*RoundedRect({kSceneLeft, 546.0f, kW, kH}, 0.0f), LinearGradient({0.0f, 546.0f}, Rgb(0x000000, 0.1f), {0.0f, kH}, Rgb(0x000000, 0.3f)));
    PaintOlive(canvas, {292.0f, 540.0f}, 110.0f, 5630);
    PaintOlive(canvas, {778.0f, 540.0f}, 120.0f, 5631);

    PanelLook look;
    look.stage = 6;
    look.body = Marble(palette::kMarble, palette::kMarbleVein, 5640, 70.0f);
    look.rim = palette::kGold;
    look.plate = Rgb(0x1A3A7A);
    look.niche = Marble(Rgb(0x2A3A5A), Rgb(0x4A5A7A), 5641, 50.0f);
    look.medallion = Rgb(0x1E3A6A);
    look.ornament = [](Canvas& c) { DrawMeanderBand(c, kFootBand, Rgb(0x1E4A9A), Rgb(0xF0EEE8)); };
    PaintSidePanel(canvas, look);
}

// Troy: the great walls and towers under a stormy red sky, the plain before
// them with the besiegers' fires.
void PaintTroy(Canvas& canvas)
{
    const float horizon = 430.0f;
    PaintSky(canvas, horizon, {{0.0f, Rgb(0x1A1226)}, {0.45f, Rgb(0x4A2236)}, {0.8f, Rgb(0xA8443A)}, {1.0f, Rgb(0xE8884A)}});
    PaintClouds(canvas, {kSceneLeft, 20.0f, kW, 330.0f}, Rgb(0xE87A4A), Rgb(0x2A1420), 5701, 0.55f);
    // The walls: sloping courses of great blocks, battlements on top, two
    // towers.
    const Colour stone = Rgb(0x9A7A62);
    // One Ashlar Paint for the wall, its merlons and both towers. It is a function of absolute
    // position, so courses and joints line up wherever the pieces meet.
    const Paint ashlar = Ashlar(stone, 16.0f, 44.0f, 5702);
    const ShapePtr wall = Polygon({{kSceneLeft, 262.0f}, {kW, 262.0f}, {kW, horizon + 2.0f}, {kSceneLeft, horizon + 2.0f}});
    canvas.Fill(*wall, ashlar);
    canvas.Fill(*wall, LinearGradient({0.0f, 262.0f}, Rgb(0xFF8A50, 0.25f), {0.0f, horizon}, Rgb(0x000000, 0.35f)));
    // Merlons every 30 px, 18 px wide, from 246 to 263, overlapping the wall's top by 1 px so no
    // seam shows.
    for (float x = kSceneLeft; x < kW; x += 30.0f)
        canvas.Fill(*RoundedRect({x + 4.0f, 246.0f, x + 22.0f, 263.0f}, 0.0f), ashlar);
    // Each Box is copied by the range-for. The left tower is 72 px wide and the right one 90 px;
    // both stand on the same base line.
    for (const Box tower : {Box{300.0f, 190.0f, 372.0f, horizon + 2.0f}, Box{706.0f, 170.0f, 796.0f, horizon + 2.0f}}) {
        const ShapePtr body = RoundedRect(tower, 0.0f);
        canvas.Shadow(*body, {5.0f, 2.0f}, 6.0f, Rgb(0x000000, 0.45f));
        canvas.Fill(*body, ashlar);
        // A horizontal gradient, warm on the left and dark on the right, lights the towers from
        // the left.
        canvas.Fill(*body, LinearGradient({tower.left, 0.0f}, Rgb(0xFF9A60, 0.3f), {tower.right, 0.0f}, Rgb(0x000000, 0.4f)));
        // Merlons every 18 px along the tower's top, stopping 8 px before its right edge; they
        // also overlap the top by 1 px.
        for (float x = tower.left; x < tower.right - 8.0f; x += 18.0f)
            canvas.Fill(*RoundedRect({x, tower.top - 14.0f, x + 11.0f, tower.top + 1.0f}, 0.0f), ashlar);
        // A lit window at the tower's centre line, 8 px wide and 20 px tall, 30 px below its top.
        canvas.Fill(*RoundedRect({(tower.left + tower.right) * 0.5f - 4.0f, tower.top + 30.0f, (tower.left + tower.right) * 0.5f + 4.0f, tower.top + 50.0f}, 3.0f),
                    Solid(Rgb(0xFFB060, 0.9f)));
    }
    // The plain with the besiegers' fires.
    const ValueNoise dust(5703);
    canvas.Fill(*RoundedRect({kSceneLeft, horizon, kW, kH}, 0.0f), [&](Vec2 p) {
        // depth runs from 0 at the horizon to 1 at the bottom, turning the plain's colour darker
        // towards the front.
        const float depth = Clamp01((p.y - horizon) / (kH - horizon));
        const Colour c = Mix(Rgb(0x8A5A3A), Rgb(0x3A2418), depth);
        return Shade(c, 0.85f + 0.3f * dust.Fractal(p.x / 60.0f, p.y / 12.0f, 4));
    });
    for (int i = 0; i < 9; ++i) {
        const unsigned k = 5710u + static_cast<unsigned>(i) * 3u;
        // Fires spread over x 288..798 and y 444..494, each with a glow of radius 30 and a small
        // bright core on top.
        const Vec2 at{kSceneLeft + 20.0f + 510.0f * Scatter(k), horizon + 14.0f + 50.0f * Scatter(k + 1u)};
        canvas.Fill(*Circle(at, 30.0f), RadialGradient(at, 30.0f, {{0.0f, Rgb(0xFFA040, 0.5f)}, {1.0f, Rgb(0xFFA040, 0.0f)}}));
        canvas.Fill(*Ellipse(at, 3.0f, 4.0f), Solid(Rgb(0xFFE0A0)));
    }
    ShadeTheBoardsPlace(canvas, 0.35f);
    // Shields and spears leaning in the front at the left.
    for (int i = 0; i < 3; ++i) {
        // Three groups 22 px apart; the middle one sits 4 px higher.
        const Vec2 at{292.0f + 22.0f * static_cast<float>(i), 556.0f - 4.0f * static_cast<float>(i % 2)};
        // Each spear leans right, from 30 px below the shield's centre to 80 px above it, with its
        // bronze head at the top.
        canvas.Fill(*Polyline({{at.x - 10.0f, at.y + 30.0f}, {at.x + 14.0f, at.y - 80.0f}}, 2.5f), Solid(Rgb(0x5A3A1A)));
        canvas.Fill(*Polygon({{at.x + 14.0f, at.y - 80.0f}, {at.x + 10.0f, at.y - 92.0f}, {at.x + 20.0f, at.y - 96.0f}, {at.x + 18.0f, at.y - 80.0f}}),
                    Solid(palette::kBronzeLight));
        const ShapePtr shield = Circle(at, 18.0f);
        canvas.Shadow(*shield, {3.0f, 3.0f}, 3.0f, Rgb(0x000000, 0.5f));
        // The shield is a bronze disc with a rosette as its boss.
        DrawMetalPlate(canvas, *shield, {at.x - 18.0f, at.y - 18.0f, at.x + 18.0f, at.y + 18.0f}, palette::kBronze, false);
        DrawRosette(canvas, at, 6.0f, palette::kBronzeLight);
    }

    PanelLook look;
    look.stage = 7;
    const ValueNoise grain(5720);
    look.body = [grain](Vec2 p) {
        // Oak boards laid across, dark with age, with bronze nails.
        const float board = std::floor(p.y / 46.0f);
        // Dividing x by 80 and y by 3 stretches the noise along x, so the grain runs along the
        // boards.
        const float ring = grain.Fractal(p.x / 80.0f, p.y / 3.0f + board * 11.0f, 4);
        Colour c = Shade(Rgb(0x5A3A22), 0.7f + 0.45f * ring);
        const float seam = std::fmod(p.y, 46.0f);
        if (seam < 1.5f)
            return Shade(c, 0.4f);
        // nx is 0 where x is 20 modulo 40 and ny is 0 at 6 px below each seam, so there is one
        // nail every 40 px along each board.
        const float nx = std::fmod(p.x, 40.0f) - 20.0f, ny = seam - 6.0f;
        // A nail is the disc with nx² + ny² under 6, about 2.45 px in radius.
        if (nx * nx + ny * ny < 6.0f)
            return Mix(palette::kBronzeLight, palette::kBronzeDark, Clamp01((nx + ny) * 0.2f + 0.5f));
        return c;
    };
    look.rim = palette::kBronze;
    look.plate = Rgb(0x2A1A10);
    look.niche = Mottled(Solid(Rgb(0x3A2414)), 5721, 18.0f, 0.22f);
    look.medallion = Rgb(0x3A1E10);
    look.ornament = [](Canvas& c) {
        c.Fill(*RoundedRect(kFootBand, 3.0f), Solid(Rgb(0x2A1A10)));
        // A rosette every 22 px, stopping 6 px before the band's right end.
        for (float x = kFootBand.left + 12.0f; x < kFootBand.right - 6.0f; x += 22.0f)
            DrawRosette(c, {x, (kFootBand.top + kFootBand.bottom) * 0.5f}, 7.0f, palette::kBronzeLight);
    };
    PaintSidePanel(canvas, look);
}

} // namespace

void DrawCountryBackdrop(Canvas& canvas, int stage)
{
    // Built once, on the first call. The order matches each painter's look.stage, 1 to 7.
    static const std::function<void(Canvas&)> kCountries[7] = {PaintPhoenicia, PaintBabylon, PaintEgypt, PaintCarthage,
                                                                PaintRome,      PaintGreece,  PaintTroy};
    // Out-of-range stages are clamped rather than rejected: 0 or below paints the first country
    // and 8 or above the last. The clamped value minus one is the array index.
    kCountries[std::clamp(stage, 1, 7) - 1](canvas);
}
