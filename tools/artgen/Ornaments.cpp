/*
 * Paints the shared ornaments onto a Canvas by building shapes (rounded rects, polylines, circles,
 * polygons and their intersections and differences) and filling them with solid, gradient, grain
 * or per-pixel paints. Each function draws in layers, usually shadow first, then fill, then bevel
 * or stroke, so every later call sits over the earlier ones. Several build on others: DrawTemple
 * places DrawColumn once per column, DrawBronzeFrame paints its ring with DrawMetalPlate,
 * DrawLaurel shapes its leaves with Leaf, and DrawLaurelPair renders DrawLaurel into a scratch
 * canvas and mirrors it pixel by pixel. DrawLettering stacks glow, shadow, outline and fill from
 * one padded text mask, while Vignette and Ridge work from a per-pixel transform and value noise.
 */
#include "tools/artgen/Ornaments.h"

#include "tools/artgen/Palette.h"
#include "tools/artgen/ValueNoise.h"

#include <algorithm>
#include <cmath>

void DrawMeanderBand(Canvas& canvas, const Box& box, const Colour& line, const Colour& background)
{
    // A square box counts as horizontal, so the band runs left to right and its thickness is the
    // box height.
    const bool across = box.Width() >= box.Height();
    const float length = across ? box.Width() : box.Height();
    const float thickness = across ? box.Height() : box.Width();
    const float unit = thickness / 5.0f;
    // Maps band coordinates (along, across) to the picture.
    auto place = [&](float along, float side) {
        // along runs from the box's left edge (its top for an upright band) and side from its top
        // (its left), so one set of key coordinates serves both orientations.
        return across ? Vec2{box.left + along, box.top + side} : Vec2{box.left + side, box.top + along};
    };
    // The whole box is filled first so that every line below lies over the background colour.
    canvas.Fill(*RoundedRect(box, 0.0f), Solid(background));
    const float lineWidth = unit * 0.55f;
    // Border lines along both edges.
    for (float side : {unit * 0.35f, thickness - unit * 0.35f})
        canvas.Fill(*Polyline({place(0.0f, side), place(length, side)}, lineWidth * 0.7f), Solid(line));
    // The key: one continuous line, period four units, three units high.
    static const Vec2 kKey[] = {{0, 3}, {0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 3}};
    // Only whole periods are drawn, at least one even when the band is shorter than four units. A
    // band 512 long and 12 thick gives 512 / 9.6 = 53.3, so 53 periods.
    const int periods = std::max(1, static_cast<int>(std::floor(length / (unit * 4.0f))));
    // The period stretches so the whole periods fill the length exactly: 512 / 53 ≈ 9.66, so scale
    // ≈ 2.415 along the band, while across it one key unit stays one unit.
    const float period = length / static_cast<float>(periods);
    const float scale = period / 4.0f;
    std::vector<Vec2> points;
    // Each period adds the eight corners of kKey moved along by four key units; the 0.5 shifts the
    // pattern half a key unit in from the start, and key rows 0 to 3 map onto one to four units
    // across.
    for (int k = 0; k < periods; ++k)
        for (const Vec2& v : kKey)
            points.push_back(place((static_cast<float>(k) * 4.0f + v.x + 0.5f) * scale, unit + v.y * unit));
    // One last corner on the key's bottom row, where every period starts, ends the line after the
    // final period's inward turn.
    points.push_back(place((static_cast<float>(periods) * 4.0f + 0.5f) * scale, unit * 4.0f));
    // All periods form a single polyline, so the corners join with no seams between periods.
    canvas.Fill(*Polyline(points, lineWidth), Solid(line));
}

// A leaf: the lens where two circles overlap, pointed at both ends, from
// its base along the direction.
ShapePtr Leaf(Vec2 base, Vec2 direction, float length, float width)
{
    // half is the half-length along the leaf and w the half-width across it.
    const float half = length * 0.5f, w = width * 0.5f;
    // The radius of a circle through both tips that bulges w from the midline: r = (h² + w²) /
    // (2w). Length 10 and width 4 give half 5, w 2 and r = 29 / 4 = 7.25.
    const float radius = (half * half + w * w) / (2.0f * w);
    // The lens centre lies half the length along direction from the base; direction scales that
    // distance directly, so it is used as a unit vector.
    const Vec2 centre = base + direction * half;
    // side is direction turned a quarter turn.
    const Vec2 side{-direction.y, direction.x};
    // Each circle sits r − w off the midline, so its far edge reaches w past the midline on the
    // other side, and the two circles cross exactly at the base and at length along direction,
    // which gives the pointed ends.
    return Intersect(Circle(centre + side * (radius - w), radius), Circle(centre - side * (radius - w), radius));
}

