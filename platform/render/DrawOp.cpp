/*
 * Compares recorded draw calls and finds where drawing may start for an area. Equality tells
 * whether two calls draw alike; the test for exact copies feeds the test for opaque cover, and the
 * searches walk a list backwards with it, so calls hidden under a cover can be skipped.
 */
#include "platform/render/DrawOp.h"

#include <cstring>

namespace eng {
namespace {
uint64_t g_uploads = 0;
}  // namespace

uint64_t NextTextureId() {
    return ++g_uploads;
}

bool DrawOp::operator==(const DrawOp& o) const {
    if (kind != o.kind || blend != o.blend || hasSrc != o.hasSrc || flip != o.flip ||
        texId != o.texId || tex != o.tex || color != o.color || angle != o.angle ||
        verts.size() != o.verts.size())
        return false;
    // Floats are compared by their bytes, so 0.0 and -0.0 count as different.
    if (std::memcmp(src, o.src, sizeof src) != 0 || std::memcmp(dst, o.dst, sizeof dst) != 0 ||
        std::memcmp(clip, o.clip, sizeof clip) != 0)
        return false;
    return verts.empty() ||
           std::memcmp(verts.data(), o.verts.data(), verts.size() * sizeof(Vertex)) == 0;
}

SourceRect SourceOf(const DrawOp& op) {
    if (op.hasSrc) return {op.src[0], op.src[1], op.src[2], op.src[3]};
    return {0, 0, op.tex->w, op.tex->h};
}

bool MovesExactly(const DrawOp& op) {
    if (op.kind == DrawOp::Kind::Fill) return true;
    if (op.kind != DrawOp::Kind::Copy || op.flip != 0 || !op.tex) return false;
    const SourceRect s = SourceOf(op);
    // A 32x32 part drawn 32 by 32 passes; drawn 48 wide it fails.
    return float(s.w) == op.dst[2] && float(s.h) == op.dst[3];
}

bool Covers(const DrawOp& op) {
    if (op.kind == DrawOp::Kind::Fill) return !op.blend || (op.color & 255) == 255;
    return MovesExactly(op) && op.tex->opaque && op.color == 0xFFFFFFFFu;
}

size_t LastCover(const std::vector<DrawOp>& ops, const int* area, size_t count) {
    // The clamp lets a count of size_t(-1) mean the whole list.
    for (size_t i = std::min(count, ops.size()); i-- > 0;) {
        const DrawOp& op = ops[i];
        if (op.clip[0] > area[0] || op.clip[1] > area[1] || op.clip[2] < area[2] ||
            op.clip[3] < area[3])
            continue;
        if (Covers(op)) return i;
    }
    return ops.size();
}

size_t FirstShown(const std::vector<DrawOp>& ops, const int* area, size_t count) {
    size_t i = LastCover(ops, area, count);
    // With no cover found, drawing has to start at call 0.
    return i == ops.size() ? 0 : i;
}

}  // namespace eng
