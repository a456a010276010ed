/*
 * Decodes a JPEG held in memory with libjpeg, either to 4-byte BGRA pixels in the shared pixel
 * buffer (DecodeJpeg) or to one grey byte a pixel in a buffer the caller gives (DecodeJpegGrey).
 * Both fill a DecodeJob and pass it to Decode, which installs an error manager whose handler jumps
 * back into RunDecode in place of the library's default exit. Every failure is logged with the
 * file's name through LogTextureError. Rows are stored bottom-up, and with headerOnly only the
 * size is read and checked against the buffer.
 */
#include "engine/render/JpegReader.h"

#include "engine/render/ImageBuffers.h"
#include "engine/render/ImageLoader.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// pub must stay first: info->err points at it, and OnJpegError casts that pointer back to the
// whole ErrorManager to reach jump and message.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Never returns to the library: it keeps the formatted message for Decode's log line and jumps
// back to the setjmp in RunDecode.
extern "C" void OnJpegError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings and trace messages are dropped; only a fatal error is logged.
extern "C" void OnJpegMessage(j_common_ptr) {}

enum class Output { Bgra, Grey };

// tooLarge tells Decode whether a failure came from RunDecode's own size check, logged with a
// fixed reason, or from the library, logged with its message.
struct DecodeJob {
    const unsigned char* data;
    unsigned long size;
    Output output;
    unsigned char alpha;
    bool headerOnly;
    unsigned char* out;
    std::size_t capacity;
    int width;
    int height;
    bool tooLarge;
};

// Everything that may end in the library's error handler, with plain data
// only, so that the jump back skips no destructor.
bool RunDecode(jpeg_decompress_struct& info, ErrorManager& errors, DecodeJob& job)
{
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, job.data, job.size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = job.output == Output::Bgra ? JCS_EXT_BGRA : JCS_GRAYSCALE;
    jpeg_calc_output_dimensions(&info);
    job.width = static_cast<int>(info.output_width);
    job.height = static_cast<int>(info.output_height);
    const std::size_t bytesPerPixel = job.output == Output::Bgra ? 4 : 1;
    const std::size_t rowBytes = static_cast<std::size_t>(job.width) * bytesPerPixel;
    // Checked before jpeg_start_decompress so nothing is written past the buffer: a 1024 x 1024
    // BGRA picture needs 1024 x 4 x 1024 = 4194304 bytes of capacity.
    if (job.width <= 0 || job.height <= 0 || rowBytes * job.height > job.capacity) {
        job.tooLarge = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (job.headerOnly) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        // The last row of the file is the first in memory.
        JSAMPROW row = job.out + (job.height - 1 - static_cast<int>(info.output_scanline)) * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // libjpeg-turbo's BGRA output already sets the fourth byte to 255, so only another alpha, such
    // as the 0 a JPEG pair's base is decoded with, needs this pass.
    if (job.output == Output::Bgra && job.alpha != 255) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(job.width) * job.height; ++i)
            job.out[i * 4 + 3] = job.alpha;
    }
    return true;
}

bool Decode(const std::string& bytes, const std::string& name, DecodeJob& job)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    std::memset(&info, 0, sizeof info);
    std::memset(&errors, 0, sizeof errors);
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = OnJpegError;
    errors.pub.output_message = OnJpegMessage;
    job.data = reinterpret_cast<const unsigned char*>(bytes.data());
    job.size = static_cast<unsigned long>(bytes.size());
    job.tooLarge = false;
    // An empty file is refused before the library sees it.
    if (bytes.empty()) {
        LogTextureError(name, "The file is empty.");
        return false;
    }
    if (RunDecode(info, errors, job))
        return true;
    if (job.tooLarge)
        LogTextureError(name, "The picture is empty or too large.");
    else
        LogTextureError(name, errors.message);
    return false;
}

} // namespace

bool DecodeJpeg(const std::string& bytes, const std::string& name, ImageData& image, unsigned char alpha,
                bool headerOnly)
{
    AllocateImageBuffers();
    DecodeJob job{};
    job.output = Output::Bgra;
    job.alpha = alpha;
    job.headerOnly = headerOnly;
    job.out = g_pixelBuffer;
    job.capacity = kImageBufferBytes;
    if (!Decode(bytes, name, job)) {
        image.MakeEmpty();
        return false;
    }
    image.width = job.width;
    image.height = job.height;
    image.bytesPerPixel = 4;
    image.hasAlpha = false;
    return true;
}

// Does not allocate the shared buffers: out must hold capacity bytes, and the size check in
// RunDecode keeps the decode within them.
bool DecodeJpegGrey(const std::string& bytes, const std::string& name, unsigned char* out, std::size_t capacity,
                    int& width, int& height)
{
    DecodeJob job{};
    job.output = Output::Grey;
    job.alpha = 255;
    job.headerOnly = false;
    job.out = out;
    job.capacity = capacity;
    if (!Decode(bytes, name, job))
        return false;
    width = job.width;
    height = job.height;
    return true;
}
