#include "engine/render/Font.h"

#include "engine/platform/DamagedFiles.h"
#include "engine/platform/HtmlLog.h"
#include "engine/platform/Settings.h"
#include "engine/render/ImageLoader.h"
#include "engine/util/FileSystem.h"


const char* const kFontErrorTitle = "Font load error";

namespace {

int Scaled(int value, float scale)
{
    return static_cast<int>(static_cast<float>(value) * scale);
}

} // namespace

Font::Font(const std::string& fontName, float scale, bool deferPicture) : name(fontName)
{
    LoadBitmapFont(fontName, scale, deferPicture);
}

std::string Font::PngPictureName(const std::string& fontName)
{
    return "font\\" + fontName + ".png";
}

bool Font::LoadBitmapFont(const std::string& fontName, float scale, bool deferPicture)
{
    loaded = false;
    const std::string base = "font\\" + fontName;
    FontMetrics metrics;
    std::string error;
    if (!FontMetricsFile::Read(base + ".txt", metrics, error)) {
        LogError(kFontErrorTitle, "Font \"" + fontName + "\" skipped: " + error);
        // Texts in this font would be missing from the screens without a word.
        const std::string description = base + ".txt";
        const ReadStatus read = CheckReadable(description);
        ReportDamagedGameFile(description,
                              (read.Ok() ? "cannot be used (" + error + ")" : DescribeReadProblem(read)) +
                                  "; texts in the font \"" + fontName + "\" are not shown",
                              false);
        return false;
    }
    // Glyph lines missing at the end leave their glyphs empty, without a
    // word: the font loads with the glyphs it has.
    ascent = metrics.ascent;
    descent = metrics.descent;
    height = metrics.height;
    xOffset = metrics.xOffset;
    yOffset = metrics.yOffset;
    glyphs = std::move(metrics.glyphs);
    if (scale != 1.0f) {
        for (Glyph& g : glyphs) {
            g.x = Scaled(g.x, scale);
            g.y = Scaled(g.y, scale);
            g.cellWidth = Scaled(g.cellWidth, scale);
        }
        height = Scaled(height, scale);
        xOffset = Scaled(xOffset, scale);
        yOffset = Scaled(yOffset, scale);
    }

    std::string picture = PngPictureName(fontName);
    if (!g_settings.loadPngImages && !FileExists(picture))
        picture = base + ".tga";
    texture = std::make_unique<Texture>();
    if (deferPicture) {
        ImageLoadRequest request{&texture->image, picture};
        ReadImageInfo(request);
        // A picture whose header does not read is loaded now, to be told
        // of as any load is.
        deferPicture = !texture->image.IsEmpty();
    }
    if (!deferPicture)
        texture->image.Load(picture);
    texture->linearFilter = true;
    imageWidth = texture->image.width;
    imageHeight = texture->image.height;
    if (texture->image.IsEmpty()) {
        // The font is still added, without glyphs to draw. Its texts would
        // be missing from every screen without a word: the player hears
        // which picture it is.
        ReportDamagedGameFile(picture, "does not load; texts in the font \"" + fontName + "\" are not shown", false);
        texture.reset();
        imageWidth = imageHeight = 0;
        loaded = true;
        return true;
    }
    if (deferPicture)
        texture->DeferUpload(picture);
    else
        texture->Upload(true);
    loaded = true;
    return true;
}
