// The pictures the build draws, read back from the game folder the way the
// game's readers see them: PNG as 8-bit RGBA, the cursors as uncompressed
// 32-bit TGA with the origin at the bottom-left, the splashes as JPEG.

#include "tools/artgen/PictureTable.h"
#include "tests/support/TestEnvironment.h"
#include "tools/tests/PngPicture.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// Returns the game folder named by the environment variable read here, or an empty string when it
// is unset, in which case every path built below starts with a bare slash.
std::string GameDir()
{
    const char* dir = std::getenv("VELMORA_GAME_DIR");
    return dir ? dir : "";
}

// The IHDR fields: width, height, bit depth, colour type.
bool ReadPngHeader(const std::string& path, int& width, int& height, int& depth, int& colourType)
{
    // The whole file is read into a string. 33 bytes is the least a PNG can hold up to the end of
    // its first chunk: the 8-byte signature, the chunk's 4-byte length and 4-byte type, the 13
    // bytes of IHDR data and its 4-byte CRC. The first chunk must be IHDR, whose type sits at
    // offset 12.
    const std::string file = testing_support::ReadTextFile(path);
    if (file.size() < 33 || file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || file.compare(12, 4, "IHDR") != 0)
        return false;
    // Reads a big-endian 32-bit number. Each byte is cast to unsigned char first so that bytes of
    // 128 and over are not sign-extended from a signed char.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(file[at]) << 24) | (static_cast<unsigned char>(file[at + 1]) << 16) |
               (static_cast<unsigned char>(file[at + 2]) << 8) | static_cast<unsigned char>(file[at + 3]);
    };
    // The IHDR data begins at offset 16, after the signature, the length and the type, so width
    // and height are its first two words and the depth and colour type its next two bytes. An 800
    // x 600 RGBA picture yields 800, 600, 8 and 6, which is libpng's PNG_COLOR_TYPE_RGBA.
    width = be32(16);
    height = be32(20);
    depth = static_cast<unsigned char>(file[24]);
    colourType = static_cast<unsigned char>(file[25]);
    return true;
}

// An uncompressed 32-bit TGA as RGBA rows from the top.
bool ReadTga(const std::string& path, PngPicture& picture)
{
    // Accepts only one layout: image type 2 (uncompressed true colour), 32 bits a pixel, and a
    // descriptor of exactly 8 (eight alpha bits, with origin bits that put the first stored row at
    // the bottom). Anything else returns false rather than being converted.
    const std::string file = testing_support::ReadTextFile(path);
    if (file.size() < 18)
        return false;
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(file[at]); };
    if (byte(2) != 2 || byte(16) != 32 || byte(17) != 8)
        return false;
    // TGA sizes are little-endian 16-bit. A 32-pixel cursor has 32 in byte 12 and 0 in byte 13.
    picture.width = byte(12) | (byte(13) << 8);
    picture.height = byte(14) | (byte(15) << 8);
    // Pixels start after the 18-byte header and the image ID, whose length is byte 0.
    const size_t start = 18 + byte(0);
    // The size must match exactly, so no footer or trailing bytes are allowed. A 32 x 32 cursor
    // with no image ID must be 18 + 32 * 32 * 4 = 4114 bytes long.
    if (file.size() != start + static_cast<size_t>(picture.width * picture.height) * 4)
        return false;
    picture.rgba.resize(static_cast<size_t>(picture.width * picture.height) * 4);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Rows are stored bottom-up, so output row y reads stored row height - 1 - y. For a
            // 32-row cursor, output row 0 comes from stored row 31.
            const size_t from = start + (static_cast<size_t>((picture.height - 1 - y) * picture.width + x)) * 4;
            unsigned char* to = &picture.rgba[static_cast<size_t>(y * picture.width + x) * 4];
            // TGA stores each pixel as blue, green, red, alpha. The first and third bytes swap to
            // give RGBA, and alpha stays last.
            to[0] = byte(from + 2);
            to[1] = byte(from + 1);
            to[2] = byte(from);
            to[3] = byte(from + 3);
        }
    return true;
}

// Reads only the JPEG header through libjpeg's stdio source, without decoding any pixels, and
// reports the size and component count. The outputs are written even when the header is not OK, so
// callers must check the returned flag.
bool ReadJpegSize(const std::string& path, int& width, int& height, int& components)
{
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in)
        return false;
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    const bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    width = static_cast<int>(info.image_width);
    height = static_cast<int>(info.image_height);
    components = info.num_components;
    // The decompressor reads from the FILE, so it is destroyed before the file is closed.
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    return ok;
}

