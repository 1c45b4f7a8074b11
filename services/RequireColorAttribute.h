#pragma once
// Marks a field as needing a colour, by the colour's name.
#include <string>
#include <utility>

namespace VelaToolKit {

class RequireColorAttribute {
  public:
    explicit RequireColorAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
};

}  // namespace VelaToolKit
