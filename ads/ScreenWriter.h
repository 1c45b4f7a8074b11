#pragma once
// An on-screen debug writer that shows nothing; the mediator's debug lines
// that go to it are visible only as console lines.
#include <string_view>

namespace VelaToolKit {

class ScreenWriter {
  public:
    static void Write(std::string_view) {}
};

}  // namespace VelaToolKit