// The suffix test is case-sensitive, so ".TGA" does not match ".tga". The length check keeps
// compare from starting before the text when the suffix is longer than the text.
bool EndsWith(const std::string& text, const char* end)
{
    const size_t n = std::strlen(end);
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

// One row of the expected-output table: a path relative to the game folder and the size in pixels
// that its reader must report.
struct Wanted {
    const char* path;
    int width, height;
};

// The pictures the game's data names, with their sizes.
const Wanted kWanted[] = {
    {"fsdata/splash1.jpg", 800, 600},          {"fsdata/splash2.jpg", 800, 600},
    {"fsdata/splash1.png", 800, 600},          {"fsdata/splash2.png", 800, 600},
    {"data/textures/cur_normal.png", 32, 32},  {"data/textures/cur_active.png", 32, 32},
    {"data/textures/cur_press.png", 32, 32},
    {"fsdata/logo.png", 128, 64},              {"data/textures/cur_normal.tga", 32, 32},
    {"data/textures/cur_active.tga", 32, 32},  {"data/textures/cur_press.tga", 32, 32},
    {"data/textures/board_pointer.tga", 64, 64}, {"data/textures/board_pointer.png", 64, 64},
    {"data/textures/menu_back.png", 800, 600}, {"data/textures/options_back.png", 800, 600},
    {"data/textures/profile_back.png", 800, 600}, {"data/textures/map_back.png", 800, 600},
    {"data/textures/black.png", 8, 8},         {"data/textures/water.png", 256, 256},
    {"data/textures/scene_frame.png", 510, 425}, {"data/textures/scene_ship.png", 128, 96},
    {"data/textures/button_normal.png", 200, 48}, {"data/textures/button_active.png", 200, 48},
    {"data/textures/button_press.png", 200, 48}, {"data/textures/button_disabled.png", 200, 48},
    {"data/textures/button_small_normal.png", 48, 48}, {"data/textures/button_small_active.png", 48, 48},
    {"data/textures/button_small_press.png", 48, 48}, {"data/textures/checkbox_off.png", 32, 32},
    {"data/textures/checkbox_on.png", 32, 32}, {"data/textures/slider_track.png", 256, 16},
    {"data/textures/slider_thumb.png", 24, 32}, {"data/textures/editbox.png", 300, 40},
    {"data/textures/listbox.png", 300, 240},   {"data/textures/panel.png", 400, 300},
    {"data/textures/tip_frame.png", 64, 64},   {"data/textures/tip_arrow.png", 128, 64},
    {"data/textures/tip_corner.png", 16, 16},  {"data/textures/tip_edge.png", 16, 16},
    {"data/textures/tip_fill.png", 16, 16},    {"data/textures/tip_pointer.png", 16, 16},
    {"data/textures/logo.png", 128, 64},       {"data/textures/chips.png", 512, 64},
    {"data/textures/cell.png", 64, 64},        {"data/textures/board_frame.png", 512, 512},
    {"data/textures/particle.png", 32, 32},    {"data/textures/spark.png", 32, 32},
    {"data/textures/history_back.png", 800, 600}, {"data/textures/history_first_plane.png", 800, 600},
    {"data/textures/history_arc_mask.png", 512, 1024},
    {"data/textures/gallery/big1.png", 510, 425}, {"data/textures/gallery/locked1.png", 510, 425}, {"data/textures/gallery/small1.png", 70, 50},
    {"data/textures/gallery/list1.png", 80, 72},
    {"data/textures/gallery/big2.png", 510, 425}, {"data/textures/gallery/locked2.png", 510, 425}, {"data/textures/gallery/small2.png", 70, 50},
    {"data/textures/gallery/list2.png", 76, 72},
    {"data/textures/gallery/big3.png", 510, 425}, {"data/textures/gallery/locked3.png", 510, 425}, {"data/textures/gallery/small3.png", 70, 50},
    {"data/textures/gallery/list3.png", 80, 72},
    {"data/textures/gallery/big4.png", 510, 425}, {"data/textures/gallery/locked4.png", 510, 425}, {"data/textures/gallery/small4.png", 70, 50},
    {"data/textures/gallery/list4.png", 80, 72},
    {"data/textures/gallery/big5.png", 510, 425}, {"data/textures/gallery/locked5.png", 510, 425}, {"data/textures/gallery/small5.png", 70, 50},
    {"data/textures/gallery/list5.png", 80, 72},
    {"data/textures/gallery/big6.png", 510, 425}, {"data/textures/gallery/locked6.png", 510, 425}, {"data/textures/gallery/small6.png", 70, 50},
    {"data/textures/gallery/list6.png", 80, 72},
    {"data/textures/gallery/big7.png", 510, 425}, {"data/textures/gallery/locked7.png", 510, 425}, {"data/textures/gallery/small7.png", 70, 50},
    {"data/textures/gallery/list7.png", 80, 73},
    {"data/textures/gallery/active_up.png", 92, 88}, {"data/textures/gallery/active_right_shadow.png", 16, 64},
    {"data/textures/gallery/disable_shadow.png", 64, 64}, {"data/textures/gallery/disable_last_shadow.png", 80, 64},
    {"data/textures/gallery/locked.png", 22, 28},  {"data/textures/gallery_back.png", 800, 600},
    {"data/textures/scene_back.png", 800, 600},
    {"data/textures/sail/parus.png", 512, 512},    {"data/textures/sail/verevki.png", 512, 1024},
    {"data/textures/sail/machta.png", 512, 256},   {"data/textures/sail/cloud.png", 64, 64},
    {"data/textures/sail/sea.png", 256, 256},
    {"data/textures/sail_back.png", 800, 600},
    {"data/textures/button_narrow_normal.png", 128, 40}, {"data/textures/button_narrow_active.png", 128, 40},
    {"data/textures/button_narrow_press.png", 128, 40}, {"data/textures/menu_panel.png", 400, 360},
    {"data/textures/quit_panel.png", 600, 320},
    // The world map and the pages over the board.
    {"data/textures/map/earth.png", 800, 600}, {"data/textures/map/sea.png", 800, 600},
    {"data/textures/map/shimmer.png", 256, 256}, {"data/textures/map/waypoints.png", 128, 256},
    {"data/textures/map/flag.png", 64, 64},    {"data/textures/map/countries.png", 128, 256},
    {"data/textures/map/countries_off.png", 128, 256}, {"data/textures/map/art_light.png", 256, 256},
    {"data/textures/map/shard0.png", 128, 128}, {"data/textures/map/shard1.png", 128, 128},
    {"data/textures/map/shard2.png", 128, 128}, {"data/textures/map/shard3.png", 128, 128},
    {"data/textures/map/shard4.png", 128, 128}, {"data/textures/map/shard5.png", 128, 128},
    {"data/textures/map/shard6.png", 128, 128}, {"data/textures/map/shard7.png", 128, 128},
    {"data/textures/map/shard8.png", 128, 128}, {"data/textures/map/shard9.png", 128, 128},
    {"data/textures/map/shard10.png", 128, 128}, {"data/textures/map/title.png", 400, 110},
    {"data/textures/map/sea_name.png", 200, 32}, {"data/textures/map/bonus_icons.png", 128, 32},
    {"data/textures/map/wave.png", 256, 256},  {"data/textures/message_tiles.png", 120, 120},
    {"data/textures/message_shadow.png", 120, 120}, {"data/textures/statistics.png", 600, 432},
    {"data/textures/page_panel.png", 400, 300},
    // The main menu.
    {"data/textures/menu/sea.png", 800, 600}, {"data/textures/menu/colonnade.png", 800, 398},
    {"data/textures/menu/light_mask.png", 800, 600}, {"data/textures/menu/school_fish.png", 64, 16},
    {"data/textures/menu/weed.png", 64, 256}, {"data/textures/menu/bubble.png", 16, 16},
    {"data/textures/menu/gem1.png", 60, 60}, {"data/textures/menu/gem2.png", 60, 60},
    {"data/textures/menu/gem3.png", 60, 60}, {"data/textures/menu/gem4.png", 60, 60},
    {"data/textures/menu/gem5.png", 60, 60}, {"data/textures/menu/gem6.png", 60, 60},
    {"data/textures/menu/gem7.png", 60, 60}, {"data/textures/Shield/ray.jpg", 256, 64},
    {"data/textures/Shield/ray.png", 256, 64}, {"data/textures/Shield/ray1.jpg", 256, 64},
    {"data/textures/Shield/ray1.png", 256, 64}, {"data/textures/Shield/ray2.jpg", 256, 64},
    {"data/textures/Shield/ray2.png", 256, 64}, {"data/textures/menu/hiscore_panel.png", 420, 440},
    {"data/textures/menu/welcome.png", 150, 40}, {"data/textures/menu/change_player.png", 180, 36},
    {"data/textures/menu/change_player_glow.png", 180, 36}, {"fsdata/logo_na.png", 128, 64},
    {"fsdata/logo_a.png", 128, 64}, {"data/textures/menu/ss_color0.png", 192, 144},
    {"data/textures/menu/ss_bw0.png", 192, 144}, {"data/textures/menu/ss_color1.png", 192, 144},
    {"data/textures/menu/ss_bw1.png", 192, 144}, {"data/textures/menu/ss_color2.png", 192, 144},
    {"data/textures/menu/ss_bw2.png", 192, 144}, {"data/textures/menu/ss_color3.png", 192, 144},
    {"data/textures/menu/ss_bw3.png", 192, 144}, {"data/textures/fish/fish0_00.png", 128, 64},
    {"data/textures/fish/fish0_01.png", 128, 64}, {"data/textures/fish/fish0_02.png", 128, 64},
    {"data/textures/fish/fish0_03.png", 128, 64}, {"data/textures/fish/fish0_04.png", 128, 64},
    {"data/textures/fish/fish0_05.png", 128, 64}, {"data/textures/fish/fish0_06.png", 128, 64},
    {"data/textures/fish/fish0_07.png", 128, 64}, {"data/textures/fish/fish1_00.png", 128, 64},
    {"data/textures/fish/fish1_01.png", 128, 64}, {"data/textures/fish/fish1_02.png", 128, 64},
    {"data/textures/fish/fish1_03.png", 128, 64}, {"data/textures/fish/fish1_04.png", 128, 64},
    {"data/textures/fish/fish1_05.png", 128, 64}, {"data/textures/fish/fish1_06.png", 128, 64},
    {"data/textures/fish/fish1_07.png", 128, 64}, {"data/textures/fish/fish2_00.png", 128, 64},
    {"data/textures/fish/fish2_01.png", 128, 64}, {"data/textures/fish/fish2_02.png", 128, 64},
    {"data/textures/fish/fish2_03.png", 128, 64}, {"data/textures/fish/fish2_04.png", 128, 64},
    {"data/textures/fish/fish2_05.png", 128, 64}, {"data/textures/fish/fish2_06.png", 128, 64},
    {"data/textures/fish/fish2_07.png", 128, 64}, {"data/textures/fish/fish3_00.png", 128, 64},
    {"data/textures/fish/fish3_01.png", 128, 64}, {"data/textures/fish/fish3_02.png", 128, 64},
    {"data/textures/fish/fish3_03.png", 128, 64}, {"data/textures/fish/fish3_04.png", 128, 64},
    {"data/textures/fish/fish3_05.png", 128, 64}, {"data/textures/fish/fish3_06.png", 128, 64},
    {"data/textures/fish/fish3_07.png", 128, 64}, {"data/textures/fish/fish4_00.png", 128, 64},
    {"data/textures/fish/fish4_01.png", 128, 64}, {"data/textures/fish/fish4_02.png", 128, 64},
    {"data/textures/fish/fish4_03.png", 128, 64}, {"data/textures/fish/fish4_04.png", 128, 64},
    {"data/textures/fish/fish4_05.png", 128, 64}, {"data/textures/fish/fish4_06.png", 128, 64},
    {"data/textures/fish/fish4_07.png", 128, 64},
    {"data/textures/effects/flash.png", 128, 32},       {"data/textures/effects/flash_ball.png", 64, 64},
    {"data/textures/effects/energy2.png", 128, 32},     {"data/textures/effects/frame_piece.png", 16, 16},
    {"data/textures/effects/chip_shards.png", 256, 256}, {"data/textures/effects/cover_shards.png", 256, 256},
    {"data/textures/effects/chain1.png", 256, 64},      {"data/textures/effects/chain2.png", 256, 64},
    {"data/textures/effects/chain3.png", 256, 64},
    {"data/textures/effects/country_titles.png", 256, 256},
    {"data/textures/effects/go.png", 256, 256},
    {"data/textures/board/squares.png", 512, 512},
    {"data/textures/board/chip0.png", 512, 256},
    {"data/textures/board/chip1.png", 512, 256},
    {"data/textures/board/chip2.png", 512, 256},
    {"data/textures/board/chip3.png", 512, 256},
    {"data/textures/board/chip4.png", 512, 256},
    {"data/textures/board/chip5.png", 512, 256},
    {"data/textures/board/chip6.png", 512, 256},
    {"data/textures/board/chip7.png", 512, 256},
    {"data/textures/board/chip8.png", 512, 256},
    {"data/textures/board/chip9.png", 512, 256},
    {"data/textures/board/chip10.png", 512, 256},
    {"data/textures/board/chip11.png", 512, 256},
    {"data/textures/board/chip12.png", 512, 256},
    {"data/textures/board/chip13.png", 512, 256},
    {"data/textures/board/chip14.png", 512, 256},
    {"data/textures/board/chip15.png", 512, 256},
    {"data/textures/board/scope1.png", 512, 512},
    {"data/textures/help/helpback.png", 800, 600},
    {"data/textures/help/helpbg1.png", 800, 600},
    {"data/textures/help/helpbg2.png", 800, 600},
    {"data/textures/board/country1.png", 800, 600},
    {"data/textures/board/cells1.png", 512, 512},
    {"data/textures/board/scope2.png", 512, 512},
    {"data/textures/board/country2.png", 800, 600},
    {"data/textures/board/cells2.png", 512, 512},
    {"data/textures/board/scope3.png", 512, 512},
    {"data/textures/board/country3.png", 800, 600},
    {"data/textures/board/cells3.png", 512, 512},
    {"data/textures/board/scope4.png", 512, 512},
    {"data/textures/board/country4.png", 800, 600},
    {"data/textures/board/cells4.png", 512, 512},
    {"data/textures/board/scope5.png", 512, 512},
    {"data/textures/board/country5.png", 800, 600},
    {"data/textures/board/cells5.png", 512, 512},
    {"data/textures/board/scope6.png", 512, 512},
    {"data/textures/board/country6.png", 800, 600},
    {"data/textures/board/cells6.png", 512, 512},
    {"data/textures/board/scope7.png", 512, 512},
    {"data/textures/board/country7.png", 800, 600},
    {"data/textures/board/cells7.png", 512, 512},
    {"data/textures/board/sun1.png", 128, 128},
    {"data/textures/board/sun2.png", 128, 128},
    {"data/textures/board/sun3.png", 128, 128},
    {"data/textures/board/sun4.png", 128, 128},
    {"data/textures/board/sun5.png", 128, 128},
    {"data/textures/board/sun6.png", 128, 128},
    {"data/textures/board/sun7.png", 128, 128},
    {"data/textures/board/sun8.png", 128, 128},
    {"data/textures/board/sun9.png", 128, 128},
    {"data/textures/board/sun10.png", 128, 128},
    {"data/textures/board/sun11.png", 128, 128},
    {"data/textures/board/sun12.png", 128, 128},
    {"data/textures/board/sun13.png", 128, 128},
    {"data/textures/board/sun14.png", 128, 128},
    {"data/textures/board/sun15.png", 128, 128},
    {"data/textures/board/sun16.png", 128, 128},
    {"data/textures/board/sun17.png", 128, 128},
    {"data/textures/board/sun18.png", 128, 128},
    {"data/textures/board/sun_border.png", 128, 128},
    {"data/textures/board/sun_border_small.png", 128, 128},
    {"data/textures/board/timer_empty.png", 519, 22},
    {"data/textures/board/timer.png", 512, 32},
    {"data/textures/board/lives.png", 14, 14},
    {"data/textures/board/white.png", 8, 8},
    {"data/textures/board/arrow.png", 64, 64},
    {"data/textures/board/arrow_small.png", 64, 64},
    {"data/textures/board/energy.png", 64, 16},
    {"data/textures/board/koleso_troy.png", 256, 256},
    {"data/textures/board/babylon_torches.png", 512, 64},
    {"data/textures/board/babylon_mask.png", 256, 256},
    {"data/textures/board/rome_foot.png", 32, 48},
    {"data/textures/board/greece_branches.png", 256, 256},
    {"data/textures/board/menu_normal.png", 92, 34},
    {"data/textures/board/menu_active.png", 92, 34},
    {"data/textures/board/menu_press.png", 92, 34},
    {"data/textures/Particles/light.jpg", 64, 64},
    {"data/textures/Particles/light.png", 64, 64},
    {"data/textures/Fields/firefly.tga", 32, 32},
    {"data/textures/Fields/firefly.png", 32, 32},
    // The gems are cut to the shield's outlines.
    {"data/textures/Shield/back.png", 800, 600},     {"data/textures/Shield/GoldGem.png", 158, 84},
    {"data/textures/Shield/SkyGem.png", 131, 95},    {"data/textures/Shield/SunGem.png", 130, 154},
    {"data/textures/Shield/WaterGem.png", 123, 101}, {"data/textures/Shield/WeaponGem.png", 159, 81},
    {"data/textures/Shield/GrassGem.png", 134, 85},  {"data/textures/Shield/FireGem.png", 129, 88},
    {"data/textures/Shield/glow0.png", 256, 128},    {"data/textures/Shield/glow1.png", 256, 128},
    {"data/textures/Shield/glow2.png", 256, 128},    {"data/textures/Shield/glow3.png", 256, 128},
    {"data/textures/Shield/glow4.png", 256, 128},    {"data/textures/Shield/glow5.png", 256, 128},
    {"data/textures/Shield/glow6.png", 256, 128},    {"data/textures/Shield/pergament.png", 417, 512},
    // Each artefact whole and in sixteen pieces.
    {"data/textures/tips/stage_tip1.png", 64, 64},
    {"data/textures/tips/stage_tip2.png", 64, 64},
    {"data/textures/tips/stage_tip3.png", 64, 64},
    {"data/textures/tips/stage_tip4.png", 64, 64},
    {"data/textures/tips/stage_tip5.png", 64, 64},
    {"data/textures/tips/stage_tip6.png", 64, 64},
    {"data/textures/tips/stage_tip7.png", 64, 64},
    {"data/textures/tips/stage_tip8.png", 64, 64},
    {"data/textures/artefacts/art1_full.png", 256, 256},
    {"data/textures/artefacts/art1_1.png", 64, 64}, {"data/textures/artefacts/art1_2.png", 64, 64}, {"data/textures/artefacts/art1_3.png", 64, 64},
    {"data/textures/artefacts/art1_4.png", 64, 64}, {"data/textures/artefacts/art1_5.png", 64, 64}, {"data/textures/artefacts/art1_6.png", 64, 64},
    {"data/textures/artefacts/art1_7.png", 64, 64}, {"data/textures/artefacts/art1_8.png", 64, 64}, {"data/textures/artefacts/art1_9.png", 64, 64},
    {"data/textures/artefacts/art1_10.png", 64, 64}, {"data/textures/artefacts/art1_11.png", 64, 64}, {"data/textures/artefacts/art1_12.png", 64, 64},
    {"data/textures/artefacts/art1_13.png", 64, 64}, {"data/textures/artefacts/art1_14.png", 64, 64}, {"data/textures/artefacts/art1_15.png", 64, 64},
    {"data/textures/artefacts/art1_16.png", 64, 64},
    {"data/textures/artefacts/art2_full.png", 256, 256},
    {"data/textures/artefacts/art2_1.png", 64, 64}, {"data/textures/artefacts/art2_2.png", 64, 64}, {"data/textures/artefacts/art2_3.png", 64, 64},
    {"data/textures/artefacts/art2_4.png", 64, 64}, {"data/textures/artefacts/art2_5.png", 64, 64}, {"data/textures/artefacts/art2_6.png", 64, 64},
    {"data/textures/artefacts/art2_7.png", 64, 64}, {"data/textures/artefacts/art2_8.png", 64, 64}, {"data/textures/artefacts/art2_9.png", 64, 64},
    {"data/textures/artefacts/art2_10.png", 64, 64}, {"data/textures/artefacts/art2_11.png", 64, 64}, {"data/textures/artefacts/art2_12.png", 64, 64},
    {"data/textures/artefacts/art2_13.png", 64, 64}, {"data/textures/artefacts/art2_14.png", 64, 64}, {"data/textures/artefacts/art2_15.png", 64, 64},
    {"data/textures/artefacts/art2_16.png", 64, 64},
    {"data/textures/artefacts/art3_full.png", 256, 256},
    {"data/textures/artefacts/art3_1.png", 64, 64}, {"data/textures/artefacts/art3_2.png", 64, 64}, {"data/textures/artefacts/art3_3.png", 64, 64},
    {"data/textures/artefacts/art3_4.png", 64, 64}, {"data/textures/artefacts/art3_5.png", 64, 64}, {"data/textures/artefacts/art3_6.png", 64, 64},
    {"data/textures/artefacts/art3_7.png", 64, 64}, {"data/textures/artefacts/art3_8.png", 64, 64}, {"data/textures/artefacts/art3_9.png", 64, 64},
    {"data/textures/artefacts/art3_10.png", 64, 64}, {"data/textures/artefacts/art3_11.png", 64, 64}, {"data/textures/artefacts/art3_12.png", 64, 64},
    {"data/textures/artefacts/art3_13.png", 64, 64}, {"data/textures/artefacts/art3_14.png", 64, 64}, {"data/textures/artefacts/art3_15.png", 64, 64},
    {"data/textures/artefacts/art3_16.png", 64, 64},
    {"data/textures/artefacts/art4_full.png", 256, 256},
    {"data/textures/artefacts/art4_1.png", 64, 64}, {"data/textures/artefacts/art4_2.png", 64, 64}, {"data/textures/artefacts/art4_3.png", 64, 64},
    {"data/textures/artefacts/art4_4.png", 64, 64}, {"data/textures/artefacts/art4_5.png", 64, 64}, {"data/textures/artefacts/art4_6.png", 64, 64},
    {"data/textures/artefacts/art4_7.png", 64, 64}, {"data/textures/artefacts/art4_8.png", 64, 64}, {"data/textures/artefacts/art4_9.png", 64, 64},
    {"data/textures/artefacts/art4_10.png", 64, 64}, {"data/textures/artefacts/art4_11.png", 64, 64}, {"data/textures/artefacts/art4_12.png", 64, 64},
    {"data/textures/artefacts/art4_13.png", 64, 64}, {"data/textures/artefacts/art4_14.png", 64, 64}, {"data/textures/artefacts/art4_15.png", 64, 64},
    {"data/textures/artefacts/art4_16.png", 64, 64},
    {"data/textures/artefacts/art5_full.png", 256, 256},
    {"data/textures/artefacts/art5_1.png", 64, 64}, {"data/textures/artefacts/art5_2.png", 64, 64}, {"data/textures/artefacts/art5_3.png", 64, 64},
    {"data/textures/artefacts/art5_4.png", 64, 64}, {"data/textures/artefacts/art5_5.png", 64, 64}, {"data/textures/artefacts/art5_6.png", 64, 64},
    {"data/textures/artefacts/art5_7.png", 64, 64}, {"data/textures/artefacts/art5_8.png", 64, 64}, {"data/textures/artefacts/art5_9.png", 64, 64},
    {"data/textures/artefacts/art5_10.png", 64, 64}, {"data/textures/artefacts/art5_11.png", 64, 64}, {"data/textures/artefacts/art5_12.png", 64, 64},
    {"data/textures/artefacts/art5_13.png", 64, 64}, {"data/textures/artefacts/art5_14.png", 64, 64}, {"data/textures/artefacts/art5_15.png", 64, 64},
    {"data/textures/artefacts/art5_16.png", 64, 64},
    {"data/textures/artefacts/art6_full.png", 256, 256},
    {"data/textures/artefacts/art6_1.png", 64, 64}, {"data/textures/artefacts/art6_2.png", 64, 64}, {"data/textures/artefacts/art6_3.png", 64, 64},
    {"data/textures/artefacts/art6_4.png", 64, 64}, {"data/textures/artefacts/art6_5.png", 64, 64}, {"data/textures/artefacts/art6_6.png", 64, 64},
    {"data/textures/artefacts/art6_7.png", 64, 64}, {"data/textures/artefacts/art6_8.png", 64, 64}, {"data/textures/artefacts/art6_9.png", 64, 64},
    {"data/textures/artefacts/art6_10.png", 64, 64}, {"data/textures/artefacts/art6_11.png", 64, 64}, {"data/textures/artefacts/art6_12.png", 64, 64},
    {"data/textures/artefacts/art6_13.png", 64, 64}, {"data/textures/artefacts/art6_14.png", 64, 64}, {"data/textures/artefacts/art6_15.png", 64, 64},
    {"data/textures/artefacts/art6_16.png", 64, 64},
    {"data/textures/artefacts/art7_full.png", 256, 256},
    {"data/textures/artefacts/art7_1.png", 64, 64}, {"data/textures/artefacts/art7_2.png", 64, 64}, {"data/textures/artefacts/art7_3.png", 64, 64},
    {"data/textures/artefacts/art7_4.png", 64, 64}, {"data/textures/artefacts/art7_5.png", 64, 64}, {"data/textures/artefacts/art7_6.png", 64, 64},
    {"data/textures/artefacts/art7_7.png", 64, 64}, {"data/textures/artefacts/art7_8.png", 64, 64}, {"data/textures/artefacts/art7_9.png", 64, 64},
    {"data/textures/artefacts/art7_10.png", 64, 64}, {"data/textures/artefacts/art7_11.png", 64, 64}, {"data/textures/artefacts/art7_12.png", 64, 64},
    {"data/textures/artefacts/art7_13.png", 64, 64}, {"data/textures/artefacts/art7_14.png", 64, 64}, {"data/textures/artefacts/art7_15.png", 64, 64},
    {"data/textures/artefacts/art7_16.png", 64, 64},
};

// Picks the reader by extension: TGA for ".tga" and the PNG reader for everything else, so only
// PNG and TGA paths should be passed. A failed read is recorded with the path, but the test
// carries on with whatever the reader left in the picture.
PngPicture Load(const std::string& relative)
{
    PngPicture picture;
    const std::string path = GameDir() + "/" + relative;
    const bool ok = EndsWith(path, ".tga") ? ReadTga(path, picture) : ReadPng(path, picture);
    EXPECT_TRUE(ok) << path;
    return picture;
}

// A square picture that tiles: the step across the wrap is no larger than
// steps inside the picture.
void ExpectNoSeam(const PngPicture& picture)
{
    // Only one loop is used for both the rows and the columns, so the picture must be square.
    // Because the assertion is in a helper, it returns from the helper only, not from the calling
    // test.
    ASSERT_EQ(picture.width, picture.height);
    const int last = picture.width - 1;
    const int middle = picture.width / 2;
    // The difference between two pixels is the sum of absolute differences of red, green and blue.
    // Alpha is ignored. A step from (10, 20, 30) to (13, 18, 30) scores 3 + 2 + 0 = 5.
    auto step = [&](int x0, int y0, int x1, int y1) {
        int d = 0;
        for (int k = 0; k < 3; ++k)
            d += std::abs(picture.At(x0, y0)[k] - picture.At(x1, y1)[k]);
        return d;
    };
    // `inside` sums the steps across the picture's middle column and middle row, as a sample of
    // ordinary neighbour steps. `across` sums the steps from the last column to column 0 and from
    // the last row to row 0, which are the neighbours a viewer sees where two tiles meet.
    long inside = 0, across = 0;
    for (int i = 0; i <= last; ++i) {
        inside += step(middle - 1, i, middle, i) + step(i, middle - 1, i, middle);
        across += step(last, i, 0, i) + step(i, last, i, 0);
    }
    // The wrap may be up to twice as rough as the middle, plus one unit per pixel of width. For a
    // 256-wide picture whose middle steps total 1000, the wrap must total under 2256. If the
    // middle is flat and totals 0, the wrap must still stay under 256 across its 512 pairs.
    EXPECT_LT(across, inside * 2 + picture.width);
}

} // namespace