void DrawLaurel(Canvas& canvas, Vec2 centre, float radius, float from, float to, float leafSize, const Colour& colour)
{
    // Stem and midribs use the colour at 55 % brightness.
    const Colour dark = Shade(colour, 0.55f);
    // The stem is an arc of the same circle, 12 % of the leaf size wide but never under one pixel.
    canvas.Fill(*Arc(centre, radius, std::max(1.0f, leafSize * 0.12f), from, to), Solid(dark));
    auto drawLeaf = [&](Vec2 base, Vec2 direction, float size) {
        // Each leaf is 42 % as wide as it is long.
        const ShapePtr leaf = Leaf(base, direction, size, size * 0.42f);
        // The shadow goes down before the leaf's fill, offset right and down, so only its offset
        // part stays visible.
        canvas.Shadow(*leaf, {0.8f, 1.2f}, 1.2f, Rgb(0x000000, 0.35f));
        const Vec2 mid = base + direction * (size * 0.5f);
        // across is perpendicular to the leaf and 0.3 of its size long; the gradient runs from a
        // lighter side to a darker one, which gives the leaf a fold.
        const Vec2 across{-direction.y * size * 0.3f, direction.x * size * 0.3f};
        canvas.Fill(*leaf, LinearGradient(mid - across, Shade(colour, 1.3f), mid + across, Shade(colour, 0.72f)));
        // The midrib runs from 10 % to 80 % of the leaf, 5 % of its size wide but at least 0.6
        // pixel, half transparent over the fill.
        canvas.Fill(*Polyline({base + direction * (size * 0.1f), base + direction * (size * 0.8f)}, std::max(0.6f, size * 0.05f)),
                    Solid(WithAlpha(dark, 0.6f)));
    };
    // Pairs of leaves along the branch, pointing towards its tip, smaller
    // towards it, and one leaf at the tip.
    const float step = leafSize * 0.55f / radius;
    // step is 0.55 leaf sizes of arc expressed in radians; the pair count truncates the span over
    // it, with at least one pair. Leaf size 16 on radius 60 gives step ≈ 0.147, and a span of
    // 0.32π ≈ 1.005 gives 6 pairs.
    const int pairs = std::max(1, static_cast<int>((to - from) / step));
    for (int i = 0; i < pairs; ++i) {
        // The 0.3 step offset keeps the first pair just inside from.
        const float a = from + (static_cast<float>(i) + 0.3f) * step;
        const Vec2 onArc = centre + Vec2{std::cos(a), std::sin(a)} * radius;
        // tangent is the arc's derivative, pointing the way the angle grows, so leaves lean
        // towards to.
        const Vec2 tangent{-std::sin(a), std::cos(a)};
        // Sizes shrink linearly by up to 30 % over the pairs: with 6 pairs the last pair is 0.75
        // of leafSize.
        const float size = leafSize * (1.0f - 0.3f * static_cast<float>(i) / static_cast<float>(pairs));
        // The two leaves of a pair turn 0.65 radian to either side of the tangent.
        for (int side = -1; side <= 1; side += 2)
            drawLeaf(onArc, Rotated(tangent, static_cast<float>(side) * 0.65f), size);
    }
    const Vec2 tip = centre + Vec2{std::cos(to), std::sin(to)} * radius;
    // The tip leaf, 0.7 of leafSize, points along the tangent at to; its base is pulled back 0.1
    // leafSize along it so it overlaps the end of the stem.
    drawLeaf(tip - Vec2{-std::sin(to), std::cos(to)} * (leafSize * 0.1f), Vec2{-std::sin(to), std::cos(to)}, leafSize * 0.7f);
}

