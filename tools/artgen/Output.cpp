/*
 * Turns a SpriteJob into a PNG and, where the picture alone does not tell its logical size or
 * placement, a small JSON sidecar beside it. RenderSprite draws in logical units on a scaled
 * canvas, optionally crops to the visible pixels, and records where the crop sat. LoadSprite
 * reverses this by reading both files back, so the sidecar's exact text format is shared between
 * the two. Sound output and a simple thread pool stand apart from the sprite path but use the same
 * boolean error style.
 */
#include "tools/artgen/Output.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tools/artgen/Gfx.h"

namespace artgen {
namespace fs = std::filesystem;

bool MakeDirsFor(const std::string& file) {
    std::error_code ec;
    // A directory that already exists sets no error, so repeated runs pass.
    fs::create_directories(fs::path(file).parent_path(), ec);
    return !ec;
}

bool WriteText(const std::string& file, const std::string& text) {
    if (!MakeDirsFor(file)) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

namespace {
struct Rect {
    int x0, y0, x1, y1;  // half-open
};

// Returns the box around every pixel whose alpha is not zero. ARGB32 pixels are native 32-bit
// words with alpha on top, hence the shift by 24. The box starts inverted, so a blank surface
// comes back with x1 <= x0, which RenderSprite tests for. A single visible pixel at (5, 7) gives
// {5, 7, 6, 8}.
Rect AlphaBounds(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    Rect r{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(d + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            r.x0 = std::min(r.x0, x);
            r.x1 = std::max(r.x1, x + 1);
            r.y0 = std::min(r.y0, y);
            r.y1 = std::max(r.y1, y + 1);
        }
    }
    return r;
}
}  // namespace

bool RenderSprite(const std::string& outDir, const SpriteJob& job) {
    // Halves round away from zero: 75 units at scale 0.5 become 38 pixels.
    int pw = int(std::lround(job.w * job.scale)), ph = int(std::lround(job.h * job.scale));
    Canvas c(pw, ph);
    cairo_scale(c.cr(), job.scale, job.scale);
    job.draw(c.cr());
    cairo_surface_flush(c.surface());

    Rect r{0, 0, pw, ph};
    if (job.trim) {
        r = AlphaBounds(c.surface());
        if (r.x1 <= r.x0 || r.y1 <= r.y0) {
            std::fprintf(stderr, "artgen: %s draws nothing\n", job.path.c_str());
            // An empty drawing is reported yet still written as a tiny image, and does not count
            // as a failure.
            r = {0, 0, 2, 2};
        } else {
            // One pixel of transparent margin keeps filtered edges clean.
            r = {std::max(0, r.x0 - 1), std::max(0, r.y0 - 1), std::min(pw, r.x1 + 1),
                 std::min(ph, r.y1 + 1)};
        }
    }
    const std::string png = outDir + "/" + job.path + ".png";
    if (!MakeDirsFor(png)) return false;
    unsigned char* base = cairo_image_surface_get_data(c.surface());
    int stride = cairo_image_surface_get_stride(c.surface());
    // A view into the canvas, not a copy: it starts at the crop's first pixel, 4 bytes each, and
    // keeps the full canvas stride to step between rows. The canvas must therefore outlive it.
    cairo_surface_t* sub = cairo_image_surface_create_for_data(
        base + r.y0 * stride + r.x0 * 4, CAIRO_FORMAT_ARGB32, r.x1 - r.x0, r.y1 - r.y0, stride);
    cairo_status_t st = cairo_surface_write_to_png(sub, png.c_str());
    cairo_surface_destroy(sub);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s\n", png.c_str());
        return false;
    }

    bool sidecar = job.trim || job.border || job.scale != 1.0;
    const std::string meta = outDir + "/" + job.path + ".meta.json";
    if (!sidecar) {
        std::error_code ec;
        // A sidecar left by an earlier run would otherwise be picked up by LoadSprite and misplace
        // the new image.
        fs::remove(meta, ec);
        return true;
    }
    double inv = 1.0 / job.scale;
    int x = int(std::lround(r.x0 * inv)), y = int(std::lround(r.y0 * inv));
    // The limit stops rounding from pushing the rectangle past the logical size. With w = 75 at
    // scale 0.5 the full 38 pixels map back to 76, which is cut to 75.
    int tw = std::min(job.w - x, int(std::lround((r.x1 - r.x0) * inv)));
    int th = std::min(job.h - y, int(std::lround((r.y1 - r.y0) * inv)));
    std::ostringstream o;
    o << "{\"w\":" << job.w << ",\"h\":" << job.h << ",\"x\":" << x << ",\"y\":" << y
      << ",\"tw\":" << tw << ",\"th\":" << th;
    if (job.border) {
        const auto& b = *job.border;
        o << ",\"border\":[" << b[0] << "," << b[1] << "," << b[2] << "," << b[3] << "]";
    }
    o << "}\n";
    return WriteText(meta, o.str());
}

namespace {
// A plain text search, enough for what RenderSprite writes. The key is matched with both quotes
// and the colon, so "w" does not hit "tw", but a space before the colon would make it return the
// fallback.
int JsonInt(const std::string& text, const std::string& key, int fallback) {
    std::string k = "\"" + key + "\":";
    size_t p = text.find(k);
    if (p == std::string::npos) return fallback;
    return std::atoi(text.c_str() + p + k.size());
}
}  // namespace

// The caller owns the returned surface and must destroy it. The first directory holding the PNG
// decides: if that file cannot be decoded the result is null, and later directories are not tried.
cairo_surface_t* LoadSprite(const std::vector<std::string>& dirs, const std::string& path,
                            SpriteMeta& meta) {
    for (const std::string& d : dirs) {
        std::string png = d + "/" + path + ".png";
        if (!fs::exists(png)) continue;
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        int pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
        // Without a sidecar the image counts as untrimmed, one pixel per logical unit.
        meta = {pw, ph, 0, 0, pw, ph, false};
        std::ifstream in(d + "/" + path + ".meta.json");
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            std::string t = ss.str();
            meta.w = JsonInt(t, "w", pw);
            meta.h = JsonInt(t, "h", ph);
            meta.x = JsonInt(t, "x", 0);
            meta.y = JsonInt(t, "y", 0);
            meta.tw = JsonInt(t, "tw", meta.w);
            meta.th = JsonInt(t, "th", meta.h);
            meta.hasSidecar = true;
        }
        return s;
    }
    return nullptr;
}

bool WriteWav(const std::string& file, const std::vector<int16_t>& samples, int rate) {
    if (!MakeDirsFor(file)) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Bytes are written lowest first by shifting, so the file is little-endian on any host.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.put(char(v & 0xff));
        out.put(char(v >> 8));
    };
    uint32_t bytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The size excludes the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples. Three samples give 36 + 6 = 42.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(uint32_t(rate));
    // Bytes per second, then bytes per frame and bits per sample; all three follow from 16-bit
    // mono and must change together.
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (int16_t s : samples) u16(uint16_t(s));
    return bool(out);
}

void ParallelFor(size_t n, unsigned threads, const std::function<void(size_t)>& fn) {
    // At least one worker remains even for n = 0, where the loop simply ends at once.
    threads = std::max(1u, std::min<unsigned>(threads, unsigned(n)));
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each index is claimed once through the shared counter, so a slow job does not hold up
        // the rest. Calls overlap and come in no fixed order, so fn must tolerate running
        // concurrently with itself.
        for (size_t i; (i = next.fetch_add(1)) < n;) fn(i);
    };
    std::vector<std::thread> pool;
    // The calling thread is a worker too, so 4 threads means 3 started here. An exception leaving
    // fn on one of those would end the program.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
}

}  // namespace artgen
