// A reply read once, at the edge, into what a handler needs: `result` and
// `body`, and readers of single fields that give a default for a member
// that is missing or of the wrong type, so a handler never trips on a
// reply the server got wrong.
//
//   const Reply reply = Reply::from(raw);
//   if (reply.result == 1)
//       show(readText(reply.body, "name"), readInt(reply.body, "level", 1));
//   else if (reply.result == 2)
//       refuse(reply.code()); // { result: 2, body: 3 }
#pragma once

#include "platform/core/Value.h"

#include <string>
#include <string_view>

namespace shell {

// A whole number: a number, or text that is a decimal number; else FALLBACK.
int readInt(const platform::Value& object, std::string_view key, int fallback = 0);
// The same of a value itself (a list entry, a bare body).
int wholeNumber(const platform::Value& value, int fallback = 0);
// Text: text, or a number written as text; else FALLBACK.
std::string readText(const platform::Value& object, std::string_view key, std::string_view fallback = "");
// A flag: a boolean, or a number (non-zero is true); else FALLBACK.
bool readBool(const platform::Value& object, std::string_view key, bool fallback = false);
// A real number: a number, or text that reads as one; else FALLBACK (never NaN or infinite).
double readNumber(const platform::Value& object, std::string_view key, double fallback = 0);

struct Reply {
    int result = 0; // 0 when the reply has none
    platform::Value body; // undefined when the reply has none
    platform::Value whole; // the reply as it came (the sign-in replies are stored whole)

    static Reply from(const platform::Value& reply);
    // The code a refusal's body is (a bare number, or text of one); else FALLBACK.
    int code(int fallback = 0) const { return wholeNumber(body, fallback); }
};

} // namespace shell
