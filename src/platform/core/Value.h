// The dynamic value of the game's data: what replies, stored records and
// configuration carry. It behaves as the game's own script values do:
//
//   Value reply = ...;
//   int id = reply["body"]["list"][0]["id"].toInt32(); // missing -> undefined -> 0
//   Value item = Value::object();
//   Value alias = item;          // objects and arrays are shared, not copied
//   alias.set("name", "北京");   // item["name"] is now "北京" too
//
// Member access never throws: reading a missing member, or reading through
// null or undefined, yields undefined. Conversions follow ECMAScript exactly.
//
// Objects and arrays are reference counted, so a cycle (an object holding
// itself) lives until one of its links is removed. The values a decoder
// builds in one ValueArena are the exception: they live and die together,
// cycles among them included, as long as any handle into any of them lives.
//
// operator[] returns a reference into the container it reads; copy the
// result (Value x = v["a"]) when the container may change or die first.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Value;

// ECMAScript ToInt32 / ToUint32: truncate, wrap modulo 2^32; NaN and infinities give 0.
int32_t toInt32(double d) noexcept;
uint32_t toUint32(double d) noexcept;
// ECMAScript ToNumber of a string: trims white space, "" gives 0, "0x1A" gives 26,
// "Infinity" is understood, anything else that is not a decimal literal gives NaN.
double stringToNumber(std::string_view text) noexcept;
// ECMAScript Number::toString: the shortest text that reads back to the same number.
std::string numberToString(double d);

class ValueArena;

namespace detail {
struct StringCell;
struct ObjectCell;
struct ArrayCell;
struct XmlCell;

// What a counted handle counts on: a cell of its own, or the arena that
// holds the cells of one decoded document.
struct RefCount {
    std::atomic<uint32_t> refs {1};
};

// The head of every shared cell (string, object, array, XML).
struct CellHead : RefCount {
    RefCount* owner = this;
    CellHead* next = nullptr; // in an arena: the cell made before this one
    uint8_t kind = 0; // its Value::Type
};
// Frees CELL, or the arena it lives in, once its count is down to zero.
void destroyCell(CellHead* cell) noexcept;
} // namespace detail

// One member of an object, in insertion order.
using Member = std::pair<std::string, Value>;

class Value {
public:
    enum class Type : uint8_t { Undefined, Null, Boolean, Number, String, Object, Array, Date, Xml };

