/*
 * Draws the widget pictures: button plates, checkbox, slider track and thumb, edit box, panels,
 * tip-box pieces, cursors and the logo. Each public function takes its coordinates from the
 * canvas's own box (Whole) or its width and height, so the same recipe fits several sizes. MetalOf
 * and DrawInset are shared helpers here, and the plates, frames, rosettes and laurels come from
 * the ornament calls. Most recipes go in the same order: shadow or glow, then fill, bevel, strokes
 * and ornaments.
 */
#include "tools/artgen/WidgetArt.h"

#include "tools/artgen/Ornaments.h"
#include "tools/artgen/Palette.h"

#include <algorithm>
#include <cmath>

namespace {

// Active mixes bronze 55% of the way toward gold, Pressed shades it and Disabled greys it. Normal,
// and any value not listed, falls out of the switch to plain bronze.
Colour MetalOf(WidgetState state)
{
    switch (state) {
    case WidgetState::Active:
        return Mix(palette::kBronze, palette::kGold, 0.55f);
    case WidgetState::Pressed:
        return Shade(palette::kBronze, 0.8f);
    case WidgetState::Disabled:
        return Greyed(palette::kBronze, 0.8f);
    case WidgetState::Normal:
        break;
    }
    return palette::kBronze;
}

// A sunken field: dark rim inside, light lip outside.
void DrawInset(Canvas& canvas, const ShapePtr& shape, const Box& box, const Paint& fill)
{
    canvas.Fill(*shape, fill);
    // The bevel is 30% of the field's height, capped at 5: a 12-pixel field gets 3.6 and a
    // 20-pixel one gets 5.
    canvas.Bevel(*shape, std::min(5.0f, box.Height() * 0.3f), -0.9f);
}

} // namespace

void DrawButtonPlate(Canvas& canvas, WidgetState state)
{
    const Box whole = Whole(canvas);
    // The plate keeps 3 pixels clear on the right and 4 at the bottom, leaving room for the shadow
    // drawn below. Pressed moves the plate 1 right and 1.5 down and shortens that shadow's offset,
    // so the plate looks pushed in.
    const Box plate = Box{whole.left + 2.0f, whole.top + 2.0f, whole.right - 3.0f, whole.bottom - 4.0f}.Moved(
        state == WidgetState::Pressed ? Vec2{1.0f, 1.5f} : Vec2{0.0f, 0.0f});
    // The radius is 35% of the plate's height, capped at 12: a 30-pixel plate gets 10.5.
    const float radius = std::min(plate.Height() * 0.35f, 12.0f);
    const ShapePtr shape = RoundedRect(plate, radius);
    const Colour metal = MetalOf(state);
    if (state == WidgetState::Active)
        canvas.Glow(*shape, 2.5f, WithAlpha(palette::kGoldLight, 0.8f));
    canvas.Shadow(*shape, state == WidgetState::Pressed ? Vec2{0.5f, 0.5f} : Vec2{1.0f, 2.0f}, 1.5f, Rgb(0x000000, 0.55f));
    DrawMetalPlate(canvas, *shape, plate, metal, state == WidgetState::Pressed);
    // A field for the caption, framed by an engraved line with studs at the ends.
    const float inset = std::min(6.0f, plate.Height() * 0.16f);
    // The field's radius shrinks by the inset so its corners follow the plate's, with a floor of
    // 1. On a 30-pixel plate the inset is 4.8 and the radius drops from 10.5 to 5.7.
    const ShapePtr field = RoundedRect(plate.Grown(-inset), std::max(1.0f, radius - inset));
    canvas.Stroke(*field, 1.2f, Solid(WithAlpha(Shade(metal, 0.45f), 0.85f)));
    // A paler copy of the line, 0.8 down and right, makes the dark line read as engraved.
    canvas.Stroke(*Translate(field, {0.8f, 0.8f}), 0.8f, Solid(WithAlpha(Shade(metal, 1.6f), 0.45f)));
    // Studs go only on plates more than twice as wide as tall. Each sits 8 pixels inside the field
    // line at one end, on the plate's vertical middle.
    if (plate.Width() > plate.Height() * 2.0f) {
        const float cy = (plate.top + plate.bottom) * 0.5f;
        for (float cx : {plate.left + inset + 8.0f, plate.right - inset - 8.0f})
            DrawRosette(canvas, {cx, cy}, std::min(5.0f, plate.Height() * 0.12f), Shade(metal, 1.1f));
    }
    if (state == WidgetState::Disabled)
        canvas.Transform([](Colour c, int, int) { return WithAlpha(Greyed(c, 0.6f), c.a * 0.85f); });
}

