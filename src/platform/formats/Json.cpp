/*
 * Turns JSON text into a Value by letting nlohmann's event parser drive a builder. parseJson
 * checks the size, runs the parser, and returns either the builder's root or its error text. Each
 * event ends in put(), which places a value in the innermost open container, or at the root when
 * none is open. An event that returns false stops the parse, and m_error then says why.
 */
#include "platform/formats/Json.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// Builds the Value straight from the parser's events: no second tree, key
// order kept as read, and the depth bounded before anything deep is made.
class ValueBuilder : public nlohmann::json_sax<Json> {
public:
    ValueBuilder(std::string_view text, int maxDepth)
        : m_text(text)
        , m_maxDepth(maxDepth)
    {
    }

    bool null() override { return put(Value::null()); }
    bool boolean(bool b) override { return put(Value(b)); }
    // Whole numbers pass through double, so they are exact only up to 2^53: 9007199254740993 is
    // read as 9007199254740992.
    bool number_integer(number_integer_t n) override { return put(Value(static_cast<double>(n))); }
    bool number_unsigned(number_unsigned_t n) override { return put(Value(static_cast<double>(n))); }
    bool number_float(number_float_t n, const string_t&) override { return put(Value(n)); }
    bool string(string_t& s) override { return put(Value(std::move(s))); }
    bool binary(binary_t&) override { return put(Value()); }

    bool start_object(std::size_t) override { return open(Value::object()); }
    bool key(string_t& k) override
    {
        // Held until the member's value arrives. A nested object may overwrite it, as open() has
        // by then already used it to attach that object.
        m_key = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override
    {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> from "line".
        m_error = ex.what();
        if (auto at = m_error.find("line "); at != std::string::npos) {
            m_error.erase(0, at);
        } else {
            // Number overflow, for one, comes without a position: the bracketed tag is cut off and
            // a position worked out here is put in front.
            if (auto at = m_error.find("] "); at != std::string::npos)
                m_error.erase(0, at + 2);
            m_error = locate(position) + ": " + m_error;
        }
        return false;
    }

    // Moves the root out, so it is good for one call, after a successful parse.
    Value result() { return std::move(m_root); }
    const std::string& error() const { return m_error; }

private:
    std::string locate(std::size_t position) const
    {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i + 1 < position && i < m_text.size(); ++i) {
            if (m_text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    bool put(Value v)
    {
        if (m_open.empty())
            m_root = std::move(v);
        else if (m_open.back().isArray())
            m_open.back().push(std::move(v));
        else
            m_open.back().set(m_key, std::move(v));
        return true;
    }

    bool open(Value container)
    {
        // With a limit of 3, the fourth nested container finds three open and is refused.
        if (static_cast<int>(m_open.size()) >= m_maxDepth) {
            m_error = "nested deeper than " + std::to_string(m_maxDepth) + " levels";
            return false;
        }
        // Attached to its parent while still empty, then filled through m_open. This relies on
        // both Values meaning the same container, since close() only pops.
        put(container);
        m_open.push_back(std::move(container));
        return true;
    }

    bool close()
    {
        m_open.pop_back();
        return true;
    }

    std::string_view m_text;
    int m_maxDepth;
    Value m_root;
    std::vector<Value> m_open;
    std::string m_key;
    std::string m_error;
};

} // namespace

Parsed<Value> parseJson(std::string_view text, const JsonLimits& limits)
{
    if (text.size() > limits.maxBytes)
        return Parsed<Value>::failure("JSON text larger than " + std::to_string(limits.maxBytes) + " bytes");
    ValueBuilder builder(text, limits.maxDepth);
    // The final true makes the parser refuse anything but white space after the value.
    bool ok
        = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
    if (!ok)
        return Parsed<Value>::failure(builder.error().empty() ? "bad JSON" : builder.error());
    return builder.result();
}

} // namespace platform
