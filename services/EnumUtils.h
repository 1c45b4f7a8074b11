#pragma once
// A random or the first member of an enumeration. C++ cannot list an
// enumeration's members, so each enumeration used here declares them once by
// specialising EnumMembers<T> with `static constexpr std::array values`.
#include "platform/Random.h"

template <class T>
struct EnumMembers;

class EnumUtils {
  public:
    // One member, drawn with the game's random integer in [0, count).
    template <class T>
    static T GetRandomEnum() {
        const auto& values = EnumMembers<T>::values;
        return values[eng::Random::Range(0, int(values.size()))];
    }
    template <class T>
    static T GetDefaultEnum() {
        return EnumMembers<T>::values.front();
    }
};
