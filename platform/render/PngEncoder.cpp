#include "platform/render/PngEncoder.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

namespace eng {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, uint32_t(data.size()));
    const size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, uint32_t(crc32(0, out.data() + at, uInt(data.size() + 4))));
}

// Bands of at least this many bytes of rows, at most this many of them.
constexpr size_t kBandBytes = size_t(512) << 10;
constexpr size_t kMaxBands = 4;

// A band of rows deflated on its own (nothing referred back into the band
// before) and, but for the last, ended on a byte boundary without closing
// the stream, so the bands joined make one zlib stream's data.
struct Band {
    std::vector<uint8_t> bytes;
    uLong adler = 0;
    size_t length = 0;  // of the rows with their filter bytes
    bool ok = false;
};

void DeflateRows(const uint8_t* pixels, size_t rowBytes, size_t pitch, int y0, int y1, bool last,
                 Band& band) {
    std::vector<uint8_t> rows((rowBytes + 1) * size_t(y1 - y0));
    for (int y = y0; y < y1; y++) {
        uint8_t* row = &rows[(rowBytes + 1) * size_t(y - y0)];
        row[0] = 0;  // no filter
        std::memcpy(row + 1, pixels + size_t(y) * pitch, rowBytes);
    }
    band.length = rows.size();
    band.adler = adler32(adler32(0, nullptr, 0), rows.data(), uInt(rows.size()));
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    band.bytes.resize(deflateBound(&z, uLong(rows.size())) + 16);
    z.next_in = rows.data();
    z.avail_in = uInt(rows.size());
    z.next_out = band.bytes.data();
    z.avail_out = uInt(band.bytes.size());
    const int r = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = last ? r == Z_STREAM_END : r == Z_OK && z.avail_in == 0;
    band.bytes.resize(z.total_out);
    deflateEnd(&z);
}

// Wider art is cut into sheets; the pixel bound keeps a picture under 64 MB.
constexpr uint32_t kMaxSide = 8192;
// Both bounds apply: 8192x2048 is exactly 16777216 pixels and passes, 8192x2049 does not.
constexpr uint64_t kMaxPixels = uint64_t(4096) * 4096;

// PNG stores integers high byte first: 00 00 04 00 gives 1024.
uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

std::string PngSizeRefusal(const uint8_t* head, size_t size) {
    // The signature, then the first chunk's length (13) and type; width and height follow at
    // offsets 16 and 20.
    static const uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // The size is tested first, so a short or empty buffer is refused before head is read.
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
    const size_t rowBytes = size_t(width) * size_t(channels);
    const size_t pitch = stride > 0 ? size_t(stride) : rowBytes;
    // Pictures are written while the player waits. Measured on the game's
    // screens and avatars: deflate level 1 without row filters encodes in
    // about half the time of level 3 with sub/up filters, and the flat colours
    // of the art come out no larger. A large picture is deflated in bands of
    // rows at once, each on a thread.
    const size_t total = (rowBytes + 1) * size_t(height);
    const int bands = int(std::clamp<size_t>(total / kBandBytes, 1, kMaxBands));
    std::vector<Band> parts(static_cast<size_t>(bands));
    auto deflateBand = [&](int i) {
        DeflateRows(pixels, rowBytes, pitch, height * i / bands, height * (i + 1) / bands,
                    i == bands - 1, parts[size_t(i)]);
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < bands; i++) {
        try {
            workers.emplace_back(deflateBand, i);
        } catch (const std::system_error&) {
            deflateBand(i);  // no thread to be had: this one does it
        }
    }
    deflateBand(0);
    for (auto& t : workers) t.join();

    std::vector<uint8_t> idat = {0x78, 0x01};  // deflate, 32 KB window, fastest
    uLong adler = adler32(0, nullptr, 0);
    size_t size = 6;
    for (const Band& b : parts) {
        if (!b.ok) return out;
        size += b.bytes.size();
    }
    idat.reserve(size);
    for (const Band& b : parts) {
        idat.insert(idat.end(), b.bytes.begin(), b.bytes.end());
        adler = adler32_combine(adler, b.adler, z_off_t(b.length));
    }
    Put32(idat, uint32_t(adler));

    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.reserve(idat.size() + 64);
    out.assign(kSignature, kSignature + 8);
    std::vector<uint8_t> header;
    Put32(header, uint32_t(width));
    Put32(header, uint32_t(height));
    // 8 bits a channel, RGB or RGBA, deflate, filter method 0, not interlaced.
    header.insert(header.end(), {8, uint8_t(channels == 4 ? 6 : 2), 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", idat);
    PutChunk(out, "IEND", {});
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
