// Plain field values of a layout's components: numbers, texts, points,
// colours, sprites, raw data and lists of them.
#include <functional>
#include <string>
#include <vector>

#include "platform/LayoutInternal.h"

namespace eng {

using layout_detail::IsPointObject;
using layout_detail::IsVec2;
using layout_detail::ReadVec2;

namespace {
// False covers both a null pointer and a value that is not a number, and out is then untouched.
// Callers test the pointer themselves first, so an absent field stays silent while a wrong type is
// reported.
template <class T>
bool ReadNumber(const Json* v, T& out) {
    if (!v || !v->is_number()) return false;
    out = v->get<T>();
    return true;
}
}  // namespace

// Lenient reader: an element that ParseColor refuses is dropped without a report, so the result
// can be shorter than the list and its positions need not match. The std::vector<Color> field
// below reports such an element instead.
std::vector<Color> ParseColors(const Json& obj, std::string_view key) {
    std::vector<Color> out;
    if (!obj.is_object()) return out;
    if (auto it = obj.find(key); it != obj.end() && it->is_array())
        for (const auto& c : *it)
            if (auto color = ParseColor(c)) out.push_back(*color);
    return out;
}

// Takes a text, which goes to Color::Parse, or a list of three or four numbers. A list of three
// gets alpha 1, so [1, 0.5, 0] becomes Color(1, 0.5, 0, 1).
std::optional<Color> ParseColor(const Json& j) {
    if (j.is_string()) return Color::Parse(j.get<std::string>());
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Checks each element before the reads below, because get<float>() throws on a text and
        // layout input must not throw here.
        for (auto& x : j)
            if (!x.is_number()) return std::nullopt;
        return Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f);
    }
    return std::nullopt;
}

// kind has to be a string literal, since it is joined to the literal before it at compile time.
// The macro expands to one expression using the caller's name, which lets it stand before an else.
#define FIELD_TYPE_ERROR(kind) Problem(std::string("\"") + name + "\" must be " kind)

// A boolean counts as 0 or 1 here, so true gives 1. A number written with a fraction, even 3.0, is
// not an integer to the parser and is reported, leaving v as it was.
void Fields::operator()(const char* name, int& v) {
    const Json* j = Get(name);
    if (j && !(j->is_number_integer() || j->is_boolean())) FIELD_TYPE_ERROR("an integer");
    else if (j) v = j->is_boolean() ? int(j->get<bool>()) : j->get<int>();
}
void Fields::operator()(const char* name, float& v) {
    const Json* j = Get(name);
    if (j && !ReadNumber(j, v)) FIELD_TYPE_ERROR("a number");
}
void Fields::operator()(const char* name, double& v) {
    const Json* j = Get(name);
    if (j && !ReadNumber(j, v)) FIELD_TYPE_ERROR("a number");
}
// Stricter than the int field: 0 and 1 are reported rather than converted.
void Fields::operator()(const char* name, bool& v) {
    const Json* j = Get(name);
    if (j && !j->is_boolean()) FIELD_TYPE_ERROR("true or false");
    else if (j) v = j->get<bool>();
}
void Fields::operator()(const char* name, std::string& v) {
    const Json* j = Get(name);
    if (j && !j->is_string()) FIELD_TYPE_ERROR("a text");
    else if (j) v = j->get<std::string>();
}
void Fields::operator()(const char* name, Vec2& v) {
    const Json* j = Get(name);
    if (!j) return;
    // The shape is tested before any element is read. For the object form that matters because
    // operator[] on a const value may not be used with a missing key; IsPointObject has already
    // confirmed both.
    if (IsVec2(*j)) v = ReadVec2(*j, v);
    else if (IsPointObject(*j)) v = {(*j)["x"].get<float>(), (*j)["y"].get<float>()};
    else FIELD_TYPE_ERROR("a point [x, y]");
}
void Fields::operator()(const char* name, Color& v) {
    const Json* j = Get(name);
    if (!j) return;
    if (auto c = ParseColor(*j)) v = *c;
    else FIELD_TYPE_ERROR("a colour \"#RRGGBB[AA]\"");
}
void Fields::operator()(const char* name, SpritePtr& v) {
    const Json* j = Get(name);
    // An explicit null keeps the current sprite without a report, whereas the number, text and
    // point fields report a null as a wrong type.
    if (!j || j->is_null()) return;
    if (!j->is_string()) {
        FIELD_TYPE_ERROR("a sprite path");
        return;
    }
    // The result is stored even when it is null, so a path that fails to load replaces the earlier
    // sprite. An empty path is the one case where a null result is not reported.
    v = Resources::LoadSprite(j->get<std::string>());
    if (!v && !j->get<std::string>().empty()) Problem("sprite \"" + j->get<std::string>() + "\" not found");
}
// Copies whatever value is there with no type check, so its shape is left for the component to
// judge.
void Fields::operator()(const char* name, Json& v) {
    if (const Json* j = Get(name)) v = *j;
}

