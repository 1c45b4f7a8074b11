#pragma once
// How a popup's content enters and leaves; layouts give it as a number.
enum class PopupAnimationType {
    scale = 0,
    scaleHorizontal = 1,
    scaleVetical = 2,
    moveLeft = 3,
    moveRight = 4,
    moveDown = 5,
    none = 6,
};