// Checks every table entry in two ways: a picture recipe produces it, and the file on disk decodes
// with the right format and size. The final count ties the recipes' output to the table, so
// neither holds an extra path.
TEST(GeneratedPictures, EveryPictureIsThereInItsFormatAndSize)
{
    // Gathers every output path of every recipe. The set collapses any path that two recipes both
    // write.
    std::set<std::string> made;
    for (const PictureRecipe& recipe : GamePictures())
        made.insert(recipe.paths.begin(), recipe.paths.end());
    for (const Wanted& wanted : kWanted) {
        SCOPED_TRACE(wanted.path);
        // Fails for a table entry that no recipe lists as an output.
        EXPECT_TRUE(made.count(wanted.path));
        const std::string path = GameDir() + "/" + wanted.path;
        int width = 0, height = 0;
        // For a PNG only the header is read, and it must say 8-bit RGBA. A TGA is read in full,
        // because its reader already checks the layout. Any other extension is treated as a JPEG.
        if (EndsWith(path, ".png")) {
            int depth = 0, colourType = 0;
            // An unreadable file ends the whole test here, so the later entries go unchecked until
            // it is readable.
            ASSERT_TRUE(ReadPngHeader(path, width, height, depth, colourType));
            EXPECT_EQ(depth, 8);
            EXPECT_EQ(colourType, PNG_COLOR_TYPE_RGBA);
        } else if (EndsWith(path, ".tga")) {
            PngPicture picture;
            ASSERT_TRUE(ReadTga(path, picture));
            width = picture.width;
            height = picture.height;
        } else {
            int components = 0;
            ASSERT_TRUE(ReadJpegSize(path, width, height, components));
            // Three components means colour without alpha, as JPEG holds no alpha channel.
            EXPECT_EQ(components, 3);
        }
        EXPECT_EQ(width, wanted.width);
        EXPECT_EQ(height, wanted.height);
    }
    // And nothing in the table goes unchecked.
    EXPECT_EQ(made.size(), std::size(kWanted));
}

