/*
 * Converts a reply body into the title bar's summary, field by field.
 */
#include "shell/records/TitleVO.h"

namespace shell {

TitleVO TitleVO::fromReplyBody(const platform::Value& body)
{
    TitleVO vo;
    vo.level = body["level"].toInt32();
    // Tested first so that a missing or null amount becomes an empty text, whatever toString would
    // make of it.
    vo.yuanbao = body["coin"].isNullish() ? "" : body["coin"].toString();
    vo.bdYuanbao = body["bindCoin"].toInt32();
    vo.fund = body["coin2"].isNullish() ? "" : body["coin2"].toString();
    vo.vip = body["vip"].toInt32();
    vo.NLdian = body["coin3"].toInt32();
    vo.glimra = body["giftVip"].toBoolean();
    return vo;
}

} // namespace shell
