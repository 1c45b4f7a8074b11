#pragma once
// Turning drawings into files: sprites (PNG plus sidecar), sounds (WAV), and
// running the many independent jobs over a few threads.
#include <cairo.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

using DrawFn = std::function<void(cairo_t*)>;

struct SpriteJob {
    std::string path;  // resource path without extension, e.g. "Sprites/Char0/Hat/hat_2"
    int w = 0, h = 0;  // logical size
    double scale = 1;  // pixels per logical unit (1 or 1/n)
    bool trim = false;
    std::optional<std::array<int, 4>> border;  // 9-slice border l, b, r, t in logical units
    DrawFn draw;
};

// Renders the job and writes <out>/<path>.png and, when needed, <path>.meta.json.
// Returns false (with a message on stderr) when a file could not be written.
bool RenderSprite(const std::string& outDir, const SpriteJob& job);

// Sidecar of a written sprite, read back by the previews.
struct SpriteMeta {
    int w = 0, h = 0, x = 0, y = 0, tw = 0, th = 0;
    bool hasSidecar = false;
};

// Loads a sprite by resource path from the first directory that has it.
// The surface is null when none has it.
cairo_surface_t* LoadSprite(const std::vector<std::string>& dirs, const std::string& path,
                            SpriteMeta& meta);

bool WriteWav(const std::string& file, const std::vector<int16_t>& samples, int rate);
bool WriteText(const std::string& file, const std::string& text);
bool MakeDirsFor(const std::string& file);

// Runs fn(i) for i in [0, n) on `threads` workers.
void ParallelFor(size_t n, unsigned threads, const std::function<void(size_t)>& fn);

}  // namespace artgen