// The listed backdrops must be fully opaque, and the veil picture must also be pure black in every
// pixel.
TEST(GeneratedPictures, BackdropsAreOpaqueAndTheVeilIsBlack)
{
    for (const char* name : {"menu_back", "options_back", "profile_back", "map_back", "water", "black"}) {
        SCOPED_TRACE(name);
        const PngPicture p = Load(std::string("data/textures/") + name + ".png");
        // Starting at index 3 and stepping by 4 visits only the alpha byte of each RGBA pixel. The
        // assertion stops at the first translucent pixel instead of reporting every one.
        for (size_t i = 3; i < p.rgba.size(); i += 4)
            ASSERT_EQ(p.rgba[i], 255);
    }
    // Channels are unsigned bytes, so a zero sum means red, green and blue are each 0. Alpha is
    // left to the loop above.
    const PngPicture black = Load("data/textures/black.png");
    for (size_t i = 0; i < black.rgba.size(); i += 4)
        EXPECT_EQ(black.rgba[i] + black.rgba[i + 1] + black.rgba[i + 2], 0);
}

TEST(GeneratedPictures, WaterTilesWithoutASeam)
{
    const PngPicture water = Load("data/textures/water.png");
    // The size is pinned before the seam check, which needs a square picture.
    ASSERT_EQ(water.width, 256);
    ExpectNoSeam(water);
}