void DrawCheckbox(Canvas& canvas, bool on)
{
    const Box whole = Whole(canvas);
    const Box outer = whole.Grown(-2.0f);
    const ShapePtr rim = RoundedRect(outer, 5.0f);
    canvas.Shadow(*rim, {1.0f, 1.5f}, 1.5f, Rgb(0x000000, 0.5f));
    DrawMetalPlate(canvas, *rim, outer, palette::kBronze, false);
    const Box inner = outer.Grown(-5.0f);
    DrawInset(canvas, RoundedRect(inner, 3.0f), inner, Papyrus(Shade(palette::kPapyrus, 0.9f), 11));
    if (on) {
        // All three tick points and the stroke width are fractions of the inner width. On a
        // 20-pixel box the points lie at (3.6, 10.4), (8.4, 15.6) and (17.2, 2.4) from its corner,
        // and the stroke is 4 wide.
        const float s = inner.Width();
        const ShapePtr tick = Polyline({{inner.left + s * 0.18f, inner.top + s * 0.52f},
                                        {inner.left + s * 0.42f, inner.top + s * 0.78f},
                                        {inner.left + s * 0.86f, inner.top + s * 0.12f}},
                                       s * 0.2f);
        canvas.Shadow(*tick, {1.0f, 1.0f}, 1.0f, Rgb(0x000000, 0.5f));
        canvas.Fill(*tick, LinearGradient({0, inner.top}, palette::kLapisLight, {0, inner.bottom}, palette::kLapisDeep));
        canvas.Bevel(*tick, 2.0f, 0.5f);
    }
}

void DrawSliderTrack(Canvas& canvas)
{
    const Box whole = Whole(canvas);
    // A radius of half the groove's height rounds its ends fully.
    const Box groove{whole.left + 1.0f, whole.top + 3.0f, whole.right - 1.0f, whole.bottom - 3.0f};
    const ShapePtr shape = RoundedRect(groove, groove.Height() * 0.5f);
    canvas.Glow(*shape, 2.0f, WithAlpha(palette::kGoldLight, 0.35f));
    DrawInset(canvas, shape, groove, LinearGradient({0, groove.top}, palette::kBronzeDark, {0, groove.bottom}, palette::kBronze));
    // i runs from 1 to 9, so nine marks sit at the tenths and none at the ends. Each mark is 1
    // pixel wide and stays 3 pixels inside the groove.
    for (int i = 1; i < 10; ++i) {
        const float x = groove.left + groove.Width() * static_cast<float>(i) / 10.0f;
        canvas.Fill(*RoundedRect({x - 0.5f, groove.top + 3.0f, x + 0.5f, groove.bottom - 3.0f}, 0.0f),
                    Solid(WithAlpha(palette::kGold, 0.5f)));
    }
}

