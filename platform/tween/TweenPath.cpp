/*
 * Flattens a path into sample points with their running length, once, at construction. Evaluate
 * then searches that table by distance and interpolates between two samples, which gives even
 * speed however unevenly the points are spaced.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace eng {
namespace {

// Gives p1 at t 0 and p2 at t 1; p0 and p3 only shape the bend between them.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace

TweenPath::TweenPath(std::vector<Vec2> points, PathType type, int resolution)
    : points_(std::move(points)) {
    if (points_.empty()) return;
    resolution = std::max(1, resolution);
    samples_.push_back(points_[0]);
    pointSample_.push_back(0);
    const size_t n = points_.size();
    for (size_t i = 0; i + 1 < n; i++) {
        if (type == PathType::CatmullRom) {
            // The ends are mirrored so the curve leaves and arrives along its
            // first and last segments.
            Vec2 p1 = points_[i], p2 = points_[i + 1];
            Vec2 p0 = i > 0 ? points_[i - 1] : p1 * 2 - p2;
            Vec2 p3 = i + 2 < n ? points_[i + 2] : p2 * 2 - p1;
            // Starts at 1 because the segment's first point is already stored. Resolution 10 adds
            // 9 points here, and the exact end point follows below.
            for (int k = 1; k < resolution; k++)
                samples_.push_back(CatmullRom(p0, p1, p2, p3, float(k) / float(resolution)));
        }
        samples_.push_back(points_[i + 1]);
        pointSample_.push_back(samples_.size() - 1);
    }
    cumulative_.resize(samples_.size());
    cumulative_[0] = 0;
    for (size_t i = 1; i < samples_.size(); i++)
        cumulative_[i] = cumulative_[i - 1] + (samples_[i] - samples_[i - 1]).Length();
}

Vec2 TweenPath::Evaluate(float fraction) const {
    if (samples_.empty()) return {};
    const float total = length();
    if (total <= 0) return samples_.back();
    const float d = Clamp01(fraction) * total;
    // Finds the first sample beyond d. With lengths 0, 3, 7 and d 5, hi is 2, lo is 1 and t is
    // 0.5. At the full length nothing lies beyond, so the last sample is returned.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    if (it == cumulative_.end()) return samples_.back();
    size_t hi = size_t(it - cumulative_.begin());
    if (hi == 0) return samples_.front();
    size_t lo = hi - 1;
    const float seg = cumulative_[hi] - cumulative_[lo];
    const float t = seg > 0 ? (d - cumulative_[lo]) / seg : 0;
    return Vec2::Lerp(samples_[lo], samples_[hi], t);
}

float TweenPath::PointFraction(size_t i) const {
    // On a path of no length, or past the last point, index 0 gives 0 and any other gives 1.
    if (i >= pointSample_.size() || length() <= 0) return i == 0 ? 0 : 1;
    return cumulative_[pointSample_[i]] / length();
}

}  // namespace eng