TEST(GeneratedPictures, RepeatedPicturesArePowersOfTwoAndTheSeaTiles)
{
    // The sail scene sets these to repeat: padded to a power of two, they
    // would repeat their padding.
    for (const char* path : {"data/textures/sail/parus.png", "data/textures/sail/verevki.png",
                             "data/textures/sail/machta.png", "data/textures/sail/cloud.png",
                             "data/textures/sail/sea.png", "data/textures/history_arc_mask.png"}) {
        SCOPED_TRACE(path);
        const PngPicture p = Load(path);
        // A power of two has a single bit set, so ANDing it with itself minus one clears it: 512 &
        // 511 is 0, while 510 & 509 is 508 and fails.
        EXPECT_EQ(p.width & (p.width - 1), 0);
        EXPECT_EQ(p.height & (p.height - 1), 0);
    }
    // Of the repeated pictures, only the sea is also checked for a seam where it wraps.
    ExpectNoSeam(Load("data/textures/sail/sea.png"));
}

TEST(GeneratedPictures, TheArchIsOpenAndItsGlowFadesTowardsTheMiddle)
{
    const PngPicture arch = Load("data/textures/history_first_plane.png");
    // The arch must be fully transparent at the screen's centre and fully opaque at a point near
    // the left edge and at a point near the top.
    EXPECT_EQ(arch.At(400, 300)[3], 0) << "the fish swim behind the opening";
    EXPECT_EQ(arch.At(40, 300)[3], 255);
    EXPECT_EQ(arch.At(400, 20)[3], 255);
    const PngPicture glow = Load("data/textures/history_arc_mask.png");
    // The bottom row is the screen's bottom: the right column's inner edge
    // (x 650 on the screen, 250 in the picture) glows, the middle does not.
    const int row = glow.height - 1 - 200;
    EXPECT_GT(glow.At(250, row)[3], 180);
    EXPECT_LT(glow.At(0, row)[3], 5);
    // Full red in the glow's colour, alongside the alpha checks, shows it is drawn white for
    // tinting.
    EXPECT_EQ(glow.At(250, row)[0], 255) << "white, for the lights to tint";
}

TEST(GeneratedPictures, SpritesHaveClearSurroundings)
{
    // One probe per picture: one pixel that must be fully transparent and one that must be fully
    // opaque, both in rows from the top.
    struct Case {
        const char* path;
        int clearX, clearY;   // a pixel that must be transparent
        int solidX, solidY;   // a pixel that must be opaque
    };
    const Case cases[] = {
        {"data/textures/cur_normal.tga", 31, 31, 3, 6},   {"data/textures/cur_active.tga", 31, 31, 3, 6},
        {"data/textures/cur_press.tga", 31, 31, 4, 7},    {"data/textures/chips.png", 0, 0, 31, 31},
        {"data/textures/board_frame.png", 256, 256, 4, 256}, {"data/textures/button_normal.png", 0, 0, 100, 24},
        {"data/textures/tip_frame.png", 50, 40, 18, 46},  {"data/textures/tip_arrow.png", 2, 2, 32, 40},
        {"data/textures/particle.png", 0, 0, 16, 16},     {"data/textures/spark.png", 0, 0, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const PngPicture p = Load(c.path);
        // Both checks are exact, so a half-transparent edge pixel fails either one. The probes are
        // chosen well inside the clear area and well inside the solid shape.
        EXPECT_EQ(p.At(c.clearX, c.clearY)[3], 0);
        EXPECT_EQ(p.At(c.solidX, c.solidY)[3], 255);
    }
    // The cursor's tip is its top-left corner.
    const PngPicture cursor = Load("data/textures/cur_normal.tga");
    // More than half opacity at (1, 1) places the drawn tip at the top-left corner.
    EXPECT_GT(cursor.At(1, 1)[3], 128);
    // The board's pointer is the cursor grown to 45 x 45 in the picture's
    // lower-left corner: its tip at that square's top-left, nothing beyond.
    const PngPicture pointer = Load("data/textures/board_pointer.tga");
    // The 45-pixel square occupies rows 19 to 63 and columns 0 to 44 of the 64-pixel picture. Row
    // 21, column 2 is the grown tip, 2 pixels in from the square's corner.
    EXPECT_GT(pointer.At(2, 64 - 45 + 2)[3], 128);
    int lowest = 0, rightmost = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Every pixel with any alpha at all must fall inside that square. The loop also
            // records the lowest row and the rightmost column that show anything.
            if (pointer.At(x, y)[3] == 0)
                continue;
            EXPECT_GE(y, 64 - 45) << x << ", " << y;
            EXPECT_LT(x, 45) << x << ", " << y;
            lowest = std::max(lowest, y);
            rightmost = std::max(rightmost, x);
        }
    // 25 cursor rows scaled by 45 / 32 come to about 35 rows, so starting at row 19 the shape must
    // reach beyond row 52.
    EXPECT_GT(lowest, 64 - 45 + 33) << "the cursor's 25 of 32 rows, grown";
    EXPECT_GT(rightmost, 20);
    // Particles are white so effects can tint them.
    const PngPicture particle = Load("data/textures/particle.png");
    // A sum of 765 can only be 255 in each channel.
    EXPECT_EQ(particle.At(16, 16)[0] + particle.At(16, 16)[1] + particle.At(16, 16)[2], 3 * 255);
}

// The mean of max - min over the channels of every pixel: how colourful.
double MeanSaturation(const PngPicture& p)
{
    // Each pixel adds the gap between its largest and smallest colour channel, so greys add 0 and
    // (200, 100, 50) adds 150. Alpha is not weighed, so transparent pixels count like the rest.
    double sum = 0.0;
    for (size_t i = 0; i < p.rgba.size(); i += 4)
        sum += std::max({p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]}) - std::min({p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]});
    return sum / static_cast<double>(p.rgba.size() / 4);
}

// Checks two things. Each locked picture is visibly less colourful than its land and shows a gold
// lock at its middle. No scene's layers draw any picture whose resource id marks it as a big
// picture.
TEST(GeneratedPictures, ALockedScenesBigPictureReadsAsLocked)
{
    // The gallery shows a scene's big picture only while the scene is
    // locked: its locked picture is the scene's land faded, with the
    // padlock in the middle.
    for (int country = 1; country <= 7; ++country) {
        SCOPED_TRACE(country);
        const PngPicture big = Load("data/textures/gallery/locked" + std::to_string(country) + ".png");
        const PngPicture land = Load("data/textures/gallery/big" + std::to_string(country) + ".png");
        // The locked picture's colourfulness must be under 70% of the land's. A land averaging 100
        // allows the locked version at most 70.
        EXPECT_LT(MeanSaturation(big), 0.7 * MeanSaturation(land));
        // The lock's body, left of its keyhole.
        const unsigned char* lock = big.At(big.width / 2 - 25, big.height / 2 + 10);
        EXPECT_GT(lock[0], 120) << "the padlock's gold";
        // Red over 120 and at least 40 above blue rules out greys and blues, the faded land's
        // likely colours.
        EXPECT_GT(lock[0], lock[2] + 40);
    }
    // The scenes play on their land, never on the locked pictures the list
    // names by id.
    TiXmlDocument scenes, resources;
    ASSERT_TRUE(scenes.LoadFile((GameDir() + "/data/mults.xml").c_str()));
    ASSERT_TRUE(resources.LoadFile((GameDir() + "/data/resources.xml").c_str()));
    std::set<std::string> locked;
    // The handle chain yields null if the root, the Textures2D element or both are missing. The
    // assertion stops the test before that null is dereferenced.
    const TiXmlElement* textures = TiXmlHandle(&resources).FirstChild("Resources").FirstChild("Textures2D").ToElement();
    ASSERT_NE(textures, nullptr);
    // `rfind(prefix, 0) == 0` is a prefix test: only ids beginning with "BigMult" are taken. A
    // missing id or path counts as an empty string.
    for (const TiXmlElement* t = textures->FirstChildElement("texture2D"); t; t = t->NextSiblingElement("texture2D"))
        if (std::string(t->Attribute("id") ? t->Attribute("id") : "").rfind("BigMult", 0) == 0)
            locked.insert(t->Attribute("path") ? t->Attribute("path") : "");
    // Seven ids are expected, one per country, matching the seven locked pictures checked above.
    EXPECT_EQ(locked.size(), 7u);
    int lands = 0;
    // Walks every LayerSet, its Layers, and each Layer's Textures. Every texture attribute found
    // counts as a land the scenes play on, and none may be one of the big-picture paths.
    for (const TiXmlElement* set = scenes.RootElement()->FirstChildElement("LayerSet"); set; set = set->NextSiblingElement("LayerSet"))
        for (const TiXmlElement* layer = set->FirstChildElement("Layer"); layer; layer = layer->NextSiblingElement("Layer"))
            for (const TiXmlElement* t = layer->FirstChildElement("Texture"); t; t = t->NextSiblingElement("Texture"))
                if (const char* path = t->Attribute("texture")) {
                    ++lands;
                    EXPECT_EQ(locked.count(path), 0u) << set->Attribute("name") << " plays on a locked picture";
                }
    // More than seven references shows the walk actually found the scenes' textures, so an empty
    // pass cannot succeed.
    EXPECT_GT(lands, 7);
}