void DrawSliderThumb(Canvas& canvas)
{
    const Box whole = Whole(canvas);
    // The shield keeps 3 pixels clear at the left and top and 4 at the right and bottom. Its sides
    // run straight down to 68% of the height, then meet in a point 4 pixels above the bottom;
    // Inflate grows it by 1.
    const float w = whole.Width(), h = whole.Height();
    // A shield shape: straight sides and a point at the bottom.
    const ShapePtr shape = Inflate(Polygon({{3.0f, 3.0f}, {w - 4.0f, 3.0f}, {w - 4.0f, h * 0.68f}, {w * 0.5f - 0.5f, h - 4.0f},
                                            {3.0f, h * 0.68f}}), 1.0f);
    canvas.Shadow(*shape, {1.0f, 1.5f}, 1.5f, Rgb(0x000000, 0.55f));
    DrawMetalPlate(canvas, *shape, whole, Mix(palette::kBronze, palette::kGold, 0.4f), false);
    // There are three grip lines, starting at a quarter of the height and spaced 4 pixels apart.
    // Each is a dark line with a paler one a pixel below it, spanning 30% to 70% of the width.
    for (int i = 0; i < 3; ++i) {
        const float y = h * 0.25f + static_cast<float>(i) * 4.0f;
        canvas.Fill(*Polyline({{w * 0.3f, y}, {w * 0.7f - 1.0f, y}}, 1.0f), Solid(WithAlpha(palette::kBronzeDark, 0.8f)));
        canvas.Fill(*Polyline({{w * 0.3f, y + 1.0f}, {w * 0.7f - 1.0f, y + 1.0f}}, 0.8f), Solid(WithAlpha(palette::kGoldLight, 0.5f)));
    }
}

void DrawEditBox(Canvas& canvas)
{
    const Box whole = Whole(canvas);
    const Box outer = whole.Grown(-1.5f);
    const ShapePtr rim = RoundedRect(outer, 6.0f);
    DrawMetalPlate(canvas, *rim, outer, palette::kBronze, false);
    const Box field = outer.Grown(-4.0f);
    DrawInset(canvas, RoundedRect(field, 3.0f), field, Papyrus(palette::kPapyrus, 21));
}

void DrawPapyrusPanel(Canvas& canvas)
{
    const Box whole = Whole(canvas);
    const Box outer = whole.Grown(-1.5f);
    const ShapePtr rim = RoundedRect(outer, 7.0f);
    DrawMetalPlate(canvas, *rim, outer, palette::kBronze, false);
    const Box sheet = outer.Grown(-5.0f);
    const ShapePtr sheetShape = RoundedRect(sheet, 3.0f);
    canvas.Fill(*sheetShape, Papyrus(palette::kPapyrus, 31));
    // Darker, worn edges of the sheet.
    canvas.Fill(*sheetShape, [sheetShape](Vec2 p) {
        const float d = -sheetShape->Distance(p);
        return Colour{0.45f, 0.3f, 0.12f, 0.35f * (1.0f - Clamp01(d / 14.0f))};
    });
    canvas.Bevel(*sheetShape, 4.0f, -0.7f);
}

void DrawFramedPanel(Canvas& canvas)
{
    const Box whole = Whole(canvas);
    // The right and bottom margins are larger, leaving room for the shadow's 2-by-3 offset and its
    // blur.
    const Box outer{whole.left + 2.0f, whole.top + 2.0f, whole.right - 4.0f, whole.bottom - 5.0f};
    const ShapePtr body = RoundedRect(outer, 12.0f);
    canvas.Shadow(*body, {2.0f, 3.0f}, 2.5f, Rgb(0x000000, 0.55f));
    canvas.Fill(*body, Marble(palette::kMarble, palette::kMarbleVein, 41, 60.0f));
    const float frame = 12.0f;
    DrawBronzeFrame(canvas, outer, frame, 12.0f, palette::kBronze);
    // The band starts 6 pixels inside the 12-pixel frame and is 18 pixels tall.
    const Box band{outer.left + frame + 6.0f, outer.top + frame + 6.0f, outer.right - frame - 6.0f, outer.top + frame + 24.0f};
    DrawMeanderBand(canvas, band, palette::kGold, palette::kTerracottaDark);
    canvas.Bevel(*RoundedRect(band, 0.0f), 2.0f, -0.6f);
    // The rosettes sit at the corners, half the frame's width in from the outer edge, on the
    // frame's midline.
    for (float x : {outer.left + frame * 0.5f, outer.right - frame * 0.5f})
        for (float y : {outer.top + frame * 0.5f, outer.bottom - frame * 0.5f})
            DrawRosette(canvas, {x, y}, 7.0f, palette::kBronzeLight);
}