void DrawLaurelPair(Canvas& canvas, Vec2 centre, float radius, float from, float to, float leafSize,
                    const Colour& colour)
{
    // The mirror line is the upright through the circle's centre.
    DrawLaurelPair(canvas, centre, radius, from, to, leafSize, colour, centre.x);
}

void DrawLaurelPair(Canvas& canvas, Vec2 centre, float radius, float from, float to, float leafSize,
                    const Colour& colour, float middle)
{
    // The branch goes onto a scratch canvas of the same size so it can be read back pixel by pixel
    // for the mirror.
    Canvas branch(canvas.Width(), canvas.Height());
    DrawLaurel(branch, centre, radius, from, to, leafSize, colour);
    // Pixel x mirrors onto the pixel whose centre lies as far on the other
    // side of the line.
    const int across = static_cast<int>(std::lround(2.0f * middle)) - 1;
    Canvas mirrored(canvas.Width(), canvas.Height());
    for (int y = 0; y < branch.Height(); ++y)
        for (int x = 0; x < branch.Width(); ++x)
            if (across - x >= 0 && across - x < branch.Width())
                mirrored.Set(across - x, y, branch.At(x, y));
    // The branch goes down first and its mirror over it, so where the two overlap the mirror
    // shows.
    canvas.Draw(branch, 0, 0);
    canvas.Draw(mirrored, 0, 0);
}

void DrawColumn(Canvas& canvas, const Box& box, const Colour& stone)
{
    const float w = box.Width();
    // The capital is 28 % of the width but at least 3 pixels and the base 20 % but at least 2; the
    // shaft fills between them, inset 12 % on each side.
    const float capital = std::max(3.0f, w * 0.28f);
    const float base = std::max(2.0f, w * 0.2f);
    const Box shaft{box.left + w * 0.12f, box.top + capital, box.right - w * 0.12f, box.bottom - base};
    // About one flute per 4 pixels of shaft, never fewer than 3.
    const int flutes = std::max(3, static_cast<int>(shaft.Width() / 4.0f));
    // The shaft lit from the left: a round profile with dark flutes.
    const Colour lit = Shade(stone, 1.15f), shade = Shade(stone, 0.55f);
    canvas.Fill(*RoundedRect(shaft, 0.0f), [&](Vec2 p) {
        // t runs from 0 at the shaft's left edge to 1 at its right.
        const float t = Clamp01((p.x - shaft.left) / shaft.Width());
        // round is 0 at both edges and 1 in the middle, the profile of a cylinder.
        const float round = std::sin(t * kPi);
        // flute peaks at 1 at every t = k / flutes, so grooves fall at evenly spaced points, both
        // edges included.
        const float flute = 0.5f + 0.5f * std::cos(t * static_cast<float>(flutes) * 2.0f * kPi);
        // The mix leans to lit in the middle and more on the left: at t = 0.25, round ≈ 0.707 and
        // the factor is 0.35 + 0.75 × 0.707 × 0.85 ≈ 0.80.
        Colour c = Mix(shade, lit, Clamp01(0.35f + 0.75f * round * (1.0f - 0.6f * t)));
        // Grooves darken by up to 18 %, scaled by round so they fade out towards the edges.
        return Shade(c, 1.0f - 0.18f * flute * round);
    });
    const Box abacus{box.left, box.top, box.right, box.top + capital * 0.45f};
    // The cushion under the abacus, centred 62 % of the way down the capital.
    const ShapePtr echinus = Ellipse({(box.left + box.right) * 0.5f, box.top + capital * 0.62f}, w * 0.42f, capital * 0.32f);
    // Lit left to right; the abacus slab drawn next covers its top.
    canvas.Fill(*echinus, LinearGradient({box.left, 0}, lit, {box.right, 0}, shade));
    // Three slabs in order: the abacus, the plinth, and a narrower band whose lower edge dips 0.1
    // base into the plinth's top, so it lies over it.
    for (const Box& b : {abacus, Box{box.left, box.bottom - base, box.right, box.bottom},
                         Box{box.left + w * 0.06f, box.bottom - base * 1.6f, box.right - w * 0.06f, box.bottom - base * 0.9f}}) {
        const ShapePtr slab = RoundedRect(b, 1.0f);
        canvas.Fill(*slab, LinearGradient({b.left, b.top}, lit, {b.right, b.bottom}, Shade(stone, 0.7f)));
        canvas.Bevel(*slab, 2.0f, 0.5f);
    }
}

