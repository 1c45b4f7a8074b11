#pragma once
// JSON text for plain records, in the phone engine's format: members by name in
// declaration order, lists and fixed arrays as arrays, nested records as
// objects, enums as integers, bools as true/false, 2D points as {"x":..,"y":..},
// floats as the shortest text that reads back as the same float.
//
// A record declares its members once, in order:
//
//   struct DataItem {
//       int32_t ID = 0;
//       TypeItem typeItem{};
//       template <class V> void Visit(V& v) { v("ID", ID); v("typeItem", typeItem); }
//   };
//
// Reading is lenient, like the phone engine's reader: a missing member keeps
// its construction value, an unknown member is ignored, a member of the wrong
// type keeps its construction value, and a fixed array read from a shorter or
// longer JSON array keeps its size (missing places keep their construction
// value, extra entries are dropped). Text that is not a JSON object throws
// ParseError. FromStoredText is the reader for stored records: there a
// top-level member of the wrong type is damage and throws ParseError too, so
// a damaged record is never taken for an empty one. A list's entries must be
// of their element's kind; what lies inside an entry is read leniently.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace eng::json {

using Json = nlohmann::ordered_json;

// Stored text that cannot be read as a record.
class ParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace detail {

struct ProbeVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};

}  // namespace detail

template <class T>
concept Record = requires(T& t, detail::ProbeVisitor& v) {
    t.Visit(v);
};

// Compact JSON text (no blanks), floats in shortest round-trip form, invalid
// UTF-8 in texts replaced rather than thrown.
std::string Dump(const Json& j);
// Parses text that must be a JSON object; throws ParseError otherwise.
Json ParseObject(std::string_view text);

namespace detail {

template <class T>
struct IsStdVector : std::false_type {};
template <class E, class A>
struct IsStdVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class E, size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

// The double whose shortest text equals the float's shortest text, so that
// 0.1f is held (and written) as 0.1 rather than 0.10000000149011612.
double FloatAsDouble(float f);

template <class T>
Json ToValue(const T& v);

template <Record T>
Json ToObject(const T& rec);

struct Writer {
    Json* obj;
    template <class F>
    void operator()(const char* name, F& field) {
        (*obj)[name] = ToValue(field);
    }
};

template <Record T>
Json ToObject(const T& rec) {
    Json obj = Json::object();
    Writer w{&obj};
    // Visit is one declaration for reading and writing; writing only reads.
    const_cast<T&>(rec).Visit(w);
    return obj;
}

template <class T>
Json ToValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(v);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatAsDouble(v));
    } else if constexpr (std::is_same_v<T, double>) {
        return Json(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(v);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        Json p = Json::object();
        p["x"] = FloatAsDouble(v.x);
        p["y"] = FloatAsDouble(v.y);
        return p;
    } else if constexpr (IsStdVector<T>::value || IsStdArray<T>::value) {
        Json arr = Json::array();
        for (const auto& e : v) arr.push_back(ToValue(e));
        return arr;
    } else if constexpr (Record<T>) {
        return ToObject(v);
    } else {
        static_assert(kUnsupported<T>, "member type has no JSON form");
    }
}

template <class T>
bool ReadInteger(const Json& j, T& out) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > uint64_t(Limits::max())) return false;
        out = T(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto i = j.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (i < int64_t(Limits::min()) || i > int64_t(Limits::max())) return false;
        } else {
            if (i < 0 || uint64_t(i) > uint64_t(Limits::max())) return false;
        }
        out = T(i);
        return true;
    }
    if (j.is_number_float()) {
        // Written by a float formatter as 3.0: accept whole values in range.
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) return false;
        if (d < double(Limits::min()) || d > double(Limits::max())) return false;
        out = T(d);
        return true;
    }
    return false;
}

template <Record T>
void ReadObject(const Json& j, T& rec);

template <class T>
void ReadValue(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (ReadInteger(j, raw)) out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) out = T(j.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        if (!j.is_object()) return;
        if (auto it = j.find("x"); it != j.end()) ReadValue(*it, out.x);
        if (auto it = j.find("y"); it != j.end()) ReadValue(*it, out.y);
    } else if constexpr (IsStdVector<T>::value) {
        if (!j.is_array()) return;
        T items;
        items.reserve(j.size());
        for (const auto& e : j) {
            typename T::value_type item{};
            ReadValue(e, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (IsStdArray<T>::value) {
        if (!j.is_array()) return;
        size_t n = std::min(out.size(), j.size());
        for (size_t i = 0; i < n; ++i) ReadValue(j[i], out[i]);
    } else if constexpr (Record<T>) {
        if (j.is_object()) ReadObject(j, out);
    } else {
        static_assert(kUnsupported<T>, "member type has no JSON form");
    }
}

struct Reader {
    const Json* obj;
    template <class F>
    void operator()(const char* name, F& field) {
        if (auto it = obj->find(name); it != obj->end()) ReadValue(*it, field);
    }
};

template <Record T>
void ReadObject(const Json& j, T& rec) {
    Reader r{&j};
    rec.Visit(r);
}

// Whether j has the JSON kind of a T, without looking inside (a float also
// takes null: non-finite floats are written as null).
template <class T>
bool IsKindOf(const Json& j) {
    if constexpr (std::is_same_v<T, bool>) {
        return j.is_boolean();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return j.is_number();
    } else if constexpr (std::is_floating_point_v<T>) {
        return j.is_number() || j.is_null();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return j.is_string();
    } else if constexpr (IsStdVector<T>::value || IsStdArray<T>::value) {
        return j.is_array();
    } else {
        return j.is_object();  // Vec2 and nested records
    }
}

// Whether j can be a top-level member of type T: its kind fits, a whole
// number is in range, and a list holds entries of its element's kind.
template <class T>
bool FitsMember(const Json& j) {
    if (!IsKindOf<T>(j)) return false;
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        return ReadInteger(j, raw);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        T v{};
        return ReadInteger(j, v);
    } else if constexpr (IsStdVector<T>::value || IsStdArray<T>::value) {
        return std::all_of(j.begin(), j.end(),
                           [](const Json& e) { return IsKindOf<typename T::value_type>(e); });
    } else {
        return true;
    }
}

struct StrictReader {
    const Json* obj;
    template <class F>
    void operator()(const char* name, F& field) {
        auto it = obj->find(name);
        if (it == obj->end()) return;
        if (!FitsMember<F>(*it))
            throw ParseError(std::string("member \"") + name + "\" has the wrong type");
        ReadValue(*it, field);
    }
};

}  // namespace detail

template <Record T>
Json ToJson(const T& rec) {
    return detail::ToObject(rec);
}

// Reads members of j into rec, leniently. Throws ParseError when j is not an
// object.
template <Record T>
void FromJson(const Json& j, T& rec) {
    if (!j.is_object()) throw ParseError("JSON record is not an object");
    detail::ReadObject(j, rec);
}

template <Record T>
std::string ToText(const T& rec) {
    return Dump(ToJson(rec));
}

template <Record T>
T FromText(std::string_view text) {
    T rec{};
    detail::ReadObject(ParseObject(text), rec);
    return rec;
}

// Like FromText, but a top-level member of the wrong type throws ParseError.
template <Record T>
T FromStoredText(std::string_view text) {
    T rec{};
    Json j = ParseObject(text);
    detail::StrictReader r{&j};
    rec.Visit(r);
    return rec;
}

}  // namespace eng::json
