/*
 * Implements a dynamically typed value with the conversion, comparison and printing rules of
 * ECMAScript. A value is a small handle: numbers, booleans and dates sit in it directly, while
 * strings, objects, arrays and XML live in a cell it points to, so changing an object or array
 * through one handle shows in the others. A cell either stands alone or belongs to an arena that
 * is counted and destroyed as a whole, which is why the storing methods adjust reference counts
 * before they keep a value. Old contents are moved out before they are destroyed, since destroying
 * them can release the very cell being changed. The recursive walks carry a record of visited
 * cells so that cyclic data ends.
 */
#include "platform/core/Value.h"

#include "platform/core/detail/ValueCells.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <set>
#include <unordered_map>

namespace platform {

namespace detail {

// Writes one hash per key to HASHES, which needs room for as many entries as MEMBERS, and returns
// whether the keys are all distinct. Once a repeat is found the comparing stops, but the remaining
// hashes are still filled in.
bool ObjectCell::indexKeys(std::span<const Member> members, uint32_t* hashes) noexcept
{
    bool repeated = false;
    // One bit per hash's top six bits: a key is compared with the others
    // only when its bit was already taken.
    uint64_t taken = 0;
    for (size_t n = 0; n < members.size(); ++n) {
        const std::string& key = members[n].first;
        const uint32_t h = hashOf(key);
        // The shift leaves 0 to 63, so it always names a bit of the mask: a hash of 0x0C000001
        // gives 3 and sets the bit of value 8.
        const uint64_t bit = uint64_t(1) << (h >> 26);
        if (taken & bit) {
            for (size_t i = 0; i < n && !repeated; ++i)
                repeated = hashes[i] == h && members[i].first == key;
        }
        taken |= bit;
        hashes[n] = h;
    }
    return !repeated;
}

// Compares position by position, so the same keys in another order do not match. setMembers relies
// on this when it takes over hashes, which are stored in member order.
bool ObjectCell::sameKeys(std::span<const Member> a, std::span<const Member> b) noexcept
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!sameKey(a[i].first, b[i].first))
            return false;
    }
    return true;
}

// The kind tag tells which concrete cell this is. Only the destructor runs here; releasing the
// memory is left to the caller, because the cell may not have an allocation of its own.
void runDestructor(CellHead* cell) noexcept
{
    switch (Value::Type(cell->kind)) {
    case Value::Type::String:
        static_cast<StringCell*>(cell)->~StringCell();
        return;
    case Value::Type::Object:
        static_cast<ObjectCell*>(cell)->~ObjectCell();
        return;
    case Value::Type::Array:
        static_cast<ArrayCell*>(cell)->~ArrayCell();
        return;
    case Value::Type::Xml:
        static_cast<XmlCell*>(cell)->~XmlCell();
        return;
    default:
        return;
    }
}

void destroyCell(CellHead* cell) noexcept
{
    // A cell that stands alone is its own owner. Any other owner is an arena, and the arena goes
    // as a whole rather than this one cell.
    if (cell->owner != cell) {
        Arena::destroy(static_cast<Arena*>(cell->owner));
        return;
    }
    // Made by a plain new of its own type.
    runDestructor(cell);
    ::operator delete(cell);
}

} // namespace detail

namespace {

// Reads return references, so a miss needs something that outlives the call to refer to. These
// stand in for a missing value, text and element list.
const Value kUndefined;
const std::string kEmptyString;
const std::vector<Value> kNoElements;

// A key made only of decimal digits, without a leading zero, names an array index.
bool parseIndex(std::string_view key, size_t& index) noexcept
{
    // Ten digits at most keep the sum below far inside 64 bits. "0" is an index, but "01" is an
    // ordinary key.
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0'))
        return false;
    uint64_t n = 0;
    for (char c : key) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + uint64_t(c - '0');
    }
    // The largest index is 4294967294, as in ECMAScript, where the length itself has to fit 32
    // bits.
    if (n >= 4294967295ULL)
        return false;
    index = size_t(n);
    return true;
}