void DrawTemple(Canvas& canvas, const Box& box, int columns, const Colour& stone)
{
    const float w = box.Width(), h = box.Height();
    // Steps take 5 %, the pediment 22 % and the architrave 10 % of the height.
    const float stepH = h * 0.05f;
    const float pedimentH = h * 0.22f;
    const float architraveH = h * 0.1f;
    const Colour lit = Shade(stone, 1.12f), dark = Shade(stone, 0.62f);
    // Steps, widest at the bottom.
    for (int i = 0; i < 3; ++i) {
        // Step i is raised i step heights and inset 2 % of the width more on each side, so step 0
        // is the widest and lowest.
        const float inset = static_cast<float>(i) * w * 0.02f;
        const Box step{box.left + inset, box.bottom - stepH * static_cast<float>(i + 1), box.right - inset,
                       box.bottom - stepH * static_cast<float>(i)};
        canvas.Fill(*RoundedRect(step, 0.0f), LinearGradient({0, step.top}, lit, {0, step.bottom}, dark));
    }
    const float colTop = box.top + pedimentH + architraveH;
    const float colBottom = box.bottom - stepH * 3.0f;
    const float inner = w * 0.06f;
    // The columns together take about 1 / 1.9 of the width between the 6 % insets. Width 400 with
    // 4 columns gives 352 / 7.6 ≈ 46.3 per column.
    const float colW = (w - 2.0f * inner) / (static_cast<float>(columns) * 1.9f);
    // gap spreads the rest so the first column starts at the left inset and the last ends at the
    // right one: (352 − 185.3) / 3 ≈ 55.6. A single column gets no gap and stands at the left
    // inset.
    const float gap = columns > 1 ? (w - 2.0f * inner - colW * static_cast<float>(columns)) / static_cast<float>(columns - 1) : 0.0f;
    // The dark inside of the porch behind the columns.
    canvas.Fill(*RoundedRect({box.left + inner + colW * 0.5f, colTop, box.right - inner - colW * 0.5f, colBottom}, 0.0f),
                LinearGradient({0, colTop}, Shade(stone, 0.3f), {0, colBottom}, Shade(stone, 0.45f)));
    for (int i = 0; i < columns; ++i) {
        const float x = box.left + inner + static_cast<float>(i) * (colW + gap);
        DrawColumn(canvas, {x, colTop, x + colW, colBottom}, stone);
    }
    // The architrave comes 0.6 of the inset in from each side, past the outer columns' edges.
    const Box architrave{box.left + inner * 0.6f, box.top + pedimentH, box.right - inner * 0.6f, colTop};
    canvas.Fill(*RoundedRect(architrave, 0.0f), LinearGradient({0, architrave.top}, lit, {0, architrave.bottom}, Shade(stone, 0.8f)));
    // Triglyph marks along the frieze.
    const int marks = columns * 2;
    // Two marks per column, each centred in an equal slice of the architrave.
    for (int i = 0; i < marks; ++i) {
        const float x = architrave.left + (static_cast<float>(i) + 0.5f) * architrave.Width() / static_cast<float>(marks);
        // Each mark is 3 pixels wide, from 45 % of the architrave height down to a pixel above its
        // bottom.
        canvas.Fill(*RoundedRect({x - 1.5f, architrave.top + architraveH * 0.45f, x + 1.5f, architrave.bottom - 1.0f}, 0.0f),
                    Solid(WithAlpha(dark, 0.6f)));
    }
    const ShapePtr pediment = Polygon({{box.left, box.top + pedimentH}, {(box.left + box.right) * 0.5f, box.top},
                                       {box.right, box.top + pedimentH}});
    canvas.Fill(*pediment, LinearGradient({0, box.top}, lit, {0, box.top + pedimentH}, Shade(stone, 0.85f)));
    // The tympanum is the pediment shrunk by 18 % of its height, at least 2 pixels, and shaded
    // darker inside the lit rim.
    const ShapePtr tympanum = Inflate(pediment, -std::max(2.0f, pedimentH * 0.18f));
    canvas.Fill(*tympanum, Solid(WithAlpha(dark, 0.45f)));
    canvas.Stroke(*pediment, 1.0f, Solid(WithAlpha(dark, 0.5f)));
}

