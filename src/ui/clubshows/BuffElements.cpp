/*
 * Builds one row of the buff list and fills it from a record, and makes the whole list of such
 * rows. The constructor lays out empty fields; setValue() looks the buff up in the client's table,
 * lets buffLines() word the name and effect, and then sets badge and icon. makeBuffList() gives
 * the list its row factory before the records.
 */
#include "ui/clubshows/BuffElements.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/records/GameConfig.h"
#include "ui/clubshows/ShowTexts.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace clubshows {

using namespace platform::display;
using platform::Value;

BuffElements::BuffElements(ui::FixedList& list, ui::BitmapDataLoader* loader)
    : IListElement("BuffElements")
    , m_list(list)
    , m_loader(loader)
{
    setName("BuffElements");
    // Added first, so the background lies under the icon, the texts and the badge.
    ui::addPicture(*this, "BuffItemBG");
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(111, 111);
    icon->setX(18);
    icon->setY(18);
    addChild(icon);
    txt_name = ui::DastroComponent::addTextField(
        this, {.text = "", .x = 150, .y = 20, .width = 560, .size = 22, .color = 0xFFFFFF, .bold = true});
    txt_name->setName("txt_buffName");
    txt_info = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 150,
            .y = 60,
            .width = 680,
            .height = 74,
            .size = 18,
            .color = 0xC8D8F0,
            .type = ui::FieldType::Dynamic});
    txt_info->setName("txt_buffInfo");
    badge = std::make_shared<Bitmap>();
    badge->setName("buffBadge");
    badge->setX(kWidth - 86 - 16);
    badge->setY(14);
    addChild(badge);
}

void BuffElements::setValue(const Value& record)
{
    const std::string id = record["buffId"].toString();
    const data::Buffs* buff = data::ClientData::shared().getBuffByID(id);
    // Every field is cleared, so a row that showed another buff before does not keep its texts or
    // pictures.
    if (!buff) {
        platform::log::debug("clubshows", "buff ", id, " is not in the buff table; its row stays empty");
        txt_name->setText("");
        txt_info->setText("");
        badge->setBitmapData(nullptr);
        icon->setBitmapData(nullptr);
        return;
    }
    const BuffLines lines = buffLines(
        buff->name, buff->result1Value, buff->buffsinfo, record["overNum"], record["buffReachTime"]);
    // Each line tells whether it carries markup; set as plain text, its tags would show as
    // characters.
    if (lines.nameHtml)
        txt_name->setHtmlText(lines.name);
    else
        txt_name->setText(lines.name);
    if (lines.infoHtml)
        txt_info->setHtmlText(lines.info);
    else
        txt_info->setText(lines.info);
    const std::string_view badgeName = buffBadge(buff->type);
    // An empty badge name means no badge, and setting null also removes the one of an earlier
    // record.
    badge->setBitmapData(badgeName.empty() ? nullptr : ui::Toolkit::picture(badgeName));
    if (m_loader)
        m_loader->load(shell::GameConfig::resourcePath + "items/" + std::string(buff->icon), icon);
}

std::shared_ptr<ui::FixedList> makeBuffList(const Value& records, ui::BitmapDataLoader* loader)
{
    // One column with a row for each record. Rows are 147 high and 154 apart, which leaves a gap
    // of 7. The rows keep the raw loader pointer, so the loader must outlive them.
    auto list = std::make_shared<ui::FixedList>(1, double(records.length()), 0, BuffElements::kRowStep);
    list->build([loader](ui::FixedList& owner) { return std::make_shared<BuffElements>(owner, loader); });
    list->setDataProvider(records);
    return list;
}

} // namespace clubshows
