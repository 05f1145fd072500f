/*
 * Encodes rows of RGBA pixels into a PNG file through libpng, whose write calls report failure by
 * jumping back into the function instead of returning a code.
 */
#include "platform/backends/desktop/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/Log.h"

namespace Engine::Desktop {

bool WritePng(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba, int pitch) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out) {
        Log::Error("screenshot cannot be written: " + file.string());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Has to come before the png_ calls below, as an error in one of them lands here. `out` was
    // made earlier, so returning from this branch still closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Log::Error("screenshot cannot be encoded: " + file.string());
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Widened before multiplying, so the byte offset of a late row cannot overflow int.
    for (int y = 0; y < height; ++y) png_write_row(png, rgba + static_cast<std::ptrdiff_t>(y) * pitch);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace Engine::Desktop
