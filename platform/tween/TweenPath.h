#pragma once
// A path through points, walked at constant speed: straight segments, or a
// Catmull-Rom spline sampled `resolution` times per segment. It passes through
// every point.
#include <cstddef>
#include <vector>

#include "platform/Math.h"

namespace eng {

enum class PathType { Linear, CatmullRom };

class TweenPath {
  public:
    TweenPath() = default;
    TweenPath(std::vector<Vec2> points, PathType type, int resolution = 10);

    // The point at this fraction of the length (clamped to [0, 1]).
    Vec2 Evaluate(float fraction) const;
    float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
    // Fraction of the length at which the path reaches points[i].
    float PointFraction(size_t i) const;
    const std::vector<Vec2>& points() const { return points_; }
    const std::vector<Vec2>& samples() const { return samples_; }

  private:
    std::vector<Vec2> points_;
    std::vector<Vec2> samples_;
    std::vector<float> cumulative_;    // length from the start to each sample
    std::vector<size_t> pointSample_;  // sample index of each point
};

}  // namespace eng