void DrawRosette(Canvas& canvas, Vec2 centre, float radius, const Colour& metal)
{
    const ShapePtr boss = Circle(centre, radius);
    // The drop shadow goes down before the boss it belongs to.
    canvas.Shadow(*boss, {1.0f, 1.5f}, 1.5f, Rgb(0x000000, 0.45f));
    // The highlight centre sits 0.35 radius up and left and the gradient reaches 1.6 radii, so the
    // lower right edge is darkest.
    canvas.Fill(*boss, RadialGradient(centre - Vec2{radius, radius} * 0.35f, radius * 1.6f,
                                      {{0.0f, Shade(metal, 1.45f)}, {0.6f, metal}, {1.0f, Shade(metal, 0.55f)}}));
    // An eight-pointed star, outer radius 0.78 and inner 0.38 of the boss, darkened and half
    // transparent.
    const ShapePtr star = Star(centre, 8, radius * 0.78f, radius * 0.38f);
    canvas.Fill(*star, Solid(WithAlpha(Shade(metal, 0.6f), 0.55f)));
    canvas.Bevel(*boss, radius * 0.35f, 0.6f);
    canvas.Fill(*Circle(centre, radius * 0.22f), Solid(Shade(metal, 1.35f)));
}

void DrawMetalPlate(Canvas& canvas, const Shape& shape, const Box& box, const Colour& metal, bool sunken)
{
    // A sunken plate flips the sheen: darker at the top, slightly lighter at the bottom.
    const Colour top = Shade(metal, sunken ? 0.7f : 1.35f);
    const Colour middle = metal;
    const Colour bottom = Shade(metal, sunken ? 1.05f : 0.6f);
    // Stops at 0.45 and 0.55 make a sharp step across the middle; the gradient follows the box,
    // not the shape's own bounds.
    canvas.Fill(shape, LinearGradient({0, box.top}, {0, box.bottom},
                                      {{0.0f, top}, {0.45f, middle}, {0.55f, Shade(metal, 0.9f)}, {1.0f, bottom}}));
    // Two grain layers with different settings lay a texture over the sheen.
    canvas.Fill(shape, Grain(7, 30.0f, 0.7f, 0.16f));
    canvas.Fill(shape, Grain(8, 14.0f, 10.0f, 0.1f));
    // Bevel depth is 20 % of the box height capped at 6; a sunken plate gets a negative strength.
    canvas.Bevel(shape, std::min(6.0f, box.Height() * 0.2f), sunken ? -0.8f : 0.9f);
}

void DrawBronzeFrame(Canvas& canvas, const Box& box, float width, float radius, const Colour& metal)
{
    const ShapePtr outer = RoundedRect(box, radius);
    // The ring is the rounded box minus the box shrunk by width; the inner corner radius is radius
    // − width / 2, never below 0. Width 14 and radius 16 give 9.
    const ShapePtr frame = Subtract(outer, RoundedRect(box.Grown(-width), std::max(0.0f, radius - width * 0.5f)));
    canvas.Shadow(*frame, {2.0f, 3.0f}, 3.0f, Rgb(0x000000, 0.5f));
    // The ring's sheen spans the whole box height.
    DrawMetalPlate(canvas, *frame, box, metal, false);
    // An engraved line in the middle of the frame.
    canvas.Stroke(*RoundedRect(box.Grown(-width * 0.5f), std::max(0.0f, radius - width * 0.25f)), 1.2f,
                  Solid(WithAlpha(Shade(metal, 0.45f), 0.8f)));
    // The box shrinks 1.2 less here, so this light line runs 1.2 pixels further out than the dark
    // one, the engraving's lit edge.
    canvas.Stroke(*RoundedRect(box.Grown(-width * 0.5f + 1.2f), std::max(0.0f, radius - width * 0.25f)), 1.0f,
                  Solid(WithAlpha(Shade(metal, 1.5f), 0.5f)));
}

