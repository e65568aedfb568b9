// Our AMF0 codec as a command for the interop test (amf0_interop.test.js):
//
//   amf0_interop_tool dump FILE        prints the value in FILE as canonical text
//   amf0_interop_tool reencode IN OUT  reads IN and writes it again with our writer
//   amf0_interop_tool corpus DIR       writes values made here: DIR/<name>.amf and .txt
//
// Canonical text, the same in the test's JavaScript: u n t f; N(number) with
// "-0", "NaN", "Infinity"; S(hex of UTF-8); D(milliseconds); X(hex); an object
// O<id>{hexkey:value,...} and an array A<id>[value,...], ids counted in the
// order first met; a repeat of either is @<id>. Class names and the ECMA-array
// flag are left out: the peers keep neither.
#include "platform/core/Value.h"
#include "platform/net/Amf0.h"
#include "platform/net/detail/BreakCycles.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

using platform::Value;
using namespace platform::net;

namespace {

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string number(double d)
{
    if (d == 0 && std::signbit(d))
        return "-0";
    return platform::numberToString(d);
}

void canonical(const Value& v, std::map<const void*, int>& ids, std::string& out)
{
    switch (v.type()) {
    case Value::Type::Undefined:
        out += 'u';
        return;
    case Value::Type::Null:
        out += 'n';
        return;
    case Value::Type::Boolean:
        out += v.asBoolean() ? 't' : 'f';
        return;
    case Value::Type::Number:
        out += "N(" + number(v.asNumber()) + ")";
        return;
    case Value::Type::String:
        out += "S(" + hex(v.asString()) + ")";
        return;
    case Value::Type::Date:
        out += "D(" + number(v.dateValue()) + ")";
        return;
    case Value::Type::Xml:
        out += "X(" + hex(v.xmlText()) + ")";
        return;
    case Value::Type::Object:
    case Value::Type::Array:
        break;
    }
    if (auto seen = ids.find(v.identity()); seen != ids.end()) {
        out += "@" + std::to_string(seen->second);
        return;
    }
    const int id = int(ids.size());
    ids.emplace(v.identity(), id);
    if (v.isArray()) {
        out += "A" + std::to_string(id) + "[";
        for (const Value& element : v.elements()) {
            canonical(element, ids, out);
            out += ',';
        }
        out += ']';
        return;
    }
    out += "O" + std::to_string(id) + "{";
    for (const auto& [key, member] : v.members()) {
        out += hex(key) + ":";
        canonical(member, ids, out);
        out += ',';
    }
    out += '}';
}

std::string canonical(const Value& v)
{
    std::map<const void*, int> ids;
    std::string out;
    canonical(v, ids, out);
    return out;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return bool(out);
}

Value object(std::initializer_list<std::pair<const char*, Value>> members)
{
    Value v = Value::object();
    for (const auto& [key, value] : members)
        v.set(key, value);
    return v;
}

// Values as the game builds them, for the peers to read.
std::map<std::string, Value> ourCorpus()
{
    std::map<std::string, Value> corpus;
    corpus["scalars"] = object({{"zero", 0}, {"negz", -0.0}, {"nan", NAN}, {"inf", INFINITY},
        {"ninf", -INFINITY}, {"yes", true}, {"no", false}, {"nothing", nullptr}, {"missing", Value()},
        {"zh", "北京国安"}, {"empty", ""}, {"long", std::string(70000, 'x')}, {"when", Value::date(1.5e12)}});

    Value players = Value::array();
    for (int i = 0; i < 20; ++i)
        players.push(object(
            {{"id", 100 + i}, {"name", i % 2 ? "王小明" : "李建国"}, {"pos", "ST"}, {"power", 600.5 + i}}));
    corpus["reply"] = object({{"result", 1}, {"body", object({{"list", players}, {"total", 20}})}});

    Value shared = object({{"id", 9}});
    corpus["references"] = object({{"a", shared}, {"b", shared}, {"inner", object({{"back", shared}})}});

    Value map = object({{"first", 1}, {"second", "二"}});
    map.setEcmaArray(true);
    corpus["ecma"] = object({{"map", map}});
    return corpus;
}

int usage()
{
    std::fprintf(stderr, "usage: amf0_interop_tool dump FILE | reencode IN OUT | corpus DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    if ((command == "dump" && argc == 3) || (command == "reencode" && argc == 4)) {
        const Amf0Decoded decoded = decodeAmf0(readFile(argv[2]));
        if (!decoded.ok()) {
            std::fprintf(stderr, "%s\n", decoded.describe().c_str());
            return 1;
        }
        int status = 0;
        if (command == "dump") {
            std::printf("%s\n", canonical(decoded.value).c_str());
        } else {
            const auto bytes = encodeAmf0(decoded.value);
            status = bytes && writeFile(argv[3], *bytes) ? 0 : 1;
        }
        detail::breakCycles(decoded.value);
        return status;
    }
    if (command == "corpus" && argc == 3) {
        const std::filesystem::path dir = argv[2];
        for (const auto& [name, value] : ourCorpus()) {
            const auto bytes = encodeAmf0(value);
            if (!bytes || !writeFile(dir / (name + ".amf"), *bytes)
                || !writeFile(dir / (name + ".txt"), canonical(value)))
                return 1;
            detail::breakCycles(value);
        }
        return 0;
    }
    return usage();
}
