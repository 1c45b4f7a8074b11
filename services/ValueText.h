#pragma once
// The text forms the toolkit writes for values in log lines and Adjust
// partner parameters: one form per type, so the same value always reads the
// same on every sink.
#include <string>

namespace VelaToolKit {

class ValueText {
  public:
    // "True" / "False".
    static const char* Bool(bool value);
    // Shortest text that reads back as the same value ("0.5", "60", "1e+21");
    // "NaN", "Infinity", "-Infinity" for the non-finite values.
    static std::string Double(double value);
    static std::string Float(float value);
};

}  // namespace VelaToolKit
