/*
 * Writes Json values as compact text and parses text back into objects for the record templates.
 * Write walks objects and arrays itself and leaves strings, integers, booleans and null to the
 * library; floats go through WriteDouble, which controls their digits. FloatAsDouble works ahead
 * of that, when a record's float is stored in the Json, so the two together yield the float's
 * short text.
 */
#include "platform/JsonRecord.h"

#include <charconv>
#include <cmath>

#include "platform/JsonParse.h"

namespace eng::json {
namespace {

void WriteString(const std::string& s, std::string& out) {
    out += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WriteDouble(double d, std::string& out) {
    if (!std::isfinite(d)) {
        out += "null";  // JSON has no infinities; the reader keeps its value
        return;
    }
    char buf[40];
    // Without a precision argument to_chars gives the shortest text that reads back as d. 3.0
    // comes out as "3" and gains ".0" below, while 1e+20 already shows an exponent and stays.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    std::string_view text(buf, size_t(end - buf));
    out += text;
    // Keep a whole float recognisable as a float, as the engine writes it.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void Write(const Json& j, std::string& out) {
    switch (j.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!first) out += ',';
                first = false;
                WriteString(it.key(), out);
                out += ':';
                Write(it.value(), out);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& e : j) {
                if (!first) out += ',';
                first = false;
                Write(e, out);
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            WriteString(j.get_ref<const std::string&>(), out);
            break;
        case Json::value_t::number_float:
            WriteDouble(j.get<double>(), out);
            break;
        default:
            out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
            break;
    }
}

}  // namespace

std::string Dump(const Json& j) {
    std::string out;
    Write(j, out);
    return out;
}

Json ParseObject(std::string_view text) {
    std::string why;
    Json j = ParseBounded<Json>(text, &why);
    // Tested before is_object, since a discarded value is no object either and the parser's reason
    // would be lost.
    if (j.is_discarded()) throw ParseError("text is not readable JSON: " + why);
    if (!j.is_object()) throw ParseError("JSON text is not an object");
    return j;
}

namespace detail {

// Prints f with float precision and reads those digits as a double: 0.3f becomes "0.3" and then
// 0.3, where plain widening gives 0.30000001192092896.
double FloatAsDouble(float f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    std::from_chars(buf, end, d);
    return d;
}

}  // namespace detail
}  // namespace eng::json