TEST(GeneratedPictures, ChipsDifferFromEachOther)
{
    // The sheet holds eight 64 x 64 chips side by side. The table gives 512 x 64, so chip n spans
    // columns n * 64 to n * 64 + 63.
    const PngPicture chips = Load("data/textures/chips.png");
    std::vector<std::array<long, 3>> means;
    for (int chip = 0; chip < 8; ++chip) {
        std::array<long, 3> sum{};
        long count = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = chip * 64; x < chip * 64 + 64; ++x)
                if (chips.At(x, y)[3] == 255) {
                    for (int k = 0; k < 3; ++k)
                        sum[static_cast<size_t>(k)] += chips.At(x, y)[k];
                    ++count;
                }
        // More than 600 of a chip's 4096 pixels must be opaque, so that each mean rests on a real
        // chip and not a few stray pixels.
        ASSERT_GT(count, 600) << chip;
        // Integer division truncates each mean channel, which is close enough for the 40-point gap
        // below.
        for (long& s : sum)
            s /= count;
        means.push_back(sum);
    }
    for (size_t a = 0; a < means.size(); ++a)
        for (size_t b = a + 1; b < means.size(); ++b) {
            long d = 0;
            for (size_t k = 0; k < 3; ++k)
                d += std::abs(means[a][k] - means[b][k]);
            // Every pair of chips must differ by more than 40 in summed channel distance. Means of
            // (200, 50, 50) and (180, 60, 40) differ by 20 + 10 + 10 = 40 and would fail.
            EXPECT_GT(d, 40) << a << " and " << b;
        }
}

TEST(GeneratedPictures, TheMapsSymbolsSitInTheirCells)
{
    // The sheet is cut into 32 x 32 cells: two 64-wide columns, each split into two halves, and
    // eight rows. Each probe reads the middle of a cell, at half * 32 + 16 and row * 32 + 16.
    const PngPicture sheet = Load("data/textures/map/waypoints.png");
    ASSERT_EQ(sheet.height, 256);
    // Rows from the top: a stage per row in the left column, both halves.
    for (int row = 0; row < 8; ++row)
        for (int half = 0; half < 2; ++half) {
            const int alpha = sheet.At(half * 32 + 16, row * 32 + 16)[3];
            // Rows 0 to 6 of the left column hold a stage's symbol in both halves. Row 7 must be
            // empty.
            if (row < 7)
                EXPECT_GT(alpha, 200) << row << "/" << half;
            else
                EXPECT_EQ(alpha, 0) << row << "/" << half;
        }
    // The right column: current and locked (both halves), the glow (left half).
    for (int row = 0; row < 2; ++row)
        for (int half = 0; half < 2; ++half)
            EXPECT_GT(sheet.At(64 + half * 32 + 16, row * 32 + 16)[3], 200) << row << "/" << half;
    // Pixel (80, 80) is the middle of row 2, left half of the right column, where the glow sits.
    // All three channels at 255 means white. The cell beside it at (112, 80) stays empty.
    EXPECT_EQ(sheet.At(80, 80)[0] + sheet.At(80, 80)[1] + sheet.At(80, 80)[2], 3 * 255) << "a white glow";
    EXPECT_EQ(sheet.At(112, 80)[3], 0);
    // Column 96 is the line between the right column's halves. From row 3 down it must be clear.
    for (int row = 3; row < 8; ++row)
        EXPECT_EQ(sheet.At(96, row * 32 + 16)[3], 0) << row;

    // The corner tip's shard fills the outline the map tests its presses
    // with (32 pixels in from the picture's lower-left corner, y upward).
    for (int frame : {0, 10}) {
        // Shard frames 0 and 10 are the first and last of the eleven in the table. Both must cover
        // the press outline.
        const PngPicture shard = Load("data/textures/map/shard" + std::to_string(frame) + ".png");
        // Column 62 is 30 pixels right of the point 32 in from the left edge. Row 56 is 128 - 32 -
        // 40: the point 32 up from the bottom, plus 40 more upward, converted to rows from the
        // top.
        EXPECT_EQ(shard.At(32 + 30, 128 - 32 - 40)[3], 255);
        EXPECT_EQ(shard.At(2, 2)[3], 0);
    }
}

TEST(GeneratedPictures, TheLevelMapsWaypointsLieOnTheChartsLand)
{
    const PngPicture earth = Load("data/textures/map/earth.png");
    TiXmlDocument levelMap;
    ASSERT_TRUE(levelMap.LoadFile((GameDir() + "/data/LevelMap.xml").c_str()));
    int waypoints = 0;
    for (const TiXmlElement* stage = levelMap.RootElement()->FirstChildElement("Stage"); stage;
         stage = stage->NextSiblingElement("Stage"))
        for (const TiXmlElement* level = stage->FirstChildElement("Level"); level;
             level = level->NextSiblingElement("Level")) {
            // QueryIntAttribute leaves x and y at 0 when an attribute is missing, so a level
            // without coordinates is judged at the chart's lower-left corner.
            int x = 0, y = 0;
            level->QueryIntAttribute("x", &x);
            level->QueryIntAttribute("y", &y);
            // Level coordinates count y upward from the bottom of the 600-row screen. y = 150
            // becomes row 450 from the top.
            const int top = 600 - y;
            SCOPED_TRACE(level->Attribute("name"));
            ++waypoints;
            // The point is asserted to lie on screen before it is used to index the 800 x 600
            // chart.
            ASSERT_TRUE(x >= 0 && x < 800 && top >= 0 && top < 600);
            EXPECT_EQ(earth.At(x, top)[3], 255) << "on land";
            // Clear of the text's cartouche and the map's buttons.
            EXPECT_FALSE(x > 160 && x < 540 && top > 438 && top < 598);
            EXPECT_FALSE(x > 584 && x < 796 && top > 476 && top < 590);
        }
    // The total over all stages is fixed at 105, the same figure the title test below relies on.
    EXPECT_EQ(waypoints, 105);
    // The sea is clear but for its shallows.
    EXPECT_LT(earth.At(300, 300)[3], 40);
}

TEST(GeneratedPictures, TheIslandTitleLeavesTheRibbonsAndWaypointsClear)
{
    // The map draws the title's middle on (375, 278), y upward, at its own
    // size, for the whole of every cycle after the first.
    const PngPicture title = Load("data/textures/map/title.png");
    // A zero-width title would make the letter count below meaningless, so it is ruled out first.
    ASSERT_GT(title.width, 0);
    // The title's middle is at (375, 278) with y upward, so its top-left corner in rows from the
    // top is (375 - w / 2, 322 - h / 2). For the 400 x 110 title in the table, that is (175, 267).
    const int left = 375 - title.width / 2;
    const int top = (600 - 278) - title.height / 2;
    TiXmlDocument levelMap;
    ASSERT_TRUE(levelMap.LoadFile((GameDir() + "/data/LevelMap.xml").c_str()));
    // What the title may not cover, rows from the top: each country's
    // ribbon (128 x 32 on its first level's point moved by the stage's
    // x_t, y_t and 16 up) and each waypoint's 32 x 32 symbol.
    struct Cell {
        std::string what;
        int x, y, w, h;
    };
    std::vector<Cell> cells;
    for (const TiXmlElement* stage = levelMap.RootElement()->FirstChildElement("Stage"); stage;
         stage = stage->NextSiblingElement("Stage")) {
        int shiftX = 0, shiftY = 0;
        // A stage's x_t and y_t shift only its ribbon, not its waypoints. A missing shift stays 0.
        stage->QueryIntAttribute("x_t", &shiftX);
        stage->QueryIntAttribute("y_t", &shiftY);
        bool first = true;
        for (const TiXmlElement* level = stage->FirstChildElement("Level"); level;
             level = level->NextSiblingElement("Level")) {
            int x = 0, y = 0;
            level->QueryIntAttribute("x", &x);
            level->QueryIntAttribute("y", &y);
            // Only a stage's first level places its ribbon. The ribbon is 128 wide, centred on the
            // shifted x. Its point is raised 16 and then centred vertically in 32 rows: with y 300
            // and no shift, that gives row 600 - 316 - 16 = 268.
            if (first)
                cells.push_back({std::string(stage->Attribute("name")) + "'s ribbon", shiftX + x - 64,
                                 600 - (shiftY + y + 16) - 16, 128, 32});
            first = false;
            // Each waypoint symbol is 32 x 32, centred on its point. With x 200 and y 300, it
            // covers columns 184 to 215 and rows 284 to 315.
            cells.push_back({level->Attribute("name"), x - 16, 600 - y - 16, 32, 32});
        }
    }
    // 105 waypoints plus one ribbon for each of the seven stages.
    ASSERT_EQ(cells.size(), 105u + 7u);
    int letters = 0;
    for (int y = 0; y < title.height; ++y)
        for (int x = 0; x < title.width; ++x) {
            // Only pixels at least half opaque count as the title's letters. Its faint glow may
            // still overlap the cells.
            if (title.At(x, y)[3] < 128)
                continue;
            ++letters;
            // Maps the title pixel to the screen before testing it against each cell's half-open
            // rectangle.
            const int sx = left + x, sy = top + y;
            for (const Cell& c : cells)
                ASSERT_FALSE(sx >= c.x && sx < c.x + c.w && sy >= c.y && sy < c.y + c.h)
                    << "the title covers " << c.what << " at " << sx << ", " << sy;
        }
    // More than 2000 letter pixels proves the title actually shows, so an empty picture cannot
    // pass.
    EXPECT_GT(letters, 2000) << "the title is there to be read";
}

