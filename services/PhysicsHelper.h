#pragma once
// Tag names and the layer indices of "Land" and "Default", worked out when the
// class is first used.
namespace VelaToolKit {

class PhysicsHelper {
  public:
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_NURSE = "Nurse";
    static constexpr const char* TAG_VISITOR = "Visitor";
    static const int LAYER_LAND;
    static const int LAYER_DEFAULT;

    // Nothing to do: using the class computes the indices.
    static void Init() {}
};

}  // namespace VelaToolKit
