/*
 * Converts members of a dynamic reply into plain C++ types, giving the caller's fallback when the
 * kind does not fit. Reply::from reads `result` through readInt, which hands the member to
 * wholeNumber; Reply::code later puts the stored body through the same function, so both follow
 * one rule.
 */
#include "shell/gateway/Reply.h"

#include <cmath>

namespace shell {

int readInt(const platform::Value& object, std::string_view key, int fallback)
{
    return wholeNumber(object[key], fallback);
}

int wholeNumber(const platform::Value& field, int fallback)
{
    if (field.isNumber()) {
        // The finite check comes before toInt32, so NaN and infinity give the fallback, while 2.7
        // gives 2.
        const double number = field.toNumber();
        return std::isfinite(number) ? field.toInt32() : fallback;
    }
    if (field.isString()) {
        const double number = field.toNumber();
        // Text must convert to a finite number and not be empty: "5" gives 5, "refused" and "" the
        // fallback.
        return std::isfinite(number) && !field.toString().empty() ? field.toInt32() : fallback;
    }
    return fallback;
}

std::string readText(const platform::Value& object, std::string_view key, std::string_view fallback)
{
    const platform::Value& field = object[key];
    if (field.isString() || field.isNumber())
        return field.toString();
    return std::string(fallback);
}

bool readBool(const platform::Value& object, std::string_view key, bool fallback)
{
    const platform::Value& field = object[key];
    // Text is not accepted here, unlike in readInt.
    if (field.isBoolean() || field.isNumber())
        return field.toBoolean();
    return fallback;
}

double readNumber(const platform::Value& object, std::string_view key, double fallback)
{
    const platform::Value& field = object[key];
    if (field.isNumber() || field.isString()) {
        const double value = field.toNumber();
        if (std::isfinite(value))
            return value;
    }
    return fallback;
}

Reply Reply::from(const platform::Value& reply)
{
    Reply read;
    read.result = readInt(reply, "result", 0);
    read.body = reply["body"];
    read.whole = reply;
    return read;
}

} // namespace shell