void DrawFramedPanelWithWindow(Canvas& canvas, const Box& window)
{
    DrawFramedPanel(canvas);
    // A dark recess a little larger than the picture, in a bronze rim, so
    // the picture sits in the panel like a painting in its frame.
    const ShapePtr recess = RoundedRect(window.Grown(3.0f), 3.0f);
    canvas.Shadow(*recess, {1.0f, 2.0f}, 4.0f, Rgb(0x000000, 0.6f));
    canvas.Fill(*recess, Solid(Rgb(0x1A120A)));
    DrawBronzeFrame(canvas, window.Grown(11.0f), 8.0f, 6.0f, palette::kBronze);
    // A rosette 7 pixels outside each window corner lies between the recess edge at 3 and the
    // frame's box at 11.
    for (float x : {window.left - 7.0f, window.right + 7.0f})
        for (float y : {window.top - 7.0f, window.bottom + 7.0f})
            DrawRosette(canvas, {x, y}, 5.0f, palette::kGold);
}

void DrawTooltipAtlas(Canvas& canvas)
{
    // The frame as it shows on screen: 36 by 36 at the bottom-left.
    const float top = static_cast<float>(canvas.Height()) - 36.0f;
    const Box frame{0.5f, top + 0.5f, 35.5f, top + 35.5f};
    const ShapePtr body = RoundedRect(frame, 7.0f);
    canvas.Fill(*body, Papyrus(Shade(palette::kPapyrus, 1.02f), 51));
    // The 3-wide stroke, centred 2 pixels in, covers 0.5 to 3.5 from the edge. These are the same
    // rows as the rim in the Corner and Edge pieces of DrawTooltipPiece.
    canvas.Stroke(*RoundedRect(frame.Grown(-1.5f), 6.0f), 3.0f, LinearGradient({0, frame.top}, palette::kBronzeLight, {0, frame.bottom}, palette::kBronzeDark));
    canvas.Stroke(*RoundedRect(frame.Grown(-5.0f), 3.0f), 1.0f, Solid(WithAlpha(palette::kBronze, 0.7f)));
    // Ornaments for the lower-left and upper-right corners: a rosette on the
    // corner and a twig of laurel along each of its two edges, all on the
    // rim. The tips' words come up to a few pixels from the rim, so nothing
    // of an ornament may reach further in.
    for (int k = 0; k < 2; ++k) {
        // Each ornament is drawn into its own 32-by-28 canvas, so nothing can spill into its
        // neighbour, then copied into the top rows.
        Canvas sprig(32, 28);
        const float w = static_cast<float>(sprig.Width()), h = static_cast<float>(sprig.Height());
        // A twig lies on an arc so wide that it is all but straight.
        const float r = 400.0f;
        if (k == 0) {
            DrawLaurel(sprig, {7.0f, h - 3.0f + r}, r, -kPi * 0.5f, -kPi * 0.5f + 19.0f / r, 4.5f, palette::kGold);
            DrawLaurel(sprig, {3.0f + r, h - 7.0f}, r, kPi, kPi + 17.0f / r, 4.5f, palette::kGold);
            DrawRosette(sprig, {3.5f, h - 3.5f}, 3.0f, palette::kBronzeLight);
        } else {
            DrawLaurel(sprig, {w - 7.0f, 3.0f - r}, r, kPi * 0.5f, kPi * 0.5f + 19.0f / r, 4.5f, palette::kGold);
            DrawLaurel(sprig, {w - 3.0f - r, 7.0f}, r, 0.0f, 17.0f / r, 4.5f, palette::kGold);
            DrawRosette(sprig, {w - 3.5f, 3.5f}, 3.0f, palette::kBronzeLight);
        }
        canvas.Draw(sprig, k * 32, 0);
    }
}

