#pragma once

// The game's records <-> JSON text. A record is a plain struct whose fields are declared once, in
// declaration order, next to it:
//
//     struct Skill { int id = 0; std::string name; float coinUpgrade = 0; ... };
//     LS_JSON_RECORD(Skill, id, name, coinUpgrade, ...)
//
// (in the record's own namespace). Then engine::json::write(skill) gives compact text with the members in
// that order, and engine::json::read<Skill>(text) builds a fresh record from it. Reading keeps the record's
// defaults for members the text lacks and ignores members the record lacks; a member of the wrong type, a
// number out of range for its field, or text that does not parse is an error that names the member or the
// place. Enums are written as their integers; LS_JSON_ENUM(Type, lowest, highest) makes reading refuse
// integers outside that range. Reals are written in the shortest form that reads back to the same float
// (0.1f is "0.1"); a NaN or infinite real is written as null, which no reader accepts.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

// Members in insertion order; reals held as float so that they print short and read back exactly.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

template <class T>
struct ReadResult {
    std::optional<T> value;   // set when the whole text was read
    std::string error;        // what is wrong when it was not
};

namespace detail {

// Thrown while a document is turned into records, caught by read(). `path` grows as the error travels
// up through the members and list elements that hold the bad value ("charList[2].listSkill[0].mana").
struct ReadError {
    std::string path;
    std::string problem;
};

template <class E>
struct EnumRange {
    static constexpr bool declared = false;
};

// Set while a reader asks for every member of every record (readComplete).
inline thread_local bool everyMember = false;

[[noreturn]] void fail(std::string problem);
[[noreturn]] void failWrongType(const Json& found, std::string_view expected);
void prependPath(ReadError& error, std::string_view outer);
void expectObject(const Json& value);
bool parse(std::string_view text, Json& document, std::string& error);
std::string describe(const ReadError& error);

// Every overload is declared before any is defined: a record's fields may be any of these kinds.
void readValue(const Json& value, bool& out);
void readValue(const Json& value, std::string& out);
template <class T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
void readValue(const Json& value, T& out);
template <class T>
    requires std::is_floating_point_v<T>
void readValue(const Json& value, T& out);
template <class T>
    requires std::is_enum_v<T>
void readValue(const Json& value, T& out);
template <class T, class Allocator>
void readValue(const Json& value, std::vector<T, Allocator>& out);
template <class T>
    requires std::is_class_v<T>
void readValue(const Json& value, T& out);

template <class T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
void readValue(const Json& value, T& out) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max())) fail(value.dump() + " is too large");
        out = static_cast<T>(number);
    } else if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (std::cmp_less(number, Limits::min()) || std::cmp_greater(number, Limits::max())) {
            fail(value.dump() + " is out of range");
        }
        out = static_cast<T>(number);
    } else {
        failWrongType(value, "an integer");
    }
}

template <class T>
    requires std::is_floating_point_v<T>
void readValue(const Json& value, T& out) {
    if (!value.is_number()) failWrongType(value, "a number");
    out = value.get<T>();
}

template <class T>
    requires std::is_enum_v<T>
void readValue(const Json& value, T& out) {
    std::underlying_type_t<T> number{};
    readValue(value, number);
    if constexpr (EnumRange<T>::declared) {
        if (number < EnumRange<T>::lowest || number > EnumRange<T>::highest) {
            fail(std::to_string(number) + " is not one of the values " + std::to_string(EnumRange<T>::lowest) +
                 ".." + std::to_string(EnumRange<T>::highest));
        }
    }
    out = static_cast<T>(number);
}

template <class T, class Allocator>
void readValue(const Json& value, std::vector<T, Allocator>& out) {
    if (!value.is_array()) failWrongType(value, "an array");
    std::vector<T, Allocator> elements;
    elements.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T element{};
        try {
            readValue(value[i], element);
        } catch (ReadError& error) {
            prependPath(error, "[" + std::to_string(i) + "]");
            throw;
        }
        elements.push_back(std::move(element));
    }
    out = std::move(elements);
}

// A record: its from_json comes from LS_JSON_RECORD, found next to the record.
template <class T>
    requires std::is_class_v<T>
void readValue(const Json& value, T& out) {
    from_json(value, out);
}

template <class T>
void readMember(const Json& record, const char* name, T& field) {
    const auto found = record.find(name);
    if (found == record.end()) {
        if (everyMember) throw ReadError{name, "is missing"};
        return;
    }
    try {
        readValue(*found, field);
    } catch (ReadError& error) {
        prependPath(error, name);
        throw;
    }
}

}  // namespace detail

// Compact text (no spaces, no line breaks) of a record, a list of records or any value the records hold.
template <class T>
std::string write(const T& value) {
    const Json document = value;
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A fresh T built from the text. Never throws; an empty text is an error too.
template <class T>
ReadResult<T> read(std::string_view text) {
    ReadResult<T> result;
    try {
        Json document;
        if (!detail::parse(text, document, result.error)) return result;
        T value{};
        detail::readValue(document, value);
        result.value = std::move(value);
    } catch (const detail::ReadError& error) {
        result.error = detail::describe(error);
    } catch (const std::exception& error) {
        result.error = std::string("the document cannot be read: ") + error.what();
    }
    return result;
}

// As read(), but every member of every record must be in the text, as the game writes it: a member missing is
// an error that names it, where read() would keep the record's default.
template <class T>
ReadResult<T> readComplete(std::string_view text) {
    struct Strict {
        Strict() { detail::everyMember = true; }
        ~Strict() { detail::everyMember = false; }
    } strict;
    return read<T>(text);
}

}  // namespace engine::json

#define LS_JSON_WRITE_MEMBER(field) lsJsonOut[#field] = lsJsonRecord.field;
#define LS_JSON_READ_MEMBER(field) ::engine::json::detail::readMember(lsJsonIn, #field, lsJsonRecord.field);

// Declares the members of a record, in declaration order. Use it in the record's namespace.
#define LS_JSON_RECORD(Type, ...)                                                                  \
    inline void to_json(::engine::json::Json& lsJsonOut, const Type& lsJsonRecord) {             \
        lsJsonOut = ::engine::json::Json::object();                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LS_JSON_WRITE_MEMBER, __VA_ARGS__))             \
    }                                                                                            \
    inline void from_json(const ::engine::json::Json& lsJsonIn, Type& lsJsonRecord) {            \
        ::engine::json::detail::expectObject(lsJsonIn);                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LS_JSON_READ_MEMBER, __VA_ARGS__))              \
    }

// Declares the values an enum may take when read; use it at namespace scope outside any namespace.
#define LS_JSON_ENUM(Type, lowestValue, highestValue)                                              \
    template <>                                                                                  \
    struct engine::json::detail::EnumRange<Type> {                                               \
        static constexpr bool declared = true;                                                   \
        static constexpr auto lowest = static_cast<std::underlying_type_t<Type>>(lowestValue);   \
        static constexpr auto highest = static_cast<std::underlying_type_t<Type>>(highestValue); \
    };
