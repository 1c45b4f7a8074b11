/*
 * Pairs an on/off flag with a replacement value; all the behaviour sits in the template's Handle,
 * and the named classes only fix T.
 */
#pragma once
// An override switch: while enabled, Handle answers newValue instead of the
// value it is given.
#include <cstdint>
#include <string>
#include <utility>

namespace VelaToolKit {

template <class T>
class ToggleType {
  public:
    ToggleType() = default;
    ToggleType(bool enabled, T newValue) : enabled(enabled), newValue(std::move(newValue)) {}

    T Handle(T value) const { return enabled ? newValue : value; }

    bool enabled = false;
    // Value-initialized, so a number starts at zero and a bool at false.
    T newValue{};
};

// Inherits the two-argument constructor; the default one is generated, giving a switch that is
// off.
class BoolToggle : public ToggleType<bool> {
    using ToggleType::ToggleType;
};
class IntToggle : public ToggleType<int> {
    using ToggleType::ToggleType;
};
class LongToggle : public ToggleType<int64_t> {
    using ToggleType::ToggleType;
};
class FloatToggle : public ToggleType<float> {
    using ToggleType::ToggleType;
};
class DoubleToggle : public ToggleType<double> {
    using ToggleType::ToggleType;
};
class StringToggle : public ToggleType<std::string> {
    using ToggleType::ToggleType;
};

}  // namespace VelaToolKit