void DrawTooltipArrow(Canvas& canvas)
{
    // The arrow is centred in the left half. Its head is 36 wide and 22 tall, and its shaft is 14
    // wide from y = 8 down to the head.
    const float half = static_cast<float>(canvas.Width()) * 0.5f;
    const float h = static_cast<float>(canvas.Height());
    const float cx = half * 0.5f, tipY = h - 6.0f;
    const ShapePtr arrow = Inflate(Polygon({{cx, tipY}, {cx - 18.0f, tipY - 22.0f}, {cx - 7.0f, tipY - 22.0f}, {cx - 7.0f, 8.0f},
                                            {cx + 7.0f, 8.0f}, {cx + 7.0f, tipY - 22.0f}, {cx + 18.0f, tipY - 22.0f}}),
                                   1.5f);
    canvas.Fill(*arrow, LinearGradient({cx - 18.0f, 0}, palette::kGoldLight, {cx + 18.0f, 0}, palette::kBronze));
    canvas.Bevel(*arrow, 4.0f, 0.8f);
    canvas.Stroke(*arrow, 1.5f, Solid(palette::kBronzeDark));
    // Offsetting the shadow by half the width puts it in the right half, beside the arrow rather
    // than under it.
    canvas.Shadow(*arrow, {half, 0.0f}, 3.0f, Rgb(0x000000, 0.45f));
}

void DrawTooltipPiece(Canvas& canvas, TipPiece piece)
{
    // The pieces are square, so s serves as both width and height.
    const float s = static_cast<float>(canvas.Width());
    const Paint paper = Papyrus(Shade(palette::kPapyrus, 1.02f), 51);
    const Paint rim = LinearGradient({0, 0}, palette::kBronzeLight, {0, s}, palette::kBronzeDark);
    switch (piece) {
    case TipPiece::Corner: {
        // The upper-left corner; the others are this one mirrored.
        const ShapePtr body = RoundedRect({0.5f, 0.5f, s * 2.0f, s * 2.0f}, 8.0f);
        canvas.Fill(*body, paper);
        canvas.Stroke(*RoundedRect({2.0f, 2.0f, s * 2.0f, s * 2.0f}, 7.0f), 3.0f, rim);
        break;
    }
    case TipPiece::Edge:
        // The top edge; the others are this one turned.
        canvas.Fill(*RoundedRect({0.0f, 0.5f, s, s}, 0.0f), paper);
        // The band from 0.5 to 3.5 matches the Corner piece's 3-wide stroke centred at 2, so edges
        // and corners meet.
        canvas.Fill(*RoundedRect({0.0f, 0.5f, s, 3.5f}, 0.0f), rim);
        break;
    case TipPiece::Fill:
        canvas.FillAll(paper);
        break;
    case TipPiece::Arrow: {
        // The triangle's tip is at (s/2, s-1) and its base lies along y = 2, so it points down.
        const ShapePtr arrow = Polygon({{s * 0.5f, s - 1.0f}, {1.0f, 2.0f}, {s - 1.0f, 2.0f}});
        canvas.Fill(*arrow, paper);
        canvas.Stroke(*arrow, 1.5f, rim);
        break;
    }
    }
}

void DrawCursor(Canvas& canvas, WidgetState state, float scale, Vec2 at)
{
    const Vec2 shift = state == WidgetState::Pressed ? Vec2{1.0f, 1.0f} : Vec2{0.0f, 0.0f};
    // The outline is in 32-unit cursor space, and each point becomes at + (p + shift) * scale.
    // With scale 45/32, the point (15.5, 16) lands at at + (21.8, 22.5).
    std::vector<Vec2> outline = {{1.5f, 1.5f}, {1.5f, 21.5f}, {6.0f, 17.0f}, {9.5f, 25.0f},
                                 {13.0f, 23.5f}, {9.5f, 16.0f}, {15.5f, 16.0f}};
    for (Vec2& p : outline)
        p = at + (p + shift) * scale;
    const ShapePtr arrow = Polygon(outline);
    Colour light = palette::kGoldLight, dark = palette::kBronze;
    if (state == WidgetState::Active) {
        light = Rgb(0xFFFFE0);
        dark = palette::kGold;
    } else if (state == WidgetState::Pressed) {
        light = palette::kGold;
        dark = palette::kBronzeDark;
    }
    // The Active cursor glows instead of casting a shadow.
    if (state == WidgetState::Active)
        canvas.Glow(*arrow, 3.5f * scale, WithAlpha(palette::kGoldLight, 0.7f));
    else
        canvas.Shadow(*arrow, Vec2{1.5f, 1.5f} * scale, 1.2f * scale, Rgb(0x000000, 0.5f));
    canvas.Fill(*arrow, LinearGradient(at + Vec2{0, 2} * scale, light, at + Vec2{14, 26} * scale, dark));
    canvas.Bevel(*arrow, 2.0f * scale, 0.35f);
    canvas.Stroke(*arrow, 1.2f * scale, Solid(palette::kInk));
}

