/*
 * Writes bools and floating-point numbers as fixed, locale-independent text.
 */
#include "services/ValueText.h"

#include <charconv>
#include <cmath>

namespace VelaToolKit {
namespace {

template <class T>
std::string Shortest(T value) {
    // Handled first because to_chars has its own spellings for these values.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return std::to_string(value);
    return std::string(buf, end);
}

}  // namespace

const char* ValueText::Bool(bool value) {
    return value ? "True" : "False";
}

std::string ValueText::Double(double value) {
    return Shortest(value);
}

// Kept apart from Double: 0.1f widened to double would print as 0.10000000149011612 instead of
// 0.1.
std::string ValueText::Float(float value) {
    return Shortest(value);
}

}  // namespace VelaToolKit