// ECMAScript white space and line terminators, in UTF-8.
size_t whiteSpaceAt(std::string_view s, size_t i) noexcept
{
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
        return 1;
    auto bytesAre = [&](std::initializer_list<unsigned char> bytes) {
        // Checked before any byte is read, so a sequence cut off by the end of the text is not
        // read past it.
        if (i + bytes.size() > s.size())
            return false;
        size_t k = i;
        for (unsigned char b : bytes) {
            if (static_cast<unsigned char>(s[k++]) != b)
                return false;
        }
        return true;
    };
    if (c == 0xC2 && bytesAre({0xC2, 0xA0}))
        return 2; // no-break space
    if (c == 0xEF && bytesAre({0xEF, 0xBB, 0xBF}))
        return 3; // byte order mark
    if (c == 0xE1 && bytesAre({0xE1, 0x9A, 0x80}))
        return 3; // ogham space mark
    if (c == 0xE2 && i + 2 < s.size()) {
        const auto b1 = static_cast<unsigned char>(s[i + 1]);
        const auto b2 = static_cast<unsigned char>(s[i + 2]);
        if (b1 == 0x80 && (b2 <= 0x8A || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF))
            return 3; // en quad .. hair space, line and paragraph separators, narrow no-break space
        if (b1 == 0x81 && b2 == 0x9F)
            return 3; // medium mathematical space
    }
    if (c == 0xE3 && bytesAre({0xE3, 0x80, 0x80}))
        return 3; // ideographic space
    return 0;
}

std::string_view trimWhiteSpace(std::string_view s) noexcept
{
    size_t begin = 0;
    while (begin < s.size()) {
        const size_t n = whiteSpaceAt(s, begin);
        if (n == 0)
            break;
        begin += n;
    }
    size_t end = s.size();
    while (end > begin) {
        // Step back to the start of the last code point, then test it.
        size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
            --start;
        const size_t n = whiteSpaceAt(s, start);
        // The white space has to reach exactly to END. In "a \x80" the step back passes the stray
        // byte and stops at the space, whose one byte ends short of END, so nothing is trimmed.
        if (n == 0 || start + n != end)
            break;
        end = start;
    }
    return s.substr(begin, end - begin);
}

bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// Indexed by tm_wday and tm_mon, which count from 0 for Sunday and January.
const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[]
    = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string dateToString(double ms)
{
    // ECMAScript dates reach 8.64e15 ms either side of 1970; past that (and
    // for NaN) there is no date to print.
    if (!(std::fabs(ms) <= 8.64e15))
        return "Invalid Date";
    // Rounded down rather than towards zero, so that times before 1970 fall in the right second:
    // -1 ms is second -1, 23:59:59 on Dec 31 1969.
    const auto seconds = static_cast<time_t>(std::floor(ms / 1000));
    std::tm parts {};
    if (!gmtime_r(&seconds, &parts))
        return "Invalid Date";
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %d %02d:%02d:%02d GMT+0000 %d", kDays[parts.tm_wday],
        kMonths[parts.tm_mon], parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
        parts.tm_year + 1900);
    return text;
}

