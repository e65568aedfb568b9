// The news and mail requests, one function each, every reply read once at
// the edge: a message list (3001), a message opened or its stored match
// report (1034), the answer to a friend request (3064), the mailbox's title
// lists (3140, 3142), a letter (3141, 3143) and a reward claim (3144).
//
//   requestMessages(m_context.gateway, MessageList::Kind::Match, scope.wrap([this](MessageList list) { ...
//   })); requestReport(m_context.gateway, row["messageType"], row["messageUUid"], callbacks().wrap(...));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"

#include <functional>
#include <string>

namespace news {

// 3001: the messages of one tab. The result is not examined.
struct MessageList {
    enum class Kind { Match = 1, System = 3 };
    // False: the reply had no list (the page shows its empty separators).
    bool listed = false;
    platform::Value rows; // an array of message objects when listed
};
void requestMessages(
    shell::Gateway& gateway, MessageList::Kind kind, std::function<void(MessageList)> onReply);

// 1034: a message opened; for a match message the stored report.
enum class ReportResult {
    Found = 1, // body: the stored report
    NotFound, // 2 with errcode 1 or no body: "战报没找到"
    Ignored, // anything else: nothing changes
};
struct StoredReport {
    ReportResult result = ReportResult::Ignored;
    platform::Value body;
};
void requestReport(shell::Gateway& gateway, const platform::Value& messageType,
    const platform::Value& messageId, std::function<void(StoredReport)> onReply);
// 1034 for a system message: the server marks it read; the reply is not used.
void markRead(shell::Gateway& gateway, const platform::Value& messageType, const platform::Value& messageId);
inline constexpr std::string_view kReportNotFound = "战报没找到";

// 3064: a friend request accepted or refused.
enum class AnswerResult {
    Done = 1,
    AlreadyFriends, // 2/2: "当前玩家已经在你的好友列表当中,不能重复添加."
    OwnListFull, // 2/3: "你的好友已达上限."
    Self, // 2/4: "不能添加自己为好友."
    TheirListFull, // 2/5: "对方好友已达上限"
    Ignored, // another result or code: nothing shows
};
enum class Answer { Accept = 1, Refuse = 2 };
void requestAnswer(shell::Gateway& gateway, const platform::Value& friendUuid, Answer answer,
    std::function<void(AnswerResult)> onReply);
// What a reply to ANSWER shows on the floating line; empty for nothing.
std::string answerText(Answer answer, AnswerResult result);

// The mailbox's two kinds of letter.
enum class LetterKind { News = 1, Reward = 2 };

// 3140 (news) and 3142 (rewards): the title rows of a tab.
struct TitleList {
    bool ok = false; // result 1
    platform::Value rows; // an array of title rows (empty when the reply had none)
};
void requestTitles(shell::Gateway& gateway, LetterKind kind, std::function<void(TitleList)> onReply);

// 3141 (news) and 3143 (rewards): one letter, asked by its title and time.
struct LetterContent {
    bool ok = false; // result 1
    platform::Value
        body; // the letter: {type: 1, content} or {type: 2, message, neirongList, lingqu, serialnumber}
};
void requestLetter(shell::Gateway& gateway, LetterKind kind, const std::string& title,
    const std::string& time, std::function<void(LetterContent)> onReply);
inline constexpr std::string_view kLetterMissing = "该奖励不存在。";

// 3144: a reward letter claimed by its serial number.
void requestClaim(
    shell::Gateway& gateway, const platform::Value& serialNumber, std::function<void(bool)> onReply);
inline constexpr std::string_view kClaimed = "领取奖励成功，请前往个人仓库查收";
inline constexpr std::string_view kClaimFailed = "领取奖励失败";

} // namespace news
