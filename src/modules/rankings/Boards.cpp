/*
 * Describes the five ranking boards as one fixed table and turns a field of a record into the text
 * of its cell. The table is built on the first call of boards() and shared from then on; board()
 * picks a row from it. A row's columns carry the field to read and the format that cellText()
 * applies to it.
 */
#include "modules/rankings/Boards.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/language/StringUtil.h"

namespace rankings {

namespace {

constexpr std::string_view kHourly = "本排行榜每隔一小时刷新一次";
constexpr std::string_view kDaily = "本排行榜每日中午11点30刷新";

const Column kPlace {"pos", "txt_Id", 14, 70};
const Column kName {"teamname", "txt_Name", 100, 200};

// Puts the two shared columns in front of a board's own, so World, with three of its own, has
// five.
std::vector<Column> withPlaceAndName(std::vector<Column> own)
{
    std::vector<Column> out {kPlace, kName};
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

} // namespace

const std::array<BoardInfo, kBoards>& boards()
{
    namespace amf = shell::AMFCollection;
    static const std::array<BoardInfo, kBoards> table = {{
        {Board::World, "世界排名", "shijie", amf::ShiJiePaiMing, "ShiJiePaiMingCon", "shijiepanghaiElements",
            "title1", kHourly,
            withPlaceAndName({{"prestige", "txt_ShengWang", 330, 150}, {"title", "txt_ChengHao", 500, 200},
                {"teamwinning", "txt_ShengLV", 730, 150, Format::WinRate}})},
        {Board::Level, "等级排名", "dengji", amf::DengJiPaiMing, "dengjipaimingCon", "dengjipaimingElements",
            "title2", kDaily,
            withPlaceAndName({{"teamlevel", "txt_Level", 380, 180}, {"experience", "txt_Exp", 620, 240}})},
        {Board::Overall, "综合排名", "zonghe", amf::ZongHePaiMing, "zonghepaimingCon",
            "zonghepaimingElements", "title3", kDaily,
            withPlaceAndName({{"complexpower", "txt_ZongHE", 310, 100},
                {"team_attack_power", "txt_Attack", 410, 96}, {"team_defend_power", "txt_FangShou", 506, 96},
                {"team_speed_power", "txt_Speed", 602, 96}, {"team_skill_power", "txt_Skill", 698, 96},
                {"team_body_power", "txt_Power", 794, 96}})},
        {Board::Money, "资金排名", "zijin", amf::ZiChanPaiMing, "zijinpaimingCon", "zijinpaimingElements",
            "title4", kDaily,
            withPlaceAndName({{"totalcapital", "txt_ZiChan", 340, 240, Format::Money},
                {"gold", "txt_JinBi", 620, 240, Format::Money}})},
        {Board::Worth, "身价排名", "shenjia", amf::ShenJiaPaiMing, "shenjiapaihangCon",
            "shenjiapaihangElements", "title5", kDaily,
            withPlaceAndName({{"playertotalprice", "txt_ShenJia", 420, 360, Format::Money}})},
    }};
    return table;
}

const BoardInfo& board(Board which)
{
    // The enum's number is the index, so the rows of the table must stand in the order of Board's
    // values.
    return boards()[std::size_t(which)];
}

std::string cellText(const Column& column, const platform::Value& record, Line line)
{
    const std::string plain = shell::readText(record, column.field);
    switch (column.format) {
    case Format::Plain:
        return plain;
    case Format::WinRate:
        if (plain.empty())
            return plain;
        // A rate of zero shows a dash, while "55" becomes "55%".
        return record[column.field].toNumber() == 0 ? "——" : plain + "%";
    case Format::Money:
        // The Own line keeps the amount as it came, without grouping or sign. An empty amount
        // stays empty, so no "€" stands alone.
        if (line == Line::Own || plain.empty())
            return plain;
        return shell::StringUtil::moneyFormat(plain) + "€";
    }
    return plain;
}

} // namespace rankings