// Shared loop of the list fields: conv tests one element and converts it, returning false to
// refuse it. The first refused element is reported and ends the reading, so one list gives at most
// one problem.
template <class T, class F>
static void ReadList(Fields& f, const Json* j, std::vector<T>& out, F conv, const char* name, const char* kind,
                     const std::function<void(const std::string&)>& problem) {
    if (!j) return;
    if (!j->is_array()) {
        problem(std::string("\"") + name + "\" must be a list of " + kind);
        return;
    }
    // Cleared only once the value is known to be a list, so an absent field or a value of another
    // type keeps the defaults in out.
    out.clear();
    for (auto& x : *j) {
        T value{};
        if (!conv(x, value)) {
            problem(std::string("\"") + name + "\" must be a list of " + kind);
            return;
        }
        out.push_back(value);
    }
    (void)f;
}

void Fields::operator()(const char* name, std::vector<int>& v) {
    // Booleans are refused here, unlike in the single int field: [1, true] is reported.
    ReadList(*this, Get(name), v, [](const Json& x, int& o) { if (!x.is_number_integer()) return false; o = x.get<int>(); return true; },
             name, "integers", [this](const std::string& s) { Problem(s); });
}
void Fields::operator()(const char* name, std::vector<float>& v) {
    ReadList(*this, Get(name), v, [](const Json& x, float& o) { if (!x.is_number()) return false; o = x.get<float>(); return true; },
             name, "numbers", [this](const std::string& s) { Problem(s); });
}
void Fields::operator()(const char* name, std::vector<bool>& v) {
    const Json* j = Get(name);
    if (!j) return;
    if (!j->is_array()) return Problem(std::string("\"") + name + "\" must be a list of booleans");
    v.clear();
    for (auto& x : *j) {
        if (!x.is_boolean()) return Problem(std::string("\"") + name + "\" must be a list of booleans");
        v.push_back(x.get<bool>());
    }
}
void Fields::operator()(const char* name, std::vector<std::string>& v) {
    ReadList(*this, Get(name), v, [](const Json& x, std::string& o) { if (!x.is_string()) return false; o = x.get<std::string>(); return true; },
             name, "texts", [this](const std::string& s) { Problem(s); });
}
void Fields::operator()(const char* name, std::vector<Color>& v) {
    ReadList(*this, Get(name), v, [](const Json& x, Color& o) { auto c = ParseColor(x); if (!c) return false; o = *c; return true; },
             name, "colours", [this](const std::string& s) { Problem(s); });
}
void Fields::operator()(const char* name, std::vector<Vec2>& v) {
    // Both point forms may be mixed in one list: [[1, 2], {"x": 3, "y": 4}] gives two points.
    ReadList(*this, Get(name), v, [](const Json& x, Vec2& o) {
        if (x.is_array() && x.size() == 2 && x[0].is_number() && x[1].is_number()) { o = ReadVec2(x, o); return true; }
        if (IsPointObject(x)) { o = {x["x"].get<float>(), x["y"].get<float>()}; return true; }
        return false; }, name, "points", [this](const std::string& s) { Problem(s); });
}
void Fields::operator()(const char* name, std::vector<SpritePtr>& v) {
    std::vector<std::string> paths;
    (*this)(name, paths);
    // An absent field, a value that is not a list and an empty list all leave paths empty, and v
    // then keeps its sprites.
    if (paths.empty()) return;
    v.clear();
    for (auto& p : paths) {
        // Empty and unfound paths still add an entry, so sprite positions match the list: ["a",
        // "", "b"] gives three entries with null in the middle. Only a path with text is reported
        // when it yields nothing.
        v.push_back(p.empty() ? nullptr : Resources::LoadSprite(p));
        if (!p.empty() && !v.back()) Problem("sprite \"" + p + "\" not found");
    }
}

}  // namespace eng