void appendQuoted(std::string& out, std::string_view s)
{
    out += '"';
    for (char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace

// ---- numbers ------------------------------------------------------------

int32_t toInt32(double d) noexcept
{
    // The same 32 bits read as signed: 4294967295 becomes -1 and 3000000000 becomes -1294967296.
    return static_cast<int32_t>(toUint32(d));
}

uint32_t toUint32(double d) noexcept
{
    if (!std::isfinite(d))
        return 0;
    double t = std::trunc(d);
    t = std::fmod(t, 4294967296.0); // exact for doubles
    // fmod keeps the sign of its argument, so -1 is still -1 here and becomes 4294967295. Without
    // this the cast of a negative double would be undefined.
    if (t < 0)
        t += 4294967296.0;
    return static_cast<uint32_t>(t);
}

// Converts a whole text by ECMAScript's rules: blank text is 0, and anything left over after the
// number makes it NaN. The decimal form is checked by hand before from_chars sees it, since
// from_chars stops quietly at trailing text and takes words such as "inf".
double stringToNumber(std::string_view text) noexcept
{
    const std::string_view s = trimWhiteSpace(text);
    if (s.empty())
        return 0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Hexadecimal takes no sign: "0x1F" is 31, while "-0x10" goes on to the decimal scan, stops at
    // the x and is NaN. Adding up in a double lets long texts lose precision instead of wrapping.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double n = 0;
        for (size_t i = 2; i < s.size(); ++i) {
            const char c = s[i];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return nan;
            n = n * 16 + digit;
        }
        return n;
    }
    size_t i = 0;
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        i = 1;
    }
    // The sign is taken off here because from_chars does not accept a leading plus. A second sign,
    // as in "+-5", finds no digits below and gives NaN.
    std::string_view body = s.substr(i);
    if (body == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // StrDecimalLiteral: digits [. digits] [e [sign] digits], or . digits [exponent].
    size_t k = 0;
    size_t intDigits = 0, fracDigits = 0;
    while (k < body.size() && isDigit(body[k])) {
        ++k;
        ++intDigits;
    }
    if (k < body.size() && body[k] == '.') {
        ++k;
        while (k < body.size() && isDigit(body[k])) {
            ++k;
            ++fracDigits;
        }
    }
    // Digits on one side of the point are enough, so "5." and ".5" are numbers and "." is not.
    if (intDigits + fracDigits == 0)
        return nan;
    if (k < body.size() && (body[k] == 'e' || body[k] == 'E')) {
        ++k;
        if (k < body.size() && (body[k] == '+' || body[k] == '-'))
            ++k;
        size_t expDigits = 0;
        while (k < body.size() && isDigit(body[k])) {
            ++k;
            ++expDigits;
        }
        if (expDigits == 0)
            return nan;
    }
    // Refuses trailing text: "12px" stops at the p and is NaN.
    if (k != body.size())
        return nan;
    double n = 0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), n);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves N alone on overflow or underflow: decide by the exponent's sign.
        const bool tiny
            = body.find("e-") != std::string_view::npos || body.find("E-") != std::string_view::npos;
        // So "1e400" reads as Infinity and "1e-400" as 0.
        n = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        return nan;
    }
    // Negating at the end keeps the sign of zero: "-0" gives negative zero.
    return negative ? -n : n;
}