Box DrawLettering(Canvas& canvas, TitleLetterer& painter, const std::string& text, int pixelSize, int spacing,
                  Vec2 centreTop, const LetteringStyle& style)
{
    // The margin covers the widest effect: the outline, three shadow blurs plus 4, or three glow
    // radii, plus 2. The gold title style gives max(3, 16, 30) + 2 = 32.
    const int margin = std::max({style.outlineWidth, style.shadowBlur * 3 + 4, style.glowRadius * 3}) + 2;
    const Mask letters = painter.Render(text, pixelSize, spacing).Padded(margin);
    // An empty render gives an empty box and draws nothing.
    if (letters.Width() == 0)
        return {};
    // The padded mask is centred on x.
    const int left = static_cast<int>(std::lround(centreTop.x)) - letters.Width() / 2;
    // Moved up by the margin so the glyphs' top row lands at y.
    const int top = static_cast<int>(std::lround(centreTop.y)) - margin;
    // With no outline width, glow and shadow are cast from the plain letters.
    const Mask outlined = style.outlineWidth > 0 ? letters.Dilated(style.outlineWidth) : letters;
    // Layers go glow, shadow, outline, fill, each over the last.
    if (style.glowRadius > 0)
        canvas.Fill(outlined.Blurred(style.glowRadius), left, top, Solid(style.glow));
    // A shadow is drawn if it is blurred or offset; the offset is truncated to whole pixels.
    if (style.shadowBlur > 0 || style.shadowOffset.x != 0.0f || style.shadowOffset.y != 0.0f)
        canvas.Fill(outlined.Blurred(style.shadowBlur), left + static_cast<int>(style.shadowOffset.x),
                    top + static_cast<int>(style.shadowOffset.y), Solid(style.shadow));
    if (style.outlineWidth > 0)
        canvas.Fill(outlined, left, top, Solid(style.outline));
    const float textTop = static_cast<float>(top + margin);
    // textTop and textBottom bound the glyph rows without padding; the fill gradient spans just
    // these.
    const float textBottom = static_cast<float>(top + letters.Height() - margin);
    canvas.Fill(letters, left, top, LinearGradient({0, textTop}, {0, textBottom}, style.fill));
    // The returned box leaves out the margin on every side.
    return {static_cast<float>(left + margin), textTop, static_cast<float>(left + letters.Width() - margin), textBottom};
}

LetteringStyle GoldTitleLettering()
{
    LetteringStyle title;
    title.fill = {{0.0f, palette::kGoldLight}, {0.45f, palette::kGold}, {0.55f, Rgb(0xD8A030)}, {1.0f, palette::kGoldDark}};
    title.outline = palette::kInk;
    title.outlineWidth = 3;
    title.shadow = Rgb(0x000000, 0.7f);
    title.shadowBlur = 4;
    title.shadowOffset = {4.0f, 5.0f};
    title.glow = Rgb(0xFFE0A0, 0.35f);
    title.glowRadius = 10;
    return title;
}

void Vignette(Canvas& canvas, float strength)
{
    const float cx = static_cast<float>(canvas.Width()) * 0.5f, cy = static_cast<float>(canvas.Height()) * 0.5f;
    canvas.Transform([&](Colour c, int x, int y) {
        // dx and dy are scaled by half the size: 1 at the middle of each edge, about 1.41 at the
        // corners.
        const float dx = (static_cast<float>(x) - cx) / cx, dy = (static_cast<float>(y) - cy) / cy;
        // No darkening within 0.5 of the centre, full strength from 1.5 outwards. At a corner with
        // strength 0.4, SmoothStep gives about 0.98 and k ≈ 0.61.
        const float k = 1.0f - strength * SmoothStep(0.5f, 1.5f, std::sqrt(dx * dx + dy * dy));
        return Shade(c, k);
    });
}

ShapePtr Ridge(float left, float right, float baseY, float height, float bottom, unsigned seed, float roughness)
{
    // The same seed gives the same ridge.
    const ValueNoise noise(seed);
    std::vector<Vec2> points{{left, bottom}};
    // Samples every 4 pixels; the last may fall up to 4 short of right, and the edge from it runs
    // straight down to (right, bottom).
    for (float x = left; x <= right; x += 4.0f)
        points.push_back({x, baseY - height * noise.Fractal(x / roughness, 0.5f, 4)});
    points.push_back({right, bottom});
    return Polygon(std::move(points));
}