TEST(GeneratedPictures, TheIslandTitleLeavesTheSeasNameClear)
{
    // The title's middle on (375, 278) and the sea's name with its lower-left
    // corner on (300, 200), y upward, both at their own size.
    const PngPicture title = Load("data/textures/map/title.png");
    const PngPicture seaName = Load("data/textures/map/sea_name.png");
    ASSERT_GT(title.width, 0);
    ASSERT_GT(seaName.width, 0);
    // The same title placement as the test above. The sea's name is placed by its lower-left
    // corner at (300, 200), y upward, so its top row from the top is 400 minus its height, which
    // is 368 for the 32-row name in the table.
    const int titleLeft = 375 - title.width / 2, titleTop = (600 - 278) - title.height / 2;
    const int nameLeft = 300, nameTop = 600 - 200 - seaName.height;
    // Around each letter of the name, 4 pixels wide, the title shows at most
    // the faint edge of its glow (less than an eighth): neither its letters
    // nor its shadow.
    const int margin = 4;
    int letters = 0;
    for (int y = 0; y < seaName.height; ++y)
        for (int x = 0; x < seaName.width; ++x) {
            if (seaName.At(x, y)[3] < 128)
                continue;
            ++letters;
            for (int dy = -margin; dy <= margin; ++dy)
                for (int dx = -margin; dx <= margin; ++dx) {
                    // For each letter pixel of the name and each offset within 4 pixels, the
                    // screen point is converted into title coordinates. Points outside the title
                    // picture are skipped, since nothing of the title shows there.
                    const int tx = nameLeft + x + dx - titleLeft, ty = nameTop + y + dy - titleTop;
                    if (tx < 0 || ty < 0 || tx >= title.width || ty >= title.height)
                        continue;
                    // Alpha under 32 is the eighth of 255 that the comment above allows for the
                    // glow's edge.
                    ASSERT_LT(title.At(tx, ty)[3], 32) << "the title shows on the sea's name at "
                                                       << nameLeft + x + dx << ", " << nameTop + y + dy;
                }
        }
    // More than 500 letter pixels proves the name is really drawn.
    EXPECT_GT(letters, 500) << "the sea's name is there to be read";
}

TEST(GeneratedPictures, TheMapsTextPanelLiesWholeOnTheFrame)
{
    // The panel of the level texts spans x 166 to 534 and rows 444 to 592,
    // a boss on each corner; the map's frame is the picture's outer 14
    // pixels. The lower bosses show as whole as the upper ones, over the
    // frame.
    const PngPicture earth = Load("data/textures/map/earth.png");
    // The rows compared below are tied to the 600-row layout of the screen.
    ASSERT_EQ(earth.height, 600);
    for (int x : {166, 534}) {
        SCOPED_TRACE(x);
        int worst = 0;
        // The boss at each side's lower corner (row 592) is compared with the one above it (row
        // 444) over a disc of radius 4: offsets with dx² + dy² up to 16. The disc test sits in the
        // inner loop's condition, so corner offsets are skipped. Alpha is compared too.
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                for (int c = 0; c < 4 && dx * dx + dy * dy <= 16; ++c)
                    worst = std::max(worst, std::abs(earth.At(x + dx, 592 + dy)[c] - earth.At(x + dx, 444 + dy)[c]));
        // No channel at any sampled offset may differ by more than 12 between the lower and upper
        // boss.
        EXPECT_LE(worst, 12);
    }
}

TEST(GeneratedPictures, TheTipFramesOrnamentsKeepToTheRim)
{
    // The ornaments fill the atlas's top 28 rows: the lower-left corner's
    // in the left 32 columns, the upper-right corner's in the right 32.
    // A tip's words come to within a few pixels of its rim, so whatever an
    // ornament shows lies within 7 pixels of one of its corner's two edges.
    const PngPicture atlas = Load("data/textures/tip_frame.png");
    // The halves are split at column 32 and mirrored with 63 - x, so the atlas width is pinned at
    // 64.
    ASSERT_EQ(atlas.width, 64);
    constexpr int kRim = 7;
    int shown[2] = {0, 0};
    int inside = 0;
    std::string first;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 64; ++x) {
            // Alpha up to 64 is treated as not shown, so faint antialiasing may stray from the
            // rim.
            if (atlas.At(x, y)[3] <= 64)
                continue;
            // In the left half the corner's edges are the left side and the bottom of the 28-row
            // band (row 27). In the right half they are the right side and row 0. A pixel at (10,
            // 10) is 10 from the side and 17 from the end, so it lies off the rim. A pixel at (3,
            // 15) is only 3 from the side, so it lies on the rim.
            const bool lowerLeft = x < 32;
            const int fromSide = lowerLeft ? x : 63 - x;
            const int fromEnd = lowerLeft ? 27 - y : y;
            ++shown[lowerLeft ? 0 : 1];
            // A pixel is off the rim when it is at least 7 from both of its corner's edges. Only
            // the first such pixel's position is kept for the message, while every one is counted.
            if (std::min(fromSide, fromEnd) >= kRim && inside++ == 0)
                first = std::to_string(x) + ", " + std::to_string(y);
        }
    EXPECT_EQ(inside, 0) << "pixels off the rim, the first at " << first;
    // More than 60 shown pixels in each half proves both corner ornaments are drawn.
    EXPECT_GT(shown[0], 60);
    EXPECT_GT(shown[1], 60);
}

TEST(GeneratedPictures, TheProfileTipsPicturesLeaveItsFirstLineClear)
{
    // The profile list's tip draws its picture with the lower edge 30
    // pixels above the tip's, and its first line of text 25 above with a
    // font 20 high: the picture's lowest 16 rows stay clear.
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const PngPicture picture = Load("data/textures/tips/stage_tip" + std::to_string(n) + ".png");
        ASSERT_EQ(picture.height, 64);
        int shown = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                // The text spans 25 to 45 pixels above the tip's lower edge and the picture starts
                // 30 above it, so the text reaches 15 rows into the picture. Rows 48 to 63 of the
                // 64-row picture must be clear, which keeps one row to spare.
                if (y >= picture.height - 16) {
                    ASSERT_EQ(picture.At(x, y)[3], 0) << "at " << x << ", " << y;
                }
                // Pixels with alpha over 32 count as shown. More than 200 proves the picture is
                // not blank.
                shown += picture.At(x, y)[3] > 32 ? 1 : 0;
            }
        EXPECT_GT(shown, 200);
    }
}

