#pragma once
// MREC anchor.
#include <string>
#include <string_view>

#include "ads/EnumText.h"

enum class MrecPosition {
    BottomCenter = 0,
    TopCenter = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Centered = 6,
    CenterLeft = 7,
    CenterRight = 8
};

inline constexpr VelaToolKit::detail::EnumNames<MrecPosition, 9> kMrecPositionNames{
    {{MrecPosition::BottomCenter, "BottomCenter"},
     {MrecPosition::TopCenter, "TopCenter"},
     {MrecPosition::TopLeft, "TopLeft"},
     {MrecPosition::TopRight, "TopRight"},
     {MrecPosition::BottomLeft, "BottomLeft"},
     {MrecPosition::BottomRight, "BottomRight"},
     {MrecPosition::Centered, "Centered"},
     {MrecPosition::CenterLeft, "CenterLeft"},
     {MrecPosition::CenterRight, "CenterRight"}}};

// The member's name (a value outside the members prints as its number).
inline std::string ToString(MrecPosition value) {
    return VelaToolKit::detail::NameOf(kMrecPositionNames, value);
}
// Reads a member's exact name; false (out untouched) for any other text.
inline bool TryParse(std::string_view text, MrecPosition& out) {
    return VelaToolKit::detail::ParseName(kMrecPositionNames, text, out);
}
inline bool IsMember(MrecPosition value) {
    return VelaToolKit::detail::IsMember(kMrecPositionNames, value);
}
