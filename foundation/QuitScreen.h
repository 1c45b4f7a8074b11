#pragma once
// The quit screen's layout, chosen by the remote key "native_exit".
#include <string>

#include "foundation/Data.h"

class QuitScreen {
  public:
    static std::string LayoutPath() {
        return std::string("UI/Edit/") +
               (Data::Native_exit() == "new" ? "ScreenQuit" : "ScreenQuitOld");
    }
};
