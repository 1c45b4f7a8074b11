#include "platform/ui/TextFit.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace eng {

int ShrinkToFit(Text& label, int largest, int smallest) {
    const float width = label.transform().rect().width;
    smallest = std::max(1, std::min(smallest, largest));
    int size = largest;
    label.SetFontSize(size);
    // Text widths grow about in proportion to the size: start from that
    // guess and step down where rounding and kerning leave it too wide.
    const float wide = label.preferredWidth();
    if (wide > width && wide > 0) size = std::max(smallest, std::min(largest, int(largest * width / wide)));
    for (;; --size) {
        label.SetFontSize(size);
        if (size <= smallest || label.preferredWidth() <= width) return size;
    }
}

}  // namespace eng