void DrawBoardPointer(Canvas& canvas)
{
    // The pointer of the help board and the demo: the cursor grown from its
    // 32 pixels to 45, in the lower-left 45 x 45 of the picture (the help
    // board draws the whole picture 64 points tall, the demo only that
    // corner at 45 points).
    constexpr float kSide = 45.0f;
    const float height = static_cast<float>(canvas.Height());
    // On a 64-pixel canvas, at is (0, 19) and the scale is 1.40625.
    DrawCursor(canvas, WidgetState::Normal, kSide / 32.0f, Vec2{0.0f, height - kSide});
}

void DrawLogo(Canvas& canvas, TitleLetterer& serifBold)
{
    const float h = static_cast<float>(canvas.Height());
    // The disc's radius is 40% of the height, with 2 pixels clear on the left: at h = 100, r is 40
    // and the centre is (42, 50).
    const float r = h * 0.4f;
    const Vec2 centre{r + 2.0f, h * 0.5f};
    const ShapePtr disc = Circle(centre, r);
    canvas.Shadow(*disc, {1.0f, 2.0f}, 2.0f, Rgb(0x000000, 0.5f));
    canvas.Fill(*disc, RadialGradient(centre - Vec2{r, r} * 0.3f, r * 1.5f,
                                      {{0.0f, palette::kLapisLight}, {0.7f, palette::kLapis}, {1.0f, palette::kLapisDeep}}));
    canvas.Stroke(*disc, 3.0f, LinearGradient(centre - Vec2{r, r}, palette::kGoldLight, centre + Vec2{r, r}, palette::kGoldDark));
    // A wreath around the letter, stems low and tips high on either side.
    DrawLaurelPair(canvas, centre, r * 0.72f, 1.9f, 4.2f, r * 0.36f, palette::kGold);
    LetteringStyle mark;
    mark.fill = {{0.0f, palette::kGoldLight}, {1.0f, palette::kGold}};
    mark.outline = palette::kInk;
    mark.outlineWidth = 1;
    DrawLettering(canvas, serifBold, "T", static_cast<int>(r * 1.05f), 0, {centre.x, centre.y - r * 0.62f}, mark);
    LetteringStyle name;
    name.fill = {{0.0f, palette::kGoldLight}, {0.55f, palette::kGold}, {1.0f, palette::kBronze}};
    name.outline = palette::kInk;
    name.outlineWidth = 1;
    name.shadow = Rgb(0x000000, 0.6f);
    name.shadowBlur = 1;
    name.shadowOffset = {1.0f, 1.0f};
    // The name as large as fits beside the disc.
    const float textLeft = centre.x + r + 3.0f;
    const float room = static_cast<float>(canvas.Width()) - textLeft - 3.0f;
    const float textCentre = textLeft + room * 0.5f;
    // The size steps down by one from largest until the rendered width fits in room. It stops at 6
    // even if the text is still too wide.
    auto fitting = [&](const std::string& text, int largest) {
        int size = largest;
        while (size > 6 && static_cast<float>(serifBold.Render(text, size).Width()) > room)
            --size;
        return size;
    };
    DrawLettering(canvas, serifBold, "Tovarin", fitting("Tovarin", static_cast<int>(h * 0.34f)), 0, {textCentre, h * 0.2f}, name);
    // The subtitle keeps the name's shadow but drops the outline and uses flat gold.
    LetteringStyle small = name;
    small.outlineWidth = 0;
    small.fill = {{0.0f, palette::kGold}, {1.0f, palette::kGold}};
    DrawLettering(canvas, serifBold, "ENTERTAINMENT", fitting("ENTERTAINMENT", static_cast<int>(h * 0.14f)), 0,
                  {textCentre, h * 0.6f}, small);
}
