#pragma once
// What a component tells layout groups and content size fitters about the
// size its object wants. Negative values mean "no opinion".
namespace eng {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called before the sizes of that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() { return -1; }
    virtual float preferredWidth() { return -1; }
    virtual float flexibleWidth() { return -1; }
    virtual float minHeight() { return -1; }
    virtual float preferredHeight() { return -1; }
    virtual float flexibleHeight() { return -1; }
    // Among components of one object the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

}  // namespace eng
