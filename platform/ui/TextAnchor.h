#pragma once
// Where content sits in a rect: rows upper / middle / lower, columns left /
// centre / right.
namespace eng {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace eng
