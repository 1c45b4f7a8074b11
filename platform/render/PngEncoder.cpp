#include "platform/render/PngEncoder.h"

#include <png.h>

#include <cstring>

namespace eng {
namespace {

void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void NoFlush(png_structp) {}

// Wider art is cut into sheets; the pixel bound keeps a picture under 64 MB.
constexpr uint32_t kMaxSide = 8192;
constexpr uint64_t kMaxPixels = uint64_t(4096) * 4096;

uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

std::string PngSizeRefusal(const uint8_t* head, size_t size) {
    static const uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (size < kPngHeaderBytes || std::memcmp(head, kStart, sizeof kStart) != 0)
        return "not a PNG picture";
    const uint32_t w = BigEndian32(head + 16), h = BigEndian32(head + 20);
    if (w == 0 || h == 0) return "a PNG picture without a size";
    if (w > kMaxSide || h > kMaxSide || uint64_t(w) * h > kMaxPixels)
        return "a PNG picture of " + std::to_string(w) + "x" + std::to_string(h) +
               " pixels is too large";
    return {};
}

std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels,
                               int stride) {
    std::vector<uint8_t> out;
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return out;
    const size_t rowBytes = stride > 0 ? size_t(stride) : size_t(width) * size_t(channels);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; y++)
        rows[size_t(y)] = const_cast<png_bytep>(pixels + size_t(y) * rowBytes);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, WriteToVector, NoFlush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Pictures are written while the player waits. Measured on the game's
    // screens and avatars: deflate level 1 without row filters encodes in
    // about half the time of level 3 with sub/up filters, and the flat colours
    // of the art come out no larger.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> EncodePng(const Pixels& p) {
    return EncodePng(p.data.data(), p.width, p.height, p.channels);
}

std::string PngRefusal(const uint8_t* bytes, size_t size) {
    if (std::string why = PngSizeRefusal(bytes, size); !why.empty()) return why;
    // Every chunk up to the end marker lies inside the file: length, type,
    // data and checksum.
    constexpr size_t kSignature = 8, kFrame = 12;
    constexpr uint32_t kMaxChunk = 0x7FFFFFFFu;
    size_t at = kSignature;
    while (true) {
        if (size - at < kFrame) return "a PNG chunk runs past the end of the file";
        const uint32_t length = BigEndian32(bytes + at);
        const std::string type(reinterpret_cast<const char*>(bytes + at + 4), 4);
        if (length > kMaxChunk || length > size - at - kFrame)
            return "the PNG chunk " + type + " runs past the end of the file";
        at += kFrame + length;
        if (type == "IEND") return {};
    }
}

bool DecodePng(const uint8_t* bytes, size_t size, const PngTarget& target, std::string* why) {
    auto fail = [why](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (std::string refusal = PngRefusal(bytes, size); !refusal.empty()) return fail(refusal);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return fail("no memory for the PNG reader");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return fail("no memory for the PNG reader");
    }
    struct Cursor {
        const uint8_t* bytes;
        size_t size, pos;
    } cursor{bytes, size, 0};
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return fail("damaged PNG data");
    }
    png_set_read_fn(png, &cursor, [](png_structp p, png_bytep data, png_size_t length) {
        auto* c = static_cast<Cursor*>(png_get_io_ptr(p));
        if (length > c->size - c->pos) png_error(p, "truncated");
        std::memcpy(data, c->bytes + c->pos, length);
        c->pos += length;
    });
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_set_chunk_malloc_max(png, 16u << 20);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    size_t stride = 0;
    uint8_t* first = target(int(w), int(h), stride);
    if (!first) {
        png_destroy_read_struct(&png, &info, nullptr);
        return fail("no memory for the picture");
    }
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; y++) rows[y] = first + size_t(y) * stride;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

Pixels DecodePng(const std::vector<uint8_t>& bytes) {
    Pixels out;
    const bool ok = DecodePng(bytes.data(), bytes.size(), [&](int w, int h, size_t& stride) {
        out.width = w;
        out.height = h;
        out.channels = 4;
        out.data.resize(size_t(w) * size_t(h) * 4);
        stride = size_t(w) * 4;
        return out.data.data();
    });
    return ok ? out : Pixels{};
}

}  // namespace eng
