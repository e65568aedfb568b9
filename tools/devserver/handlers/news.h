// What other handler files tell the news handlers: a match the server has
// just played, kept as a stored report behind a match message.
#pragma once

#include "devserver/DemoWorld.h"
#include "platform/core/Value.h"

#include <string_view>

namespace devserver::handlers::news {

// Keeps BODY (a match result body) as the stored report of a new unread
// match message "vs OPPONENT" with the result text OUTCOME.
void recordMatch(
    Club& club, const platform::Value& body, std::string_view opponent, std::string_view outcome);

} // namespace devserver::handlers::news
