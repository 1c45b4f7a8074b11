#pragma once
// One download of a text file for the mediator (the external ad-order file).
#include <string>

#include "platform/Routine.h"

namespace VelaToolKit {

class FileLoader {
  public:
    std::string result;

    // The addresses the mediator downloads its ad order from: https, or a
    // file:// path inside one of the game's content folders (after resolving
    // "..", links and the like; no percent escapes, query or fragment).
    static bool IsAllowedAddress(const std::string& address);

    // One GET. A connection error keeps no text (a warning when debug is on);
    // any answer keeps its body.
    eng::Routine LoadFile(std::string address, bool debug);
    const std::string& GetResult() const { return result; }
};

}  // namespace VelaToolKit