    Value() noexcept
        : m_type(Type::Undefined)
        , m_number(0)
    {
    }
    Value(const Value& other) noexcept
        : m_type(other.m_type)
        , m_cell(other.m_cell)
    {
        copyPayload(other);
        if (m_cell)
            m_cell->owner->refs.fetch_add(1, std::memory_order_relaxed);
    }
    Value(Value&& other) noexcept
        : m_type(other.m_type)
        , m_borrowed(other.m_borrowed)
        , m_cell(other.m_cell)
    {
        copyPayload(other);
        other.m_type = Type::Undefined;
        other.m_borrowed = false;
        other.m_cell = nullptr;
    }
    Value& operator=(const Value& other) noexcept
    {
        if (this != &other)
            *this = Value(other);
        return *this;
    }
    Value& operator=(Value&& other) noexcept
    {
        if (this == &other)
            return *this;
        Value old(std::move(*this));
        m_type = other.m_type;
        m_borrowed = other.m_borrowed;
        m_cell = other.m_cell;
        copyPayload(other);
        other.m_type = Type::Undefined;
        other.m_borrowed = false;
        other.m_cell = nullptr;
        return *this;
    }
    ~Value()
    {
        if (m_cell && !m_borrowed && m_cell->owner->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            detail::destroyCell(m_cell);
    }
    Value(std::nullptr_t) noexcept
        : m_type(Type::Null)
        , m_number(0)
    {
    }
    Value(bool b) noexcept
        : m_type(Type::Boolean)
        , m_number(0)
    {
        m_bool = b;
    }
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) Value(T n)
    noexcept
        : m_type(Type::Number)
        , m_number(static_cast<double>(n))
    {
    }
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);

    static Value undefined() noexcept { return Value(); }
    static Value null() noexcept { return Value(nullptr); }
    // A new empty object. CLASS_NAME is kept for typed objects read from the wire.
    static Value object(std::string className = {});
    static Value array(std::vector<Value> elements = {});
    // A date as milliseconds since 1970-01-01T00:00:00Z.
    static Value date(double millisecondsSinceEpoch) noexcept;
    // An XML document, kept as its source text.
    static Value xml(std::string text);

    Type type() const noexcept { return m_type; }
    bool isUndefined() const noexcept { return m_type == Type::Undefined; }
    bool isNull() const noexcept { return m_type == Type::Null; }
    // Null or undefined: what the game tests with `== null`.
    bool isNullish() const noexcept { return m_type <= Type::Null; }
    bool isBoolean() const noexcept { return m_type == Type::Boolean; }
    bool isNumber() const noexcept { return m_type == Type::Number; }
    bool isString() const noexcept { return m_type == Type::String; }
    bool isObject() const noexcept { return m_type == Type::Object; }
    bool isArray() const noexcept { return m_type == Type::Array; }
    bool isDate() const noexcept { return m_type == Type::Date; }
    bool isXml() const noexcept { return m_type == Type::Xml; }

    // Reading. Objects are read by key, arrays by index (a key of decimal
    // digits also reads an array element, and an index reads an object's
    // member of that name, as the game's script does).
    const Value& operator[](std::string_view key) const noexcept;
    const Value& operator[](const char* key) const noexcept { return (*this)[std::string_view(key)]; }
    const Value& operator[](const std::string& key) const noexcept { return (*this)[std::string_view(key)]; }
    const Value& operator[](size_t index) const noexcept;
    const Value& operator[](int index) const noexcept;
    bool has(std::string_view key) const noexcept;

    // A Value is a handle: these change the shared object or array, so they
    // work on any copy, const or not (body["list"][0].set("x", 1)).
    // Objects: members in insertion order. Setting an existing key keeps its place.
    // On anything but an object these do nothing (and members() is empty).
    void set(std::string_view key, Value value) const;
    // Replaces every member at once, as set() would one by one (a repeated
    // key keeps its first place and takes the last value); decoders use it.
    void setMembers(std::vector<Member> members) const;
    // The same, for decoders reading lists of like objects: when MEMBERS
    // have the keys of the object LIKE, in its order, its key index is
    // taken over instead of built again. Any other LIKE is simply ignored.
    void setMembers(std::vector<Member> members, const Value& like) const;
    bool remove(std::string_view key) const;
    std::span<const Member> members() const noexcept;
    std::vector<std::string> keys() const;
    // The class name of a typed object read from the wire, or "".
    const std::string& className() const noexcept;
    void setClassName(std::string name) const;
    // An object read from the wire as an ECMA (associative) array, so that
    // writing it back gives an ECMA array again.
    bool isEcmaArray() const noexcept;
    void setEcmaArray(bool ecmaArray) const;

    // Arrays: dense; writing past the end fills the gap with undefined.
    // On anything but an array these do nothing (and elements() is empty).
    size_t length() const noexcept;
    void push(Value value) const;
    void setAt(size_t index, Value value) const;
    const std::vector<Value>& elements() const noexcept;
    // Objects and arrays: removes every member or element (which also
    // breaks any cycle through them). Nothing else changes.
    void clear() const;

    // The payloads, without conversion. Wrong type: false, 0, "".
    bool asBoolean() const noexcept { return m_type == Type::Boolean && m_bool; }
    double asNumber() const noexcept { return m_type == Type::Number || m_type == Type::Date ? m_number : 0; }
    const std::string& asString() const noexcept;
    double dateValue() const noexcept { return m_type == Type::Date ? m_number : 0; }
    const std::string& xmlText() const noexcept;

    // ECMAScript conversions.
    double toNumber() const;
    int32_t toInt32() const { return platform::toInt32(toNumber()); }
    uint32_t toUint32() const { return platform::toUint32(toNumber()); }
    bool toBoolean() const noexcept;
    std::string toString() const;

    // `==` and `===` of the game's script. Objects and arrays compare by identity.
    bool looseEquals(const Value& other) const;
    bool strictEquals(const Value& other) const noexcept;
    // Same object or array (identity); for other types, strict equality.
    bool sameAs(const Value& other) const noexcept;
    // The shared cell of a string, object, array or XML value (null for the
    // others): equal for two handles of the same object. Encoders key their
    // reference tables on it.
    const void* identity() const noexcept { return m_cell; }
    // Structural comparison for tests: members in order, NaN equals NaN.
    bool deepEquals(const Value& other) const;
    // A readable, JSON-like text for test failures and debug logs; cycles print as "<cycle>".
    std::string dump() const;

    // A deep copy: new objects and arrays, shared structure and cycles kept.
    Value clone() const;

private:
    friend class ValueArena;

    detail::ObjectCell* objectCell() const noexcept;
    detail::ArrayCell* arrayCell() const noexcept;
    // Makes VALUE, about to be held by this object or array, uncounted
    // there when it lives in the same arena (see m_borrowed).
    void holdHere(Value& value) const noexcept;
    void copyPayload(const Value& other) noexcept
    {
        std::memcpy(&m_number, &other.m_number, sizeof m_number);
    }

    Type m_type;
    // Held inside a cell of the very arena its own cell lives in: such a
    // handle is not counted (the cells of one arena live and die together),
    // and a copy of it is an ordinary counted handle.
    bool m_borrowed = false;
    union {
        bool m_bool;
        double m_number;
    };
    // Strings, objects, arrays and XML live in a shared cell: copying a Value is
    // cheap, and objects and arrays get their reference semantics from it.
    detail::CellHead* m_cell = nullptr;
};

// The script's int(), uint(), Number() and String() casts.
inline int32_t as3Int(const Value& v)
{
    return v.toInt32();
}
inline uint32_t as3Uint(const Value& v)
{
    return v.toUint32();
}
inline double as3Number(const Value& v)
{
    return v.toNumber();
}
inline std::string as3String(const Value& v)
{
    return v.toString();
}

bool operator==(const Value& a, const Value& b) = delete; // say looseEquals, strictEquals or deepEquals

// GoogleTest prints values with this.
void PrintTo(const Value& value, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace platform