std::string numberToString(double d)
{
    if (std::isnan(d))
        return "NaN";
    // Negative zero compares equal to 0 and so also prints as "0".
    if (d == 0)
        return "0";
    if (std::isinf(d))
        return d < 0 ? "-Infinity" : "Infinity";
    std::string out;
    if (d < 0) {
        out += '-';
        d = -d;
    }
    // The shortest round-trip digits, as d.ddde±x; then ECMAScript's layout rules.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific);
    const std::string_view sci(buffer, size_t(result.ptr - buffer));
    const size_t ePos = sci.find('e');
    std::string digits;
    digits.reserve(ePos);
    for (char c : sci.substr(0, ePos)) {
        if (c != '.')
            digits += c;
    }
    const char* expBegin = sci.data() + ePos + 1;
    // to_chars writes the plus of a positive exponent, but from_chars does not accept one.
    if (*expBegin == '+')
        ++expBegin;
    int exponent = 0;
    std::from_chars(expBegin, sci.data() + sci.size(), exponent);
    const int k = int(digits.size());
    const int n = exponent + 1; // the decimal point sits after n digits
    // A whole number, padded with zeros up to the point: 100 has the digits "1" and n = 3, so two
    // zeros follow. From 1e21 on, n is 22 and the exponent form is used.
    if (k <= n && n <= 21) {
        out += digits;
        out.append(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        // The point falls among the digits: 12.5 has the digits "125" and n = 2.
        out += digits.substr(0, size_t(n));
        out += '.';
        out += digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        // Small fractions get zeros after the point: 0.00125 has n = -2, so "00" comes before
        // "125". 1e-7 has n = -6 and takes the exponent form.
        out += "0.";
        out.append(size_t(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        // With a single digit there is no point, so 1e-7 prints as "1e-7". A positive exponent
        // carries an explicit plus, as in "1e+21".
        out += n - 1 >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

// ---- construction -------------------------------------------------------

Value::Value(const char* text)
    : Value(std::string(text ? text : ""))
{
}

Value::Value(std::string_view text)
    : Value(std::string(text))
{
}

Value::Value(std::string text)
    : m_type(Type::String)
    , m_number(0)
    , m_cell(new detail::StringCell(std::move(text)))
{
}

// The cell is allocated before V changes its type, so a failed allocation leaves V a plain
// undefined value to be destroyed.
Value Value::object(std::string className)
{
    Value v;
    auto* cell = new detail::ObjectCell();
    cell->className = std::move(className);
    v.m_type = Type::Object;
    v.m_cell = cell;
    return v;
}

Value Value::array(std::vector<Value> elements)
{
    Value v;
    v.m_cell = new detail::ArrayCell(std::move(elements));
    v.m_type = Type::Array;
    return v;
}

// A date needs no cell: its milliseconds sit where a number's value does, which lets the
// conversions and comparisons treat both alike.
Value Value::date(double millisecondsSinceEpoch) noexcept
{
    Value v;
    v.m_type = Type::Date;
    v.m_number = millisecondsSinceEpoch;
    return v;
}

Value Value::xml(std::string text)
{
    Value v;
    v.m_cell = new detail::XmlCell(std::move(text));
    v.m_type = Type::Xml;
    return v;
}

// Null for any other type, so callers use the result as their type check as well.
detail::ObjectCell* Value::objectCell() const noexcept
{
    return m_type == Type::Object ? static_cast<detail::ObjectCell*>(m_cell) : nullptr;
}

detail::ArrayCell* Value::arrayCell() const noexcept
{
    return m_type == Type::Array ? static_cast<detail::ArrayCell*>(m_cell) : nullptr;
}

// Turns a value about to be stored into a borrowed handle when it lives in the same arena as this
// container. A counted handle kept inside the arena would hold up the arena's own count, which
// could then never fall to zero. Values from elsewhere keep their count. This value must have a
// cell, which the storing methods check first.
void Value::holdHere(Value& value) const noexcept
{
    // The caller keeps a counted handle of this cell meanwhile, so the
    // count never reaches zero here.
    if (value.m_cell && !value.m_borrowed && m_cell->owner != m_cell
        && value.m_cell->owner == m_cell->owner) {
        value.m_cell->owner->refs.fetch_sub(1, std::memory_order_acq_rel);
        value.m_borrowed = true;
    }
}

namespace {

// A counted handle of CONTAINER while values are stored in it, when it
// lives in an arena (see holdHere); nothing otherwise.
Value keepWhileStoring(const Value& container, const detail::CellHead* cell)
{
    // The copy holds the arena's count above zero while holdHere gives up the stored value's
    // share, which may be the last one besides it.
    return cell->owner != cell ? container : Value();
}

} // namespace

// ---- reading ------------------------------------------------------------

const Value& Value::operator[](std::string_view key) const noexcept
{
    // A miss yields the shared undefined value and adds nothing. On a hit the reference points
    // into the cell, so a later change to the container may leave it dangling.
    if (const auto* object = objectCell()) {
        const long i = object->find(key);
        return i < 0 ? kUndefined : object->members()[size_t(i)].second;
    }
    if (const auto* array = arrayCell()) {
        size_t index;
        // The key "2" reads element 2, while "02" or a word reads as undefined.
        if (parseIndex(key, index) && index < array->elements.size())
            return array->elements[index];
    }
    return kUndefined;
}

const Value& Value::operator[](size_t index) const noexcept
{
    if (const auto* array = arrayCell())
        return index < array->elements.size() ? array->elements[index] : kUndefined;
    // Objects have only text keys, so index 7 looks up the member "7".
    if (objectCell())
        return (*this)[std::string_view(std::to_string(index))];
    return kUndefined;
}

const Value& Value::operator[](int index) const noexcept
{
    // Handled before the cast below, which would turn -1 into a huge number and look up the wrong
    // key in an object.
    if (index < 0)
        return objectCell() ? (*this)[std::string_view(std::to_string(index))] : kUndefined;
    return (*this)[size_t(index)];
}

bool Value::has(std::string_view key) const noexcept
{
    if (const auto* object = objectCell())
        return object->find(key) >= 0;
    if (const auto* array = arrayCell()) {
        size_t index;
        return parseIndex(key, index) && index < array->elements.size();
    }
    return false;
}

// Const because it changes the shared cell, not this handle. A new key goes last and an existing
// one keeps its place. On an array only index keys are stored and others are dropped; for the
// remaining types the call does nothing.
void Value::set(std::string_view key, Value value) const
{
    auto* object = objectCell();
    if (!object) {
        if (arrayCell()) {
            size_t index;
            if (parseIndex(key, index))
                setAt(index, std::move(value));
        }
        return;
    }
    // Declared before the old value, so it is released after it and the arena outlives the
    // replacement.
    const Value keep = keepWhileStoring(*this, object);
    holdHere(value);
    const long i = object->find(key);
    if (i >= 0) {
        // The old value goes once it is replaced: it may hold the last other handle of this cell.
        Value old = std::move(object->members()[size_t(i)].second);
        object->members()[size_t(i)].second = std::move(value);
        object->fixedTrivial = false;
        return;
    }
    // Members and hashes run in parallel, entry by entry, so whatever is added to one has to be
    // added to the other.
    object->changeable().emplace_back(std::string(key), std::move(value));
    object->hashes.push_back(detail::ObjectCell::hashOf(key));
}

void Value::setMembers(std::vector<Member> members) const
{
    setMembers(std::move(members), Value());
}

// Replaces the whole member list at once. When LIKE is an object with the same keys in the same
// order, its hashes are taken over; any other value, such as undefined, just means they are
// computed here.
void Value::setMembers(std::vector<Member> members, const Value& like) const
{
    auto* object = objectCell();
    if (!object)
        return;
    const Value keep = keepWhileStoring(*this, object);
    // Empty for a cell that stands alone, where holdHere would change nothing, so the walk is
    // skipped.
    if (keep.m_cell) {
        for (auto& member : members)
            holdHere(member.second);
    }
    // The keys of LIKE are distinct already: the same keys need neither
    // hashing nor a search for repeats.
    detail::KeyHashes hashes;
    bool repeated = false;
    if (const auto* model = like.objectCell();
        model && detail::ObjectCell::sameKeys(members, model->members()))
        hashes.assign(model->keyHashes());
    else
        repeated = !detail::ObjectCell::indexKeys(members, hashes.prepare(members.size()));
    // Moved out first: the old members may hold the last other handle of this cell.
    auto old = std::move(object->changeable());
    // A vector that was moved from is not guaranteed to be empty, so it is cleared explicitly.
    object->more.clear();
    if (!repeated) {
        object->more = std::move(members);
        object->hashes = std::move(hashes);
        return;
    }
    // With repeated keys the members are added one by one, so the last value wins at the first
    // position: a=1, b=2, a=3 becomes a=3, b=2.
    object->hashes.clear();
    for (auto& [key, value] : members)
        set(key, std::move(value));
}

bool Value::remove(std::string_view key) const
{
    auto* object = objectCell();
    if (!object)
        return false;
    const long i = object->find(key);
    if (i < 0)
        return false;
    auto& members = object->changeable();
    // The removed value goes last: it may hold the last other handle of this cell.
    Value removed = std::move(members[size_t(i)].second);
    // Later members move down one place, and their hashes have to move with them. Order is kept,
    // which dump and deepEquals depend on.
    members.erase(members.begin() + i);
    object->hashes.erase(size_t(i));
    return true;
}

// The span looks into the object's own storage, so it must not be used after members are added,
// removed or replaced as a whole.
std::span<const Member> Value::members() const noexcept
{
    const auto* object = objectCell();
    return object ? object->members() : std::span<const Member>();
}

std::vector<std::string> Value::keys() const
{
    std::vector<std::string> out;
    for (const auto& member : members())
        out.push_back(member.first);
    return out;
}

const std::string& Value::className() const noexcept
{
    const auto* object = objectCell();
    return object ? object->className : kEmptyString;
}

void Value::setClassName(std::string name) const
{
    if (auto* object = objectCell())
        object->className = std::move(name);
}

// A mark on an object, separate from the Array type: a marked object still keeps named members and
// has length 0. clone carries the mark over, while deepEquals and dump ignore it.
bool Value::isEcmaArray() const noexcept
{
    const auto* object = objectCell();
    return object && object->ecmaArray;
}

void Value::setEcmaArray(bool ecmaArray) const
{
    if (auto* object = objectCell())
        object->ecmaArray = ecmaArray;
}

size_t Value::length() const noexcept
{
    const auto* array = arrayCell();
    return array ? array->elements.size() : 0;
}

// Empties an object or array but leaves an object's class name and its array mark in place.
void Value::clear() const
{
    // Moved out first: destroying members may drop the last other handle
    // of this very cell.
    if (auto* object = objectCell()) {
        auto members = std::move(object->changeable());
        object->more.clear();
        object->hashes.clear();
    } else if (auto* array = arrayCell()) {
        auto elements = std::move(array->elements);
        array->elements.clear();
    }
}

void Value::push(Value value) const
{
    auto* array = arrayCell();
    if (!array)
        return;
    const Value keep = keepWhileStoring(*this, array);
    holdHere(value);
    array->elements.push_back(std::move(value));
}

// Writing past the end grows the array and leaves undefined values in the gap: index 5 in an array
// of 2 makes its length 6, with elements 2 to 4 undefined.
void Value::setAt(size_t index, Value value) const
{
    auto* array = arrayCell();
    if (!array)
        return;
    const Value keep = keepWhileStoring(*this, array);
    holdHere(value);
    if (index >= array->elements.size())
        array->elements.resize(index + 1);
    // The old element goes once it is replaced: it may hold the last other handle of this cell.
    Value old = std::move(array->elements[index]);
    array->elements[index] = std::move(value);
}

const std::vector<Value>& Value::elements() const noexcept
{
    const auto* array = arrayCell();
    return array ? array->elements : kNoElements;
}

const std::string& Value::asString() const noexcept
{
    return m_type == Type::String ? static_cast<const detail::StringCell*>(m_cell)->text : kEmptyString;
}

const std::string& Value::xmlText() const noexcept
{
    return m_type == Type::Xml ? static_cast<const detail::XmlCell*>(m_cell)->text : kEmptyString;
}

// ---- conversions --------------------------------------------------------

double Value::toNumber() const
{
    switch (m_type) {
    case Type::Undefined:
        return std::numeric_limits<double>::quiet_NaN();
    case Type::Null:
        return 0;
    case Type::Boolean:
        return m_bool ? 1 : 0;
    case Type::Number:
    case Type::Date:
        return m_number;
    case Type::String:
        return stringToNumber(asString());
    case Type::Xml:
        return stringToNumber(xmlText());
    // Goes through the text form: an empty array gives "" and so 0, [5] gives 5, [1,2] gives "1,2"
    // and so NaN, and an object is NaN.
    case Type::Object:
    case Type::Array:
        return stringToNumber(toString());
    }
    return std::numeric_limits<double>::quiet_NaN();
}

bool Value::toBoolean() const noexcept
{
    switch (m_type) {
    case Type::Undefined:
    case Type::Null:
        return false;
    case Type::Boolean:
        return m_bool;
    case Type::Number:
        return !(m_number == 0 || std::isnan(m_number));
    // Only the empty string is false, so "0" and "false" are true. Objects and arrays are true
    // below even when empty.
    case Type::String:
        return !asString().empty();
    default:
        return true;
    }
}

namespace {

// Joins with commas, writing null and undefined as nothing: [1, null, [2, 3]] gives "1,,2,3". OPEN
// holds the arrays on the current path only, so an array that appears twice side by side is
// written twice.
void joinArray(const Value& array, std::string& out, std::set<const void*>& open)
{
    const void* id = array.identity();
    if (!open.insert(id).second)
        return; // a cycle joins as empty, as the script engine does
    bool first = true;
    for (const auto& element : array.elements()) {
        if (!first)
            out += ',';
        first = false;
        // Nested arrays recurse here rather than through toString, which would start with a fresh
        // OPEN and never notice a cycle.
        if (element.isArray())
            joinArray(element, out, open);
        else if (!element.isNullish())
            out += element.toString();
    }
    open.erase(id);
}

} // namespace

std::string Value::toString() const
{
    switch (m_type) {
    case Type::Undefined:
        return "undefined";
    case Type::Null:
        return "null";
    case Type::Boolean:
        return m_bool ? "true" : "false";
    case Type::Number:
        return numberToString(m_number);
    case Type::String:
        return asString();
    case Type::Date:
        return dateToString(m_number);
    case Type::Xml:
        return xmlText();
    case Type::Object:
        return "[object Object]";
    case Type::Array: {
        std::string out;
        std::set<const void*> open;
        joinArray(*this, out, open);
        return out;
    }
    }
    return {};
}

// ---- comparison ---------------------------------------------------------

bool Value::strictEquals(const Value& other) const noexcept
{
    if (m_type != other.m_type)
        return false;
    // NaN is unequal to itself and 0 equals negative zero, as for doubles. XML and strings compare
    // by their text, but objects and arrays are equal only when they share one cell.
    switch (m_type) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Boolean:
        return m_bool == other.m_bool;
    case Type::Number:
    case Type::Date:
        return m_number == other.m_number;
    case Type::String:
        return asString() == other.asString();
    case Type::Xml:
        return m_cell == other.m_cell || xmlText() == other.xmlText();
    case Type::Object:
    case Type::Array:
        return m_cell == other.m_cell;
    }
    return false;
}

// Each recursive call first turns one side into a number or a text, so the recursion ends. For
// true against "1", true becomes 1 and both sides are then compared as numbers. For [5] against 5,
// the array becomes "5" and then 5.
bool Value::looseEquals(const Value& other) const
{
    const Type a = m_type, b = other.m_type;
    if (a == b)
        return strictEquals(other);
    if (isNullish() && other.isNullish())
        return true;
    // Checked before any conversion: null would turn into 0 and wrongly equal the number 0.
    if (isNullish() || other.isNullish())
        return false;
    if (a == Type::Boolean)
        return Value(toNumber()).looseEquals(other);
    if (b == Type::Boolean)
        return looseEquals(Value(other.toNumber()));
    const bool aPrimitive = a == Type::Number || a == Type::String;
    const bool bPrimitive = b == Type::Number || b == Type::String;
    if (aPrimitive && bPrimitive)
        return toNumber() == other.toNumber();
    // An object, array, date or XML against a primitive compares as its primitive text.
    if (bPrimitive)
        return Value(toString()).looseEquals(other);
    if (aPrimitive)
        return looseEquals(Value(other.toString()));
    // The types differ by now, so this is a date against XML, compared by their texts.
    if ((a == Type::Date || a == Type::Xml) && (b == Type::Date || b == Type::Xml))
        return toString() == other.toString();
    return false;
}

bool Value::sameAs(const Value& other) const noexcept
{
    return strictEquals(other);
}

namespace {

bool deepEqualsImpl(const Value& a, const Value& b, std::set<std::pair<const void*, const void*>>& seen)
{
    if (a.type() != b.type())
        return false;
    // NaN equals NaN here, and so does an invalid date (NaN milliseconds).
    if ((a.isNumber() || a.isDate()) && std::isnan(a.asNumber()) && std::isnan(b.asNumber()))
        return true;
    if (a.isObject() || a.isArray()) {
        // For objects and arrays this means the same cell, which needs no walk.
        if (a.sameAs(b))
            return true;
        const auto key = std::make_pair(a.identity(), b.identity());
        // Pairs are never taken out again. That is sound because the first difference ends the
        // whole comparison, so a recorded pair is either still being compared or was found equal.
        if (!seen.insert(key).second)
            return true; // already being compared further up: assume equal there
        if (a.isObject()) {
            if (a.className() != b.className() || a.members().size() != b.members().size())
                return false;
            // Members are compared by position, so the same members in another order count as
            // different.
            for (size_t i = 0; i < a.members().size(); ++i) {
                const auto& ma = a.members()[i];
                const auto& mb = b.members()[i];
                if (ma.first != mb.first || !deepEqualsImpl(ma.second, mb.second, seen))
                    return false;
            }
            return true;
        }
        if (a.length() != b.length())
            return false;
        for (size_t i = 0; i < a.length(); ++i) {
            if (!deepEqualsImpl(a.elements()[i], b.elements()[i], seen))
                return false;
        }
        return true;
    }
    // Stricter than strictEquals: 0 and negative zero differ here.
    if (a.isNumber() || a.isDate())
        return a.asNumber() == b.asNumber() && std::signbit(a.asNumber()) == std::signbit(b.asNumber());
    return a.strictEquals(b);
}

// Writes a readable form with members in stored order and the class name before the brace: an
// object of class P whose x is [1, "a"] gives P{"x": [1, "a"]}. Negative zero prints as 0, so two
// values that deepEquals tells apart can dump alike.
void dumpImpl(const Value& v, std::string& out, std::set<const void*>& open)
{
    switch (v.type()) {
    case Value::Type::Undefined:
        out += "undefined";
        return;
    case Value::Type::Null:
        out += "null";
        return;
    case Value::Type::Boolean:
        out += v.asBoolean() ? "true" : "false";
        return;
    case Value::Type::Number:
        out += numberToString(v.asNumber());
        return;
    case Value::Type::String:
        appendQuoted(out, v.asString());
        return;
    case Value::Type::Date:
        out += "Date(" + numberToString(v.dateValue()) + ")";
        return;
    case Value::Type::Xml:
        out += "Xml(";
        appendQuoted(out, v.xmlText());
        out += ")";
        return;
    case Value::Type::Object:
    case Value::Type::Array:
        break;
    }
    const void* id = v.identity();
    // Only a cell still being written further up is a cycle. The erase at the end lets a cell that
    // is merely shared be written out in full each time.
    if (!open.insert(id).second) {
        out += "<cycle>";
        return;
    }
    if (v.isObject()) {
        out += v.className();
        out += '{';
        bool first = true;
        for (const auto& [key, member] : v.members()) {
            if (!first)
                out += ", ";
            first = false;
            appendQuoted(out, key);
            out += ": ";
            dumpImpl(member, out, open);
        }
        out += '}';
    } else {
        out += '[';
        bool first = true;
        for (const auto& element : v.elements()) {
            if (!first)
                out += ", ";
            first = false;
            dumpImpl(element, out, open);
        }
        out += ']';
    }
    open.erase(id);
}

// Copies objects and arrays deeply; other values are returned as they are, strings and XML
// included, since nothing here changes their cells. DONE maps each source cell to its copy, so a
// cell reached twice is copied once and the copies share it as the sources did.
Value cloneImpl(const Value& v, std::unordered_map<const void*, Value>& done)
{
    if (!v.isObject() && !v.isArray())
        return v;
    const void* id = v.identity();
    if (auto it = done.find(id); it != done.end())
        return it->second;
    if (v.isObject()) {
        Value copy = Value::object(v.className());
        copy.setEcmaArray(v.isEcmaArray());
        // Recorded before the members are copied, so a member that leads back to this object finds
        // the copy instead of recursing for ever.
        done.emplace(id, copy);
        for (const auto& [key, member] : v.members())
            copy.set(key, cloneImpl(member, done));
        return copy;
    }
    Value copy = Value::array();
    // Recorded before the elements for the same reason: an array that contains itself becomes a
    // copy that contains itself.
    done.emplace(id, copy);
    for (const auto& element : v.elements())
        copy.push(cloneImpl(element, done));
    return copy;
}

} // namespace

bool Value::deepEquals(const Value& other) const
{
    std::set<std::pair<const void*, const void*>> seen;
    return deepEqualsImpl(*this, other, seen);
}

std::string Value::dump() const
{
    std::string out;
    std::set<const void*> open;
    dumpImpl(*this, out, open);
    return out;
}

Value Value::clone() const
{
    std::unordered_map<const void*, Value> done;
    return cloneImpl(*this, done);
}

// GoogleTest looks for a function of this name to show a value in a failed check, which then
// prints the dump rather than raw bytes.
void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.dump();
}

std::ostream& operator<<(std::ostream& out, const Value& value)
{
    return out << value.dump();
}

} // namespace platform
