// fontgen: makes one bitmap font of the game from a TrueType face.
//
//   fontgen <face.ttf> <pixel size> <output folder> <name>
//           [--fill RRGGBB] [--outline <pixels> <RRGGBB>] [--plain-metrics]
//
// --plain-metrics keeps the plain face's advances, ascent and descent under
// an outline (see FontStyle::plainMetrics).
// Writes <output folder>/<name>.txt (the metrics) and <name>.png beside it.

#include "tools/fontgen/BitmapFontBuilder.h"
#include "tools/fontgen/FontMetrics.h"
#include "tools/fontgen/PngWriter.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using fontgen::FontMetrics;
using fontgen::GlyphMetrics;
using fontgen::FormatFontMetrics;

namespace {

// Reads the text as hexadecimal and rejects it when anything follows the digits or the value
// passes 0xFFFFFF; for example "1E1006" gives 0x1E1006, while "1E10G6" stops at 'G' and fails.
bool ParseColour(const char* text, std::uint32_t& colour)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 16);
    if (!end || *end != '\0' || value > 0xFFFFFFul)
        return false;
    colour = static_cast<std::uint32_t>(value);
    return true;
}

// Returns 2, so every bad argument gives exit status 2, apart from the status 1 used when building
// or writing fails.
int Usage()
{
    std::fprintf(stderr, "usage: fontgen <face.ttf> <pixel size> <output folder> <name> "
                         "[--fill RRGGBB] [--outline <pixels> <RRGGBB>] [--plain-metrics]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return Usage();
    FontStyle style;
    style.fontFile = argv[1];
    // std::atoi gives 0 for text that is not a number, so the range check below rejects it as
    // well.
    style.pixelSize = std::atoi(argv[2]);
    const std::string folder = argv[3];
    const std::string name = argv[4];
    if (style.pixelSize <= 0 || style.pixelSize > 200)
        return Usage();
    // Options come after the four fixed arguments, and each one takes its values with ++i. The
    // argc guards make sure those values exist; without them, an option falls through to the final
    // branch and prints the usage.
    for (int i = 5; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--fill" && i + 1 < argc) {
            if (!ParseColour(argv[++i], style.fill))
                return Usage();
        } else if (option == "--outline" && i + 2 < argc) {
            style.outline = std::atoi(argv[++i]);
            if (style.outline < 0 || style.outline > 8 || !ParseColour(argv[++i], style.outlineColour))
                return Usage();
        } else if (option == "--plain-metrics") {
            style.plainMetrics = true;
        } else {
            return Usage();
        }
    }

    FontMetrics metrics;
    FontPicture picture;
    std::string error;
    // Build fills both the metrics and the picture; when it fails, error holds the reason.
    if (!BitmapFontBuilder().Build(style, metrics, picture, error)) {
        std::fprintf(stderr, "fontgen: %s: %s\n", name.c_str(), error.c_str());
        return 1;
    }
    // The picture is written first, so if it fails no metrics file is made.
    const std::string picturePath = folder + "/" + name + ".png";
    if (!WriteRgbaPng(picturePath, picture.width, picture.height, picture.rgba)) {
        std::fprintf(stderr, "fontgen: can't write %s\n", picturePath.c_str());
        return 1;
    }
    const std::string metricsPath = folder + "/" + name + ".txt";
    std::ofstream out(metricsPath, std::ios::binary | std::ios::trunc);
    out << FormatFontMetrics(metrics);
    // A stream that could not open is already failed, so this one check covers both opening and
    // writing.
    if (!out.flush()) {
        std::fprintf(stderr, "fontgen: can't write %s\n", metricsPath.c_str());
        return 1;
    }
    return 0;
}