TEST(GeneratedPictures, EveryPairOfLaurelsIsMirroredAboutItsMiddle)
{
    // Each wreath is two branches of laurel in gold, each the mirror image
    // of the other about the wreath's upright middle line: the stems stand
    // low on either side and the tips meet over the middle. A branch that is
    // the other turned half round makes an S instead, and half its gold has
    // nothing opposite it. The gold around a wreath is left out where it is
    // not mirrored itself: a disc's rim, lit from one side, and the letter
    // inside it. The stems stand at the foot: the wreath's lowest gold lies
    // further from the middle than its highest, where the tips meet. Sprigs
    // either side of a line of words mirror each other about its middle.
    struct Area {
        // The four edges are all inclusive. An area whose right is below its left, such as {0, 0,
        // -1, -1}, contains no pixel, so nothing is left out.
        int left, top, right, bottom;  // inclusive
    };
    struct Case {
        const char* picture;
        // Storing twice the mirror line keeps half-pixel middles exact. A value of 593 mirrors
        // about x = 296.5 and pairs column x with column 592 - x.
        int middleTwice;                  // the wreath mirrors about x = middleTwice / 2
        // Rows run from top up to bottom, excluding bottom. Columns run halfWidth either side of
        // the middle.
        int top, bottom, halfWidth;       // rows [top, bottom), columns within halfWidth of the middle
        float ringX, ringY, ringRadius;   // when the radius is > 0, only what lies within it
        Area leftOut;                     // left out when it is not empty
        int leastGold;
        bool wreath;                      // the stems at its foot (not sprigs beside a line of words)
        // With 50, a wreath of 4000 gold pixels may have at most 79 without a mirror image.
        int unmatchedIn;                  // at most one gold pixel in this many may lack its mirror image
    };
    const Case cases[] = {
        // Under the figures of the statistics page, above its lower rim.
        {"data/textures/statistics.png", 600, 332, 410, 100, 0, 0, 0, {0, 0, -1, -1}, 800, true, 50},
        // Around the T on the publisher's disc, inside its rim.
        {"fsdata/splash2.png", 800, 40, 216, 88, 400.0f, 128.0f, 84.0f, {362, 87, 437, 163}, 4000, true, 50},
        // The publisher's logo: the menu's button and the credits' picture.
        {"fsdata/logo_na.png", 55, 0, 64, 27, 27.6f, 32.0f, 22.0f, {17, 21, 37, 41}, 300, true, 50},
        {"data/textures/logo.png", 55, 0, 64, 27, 27.6f, 32.0f, 22.0f, {17, 21, 37, 41}, 300, true, 50},
        // Rome's board screen: the wreath on the architrave over the board.
        {"data/textures/board/country5.png", 1068, 0, 34, 30, 0, 0, 0, {0, 0, -1, -1}, 350, true, 50},
        // The title splash: a sprig either side of its line of words. The
        // right one lies on the sand of the shore, whose light is gold too
        // (left out under its tip) and whose colour tints its leaves' edges.
        {"fsdata/splash1.png", 593, 480, 572, 290, 0, 0, 0, {540, 480, 599, 571}, 600, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const PngPicture picture = Load(c.picture);
        // With 593 and 290, the columns run from 296 - 290 = 6 to 593 - 296 + 290 = 587, excluding
        // 587. That span is symmetric about 296.5 for odd values as well as even ones.
        const int left = c.middleTwice / 2 - c.halfWidth, right = c.middleTwice - c.middleTwice / 2 + c.halfWidth;
        ASSERT_GE(left, 0);
        ASSERT_LE(right, picture.width);
        ASSERT_LE(c.bottom, picture.height);
        // Gold needs red over 140, green over 87% of red, and blue under half of red. (200, 180,
        // 60) passes: 18000 exceeds 17400 and 120 is under 200. (200, 170, 60) fails, because
        // 17000 is below 17400.
        const auto gold = [&picture](int x, int y) {
            const unsigned char* p = picture.At(x, y);
            // The laurel's yellow gold: not the brown of sand, nor the pale
            // gold of light on the sea.
            return p[0] > 140 && p[1] * 100 > p[0] * 87 && p[2] * 2 < p[0];
        };
        // Measures from the pixel's centre, so a pixel counts when its centre lies inside the
        // ring. When the radius is above 0, pixels outside the ring are dropped, as are pixels
        // inside the left-out area.
        const auto counted = [&c](int x, int y) {
            const float dx = static_cast<float>(x) + 0.5f - c.ringX, dy = static_cast<float>(y) + 0.5f - c.ringY;
            if (c.ringRadius > 0.0f && dx * dx + dy * dy > c.ringRadius * c.ringRadius)
                return false;
            return !(x >= c.leftOut.left && x <= c.leftOut.right && y >= c.leftOut.top && y <= c.leftOut.bottom);
        };
        int leaves = 0;
        int unmatched = 0;
        std::string first;
        int highest = c.bottom;
        int lowest = -1;
        for (int y = c.top; y < c.bottom; ++y)
            for (int x = left; x < right; ++x) {
                // What is left out is left out on both sides.
                const int mirror = c.middleTwice - 1 - x;
                // Skipping a pixel whenever its mirror is excluded keeps the exclusions symmetric,
                // so an area left out on one side never leaves unmatched gold on the other.
                if (!counted(x, y) || !counted(mirror, y) || !gold(x, y))
                    continue;
                ++leaves;
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
                // Only the first unmatched pixel's position is stored for the message, while every
                // one is counted.
                if (!gold(mirror, y) && unmatched++ == 0)
                    first = std::to_string(x) + ", " + std::to_string(y);
            }
        EXPECT_GT(leaves, c.leastGold) << "the wreath is there";
        // The gold lacking a mirror image must be under leaves / unmatchedIn. Integer division
        // rounds that limit down.
        EXPECT_LT(unmatched, leaves / c.unmatchedIn) << "gold without its mirror image, the first at " << first;
        // How near the middle the gold of a wreath's top or foot comes, in
        // its four highest or lowest rows (twice the distance, in pixels).
        const auto nearestToTheMiddle = [&](int from, int to) {
            int nearest = picture.width * 2;
            for (int y = from; y < to; ++y)
                for (int x = left; x < right; ++x)
                    if (counted(x, y) && gold(x, y))
                        nearest = std::min(nearest, std::abs(2 * x + 1 - c.middleTwice));
            return nearest;
        };
        if (c.wreath) {
            // Compares the four lowest rows with the four highest. In a wreath the stems are
            // spread apart at the foot and the tips meet at the top, so the foot's nearest gold
            // must lie further out than the top's.
            EXPECT_GT(nearestToTheMiddle(lowest - 3, lowest + 1), nearestToTheMiddle(highest, highest + 4))
                << "the stems stand at the foot, the tips at the top";
        }
    }
}

TEST(GeneratedMenuPictures, TheSeaIsOpaqueAndTheSpritesStandClear)
{
    const PngPicture sea = Load("data/textures/menu/sea.png");
    // Every alpha byte of the menu sea must be 255. The assertion stops at the first one that is
    // not.
    for (size_t i = 3; i < sea.rgba.size(); i += 4)
        ASSERT_EQ(sea.rgba[i], 255);
    struct Case {
        const char* path;
        int clearX, clearY;
        int solidX, solidY;
    };
    const Case cases[] = {
        {"data/textures/menu/colonnade.png", 650, 100, 45, 250}, // sky over the buttons; a column
        {"data/textures/menu/school_fish.png", 0, 0, 40, 8},
        {"data/textures/menu/weed.png", 0, 0, 32, 255},          // rooted at the bottom edge
        {"data/textures/menu/gem1.png", 0, 0, 30, 31},
        {"data/textures/menu/welcome.png", 0, 0, 75, 20},
        {"data/textures/menu/hiscore_panel.png", 0, 0, 210, 220},
        {"fsdata/logo_na.png", 127, 0, 27, 32},
        {"data/textures/fish/fish0_00.png", 2, 2, 80, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const PngPicture p = Load(c.path);
        EXPECT_EQ(p.At(c.clearX, c.clearY)[3], 0);
        // Unlike the earlier sprite test, a solid probe only needs alpha over 200, so softened
        // shapes still pass.
        EXPECT_GT(p.At(c.solidX, c.solidY)[3], 200);
    }
}

TEST(GeneratedMenuPictures, GemsDifferAndFishSwingTheirTails)
{
    std::vector<std::array<int, 3>> centres;
    for (int i = 1; i <= 7; ++i) {
        const PngPicture gem = Load("data/textures/menu/gem" + std::to_string(i) + ".png");
        // The colour at pixel (30, 34) of each 60 x 60 gem stands for that gem's colour.
        centres.push_back({gem.At(30, 34)[0], gem.At(30, 34)[1], gem.At(30, 34)[2]});
    }
    for (size_t a = 0; a < centres.size(); ++a)
        for (size_t b = a + 1; b < centres.size(); ++b) {
            int d = 0;
            for (int k = 0; k < 3; ++k)
                d += std::abs(centres[a][k] - centres[b][k]);
            // Every pair of the seven gems must differ by more than 40 in summed channel distance
            // at that pixel.
            EXPECT_GT(d, 40) << a << " " << b;
        }
    // The tail (left end) moves between frames; the head stays.
    const PngPicture first = Load("data/textures/fish/fish2_00.png");
    const PngPicture swung = Load("data/textures/fish/fish2_02.png");
    int tail = 0, head = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 30; ++x)
            tail += first.At(x, y)[3] != swung.At(x, y)[3] ? 1 : 0;
        for (int x = 110; x < 128; ++x)
            head += first.At(x, y)[3] != swung.At(x, y)[3] ? 1 : 0;
    }
    // The tail must change in more than 20 pixels, and the head in under a quarter as many. A tail
    // change of 100 pixels allows at most 24 in the head.
    EXPECT_GT(tail, 20);
    EXPECT_LT(head, tail / 4);
}

TEST(GeneratedMenuPictures, RaysAreBrightInTheMiddleAndTileAlongTheirLength)
{
    for (const char* name : {"ray", "ray1", "ray2"}) {
        SCOPED_TRACE(name);
        const PngPicture ray = Load(std::string("data/textures/Shield/") + name + ".png");
        long middle = 0, edge = 0, seam = 0, inside = 0;
        // Only the red channel is read. Row 32 is the ray's middle, and rows 0 and 63 are its two
        // long edges.
        for (int x = 0; x < 256; ++x) {
            middle += ray.At(x, 32)[0];
            edge += ray.At(x, 0)[0] + ray.At(x, 63)[0];
        }
        for (int y = 0; y < 64; ++y) {
            seam += std::abs(ray.At(255, y)[0] - ray.At(0, y)[0]);
            inside += std::abs(ray.At(127, y)[0] - ray.At(128, y)[0]);
        }
        // The middle row's total must exceed the two edge rows' totals combined.
        EXPECT_GT(middle, edge);
        // The step from the last column to the first, where the ray repeats along its length, may
        // be at most three times the step across the middle plus 8 per row. With a middle total of
        // 100, the seam must stay under 812.
        EXPECT_LT(seam, inside * 3 + 64 * 8);
    }
}
