/*
 * Draws the friend drawer and its rows from the values handed to it. The frame keeps no friend
 * list of its own: showPage() cuts one page out of the rows it gets and refills the same six row
 * objects, while the page bar gets the matching counts. Each row remembers its mode, so a mode set
 * once also holds for data filled in later. Taps leave a row as events on the list that owns it.
 * Which page, sort order or mode applies is decided by the caller.
 */
#include "modules/friends/FriendFrame.h"

#include "modules/friends/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace friends {

using platform::Value;
using platform::display::MouseEvent;

namespace {

constexpr double kPanelX = 51;
constexpr double kPanelWidth = 265;
constexpr double kPanelHeight = 570;
constexpr double kTabX = 3;
constexpr double kMainTabY = 372;
constexpr double kStadiumTabY = 15;
constexpr double kTabSize = 48;
constexpr double kListX = kPanelX + 13;
constexpr double kListY = 112;
constexpr double kSortWidth = 116;
constexpr double kSortHeight = 40;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr double kLevelY = 36;

std::string suffixOf(Mode mode)
{
    return mode == Mode::Stadium ? "1" : "";
}

} // namespace

int pagesOf(size_t n)
{
    // Adding 5 before the division rounds up: 12 friends give 17 / 6 = 2 pages, 13 give 18 / 6 =
    // 3, and none give 5 / 6 = 0.
    return int((n + FriendFrame::kRows - 1) / FriendFrame::kRows);
}

// ---- ButtonSkinCanChange ----

ButtonSkinCanChange::ButtonSkinCanChange(double width, double height)
    : Sprite("ButtonSkinCanChange")
    , m_picture(std::make_shared<platform::display::Bitmap>())
    , m_width(width)
    , m_height(height)
{
    addChild(m_picture);
    setButtonMode(true);
    setUseHandCursor(true);
}

void ButtonSkinCanChange::setValue(std::string_view name)
{
    m_name = std::string(name);
    ui::showPicture(*m_picture, name, m_width, m_height);
}

// ---- FriendElements ----

FriendElements::FriendElements(ui::FixedList& list, ui::BitmapDataLoader* loader)
    : IListElement("FriendElements")
    , m_list(list)
    , m_loader(loader)
{
    ui::showPicture(*ui::addPicture(*this, "FriendSelect"), "FriendSelect", kWidth, kHeight);
    ui::showPicture(*ui::addPicture(*this, "PaiMingBg", 4, 17), "PaiMingBg", 32, 32);
    txt_rank = ui::DastroComponent::addTextField(this,
        {.x = 4,
            .y = 22,
            .width = 32,
            .size = 16,
            .color = kWhite,
            .bold = true,
            .autoSize = ui::AutoSize::Center});
    badge = std::make_shared<ui::MxBitmap>();
    badge->setSize(44, 44);
    badge->setX(42);
    badge->setY(11);
    addChild(badge);
    txt_name = ui::DastroComponent::addTextField(
        this, {.x = 92, .y = 8, .width = 140, .size = 16, .color = kBlack});
    txt_level = ui::DastroComponent::addTextField(
        this, {.x = 92, .y = kLevelY, .width = 60, .size = 14, .color = kBlack});
    // Neither the labels nor the other children take the pointer, so a release anywhere on the row
    // is reported by the row itself.
    for (auto& field : {txt_rank, txt_name, txt_level})
        field->setMouseEnabled(false);
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_UP, this, &FriendElements::onRelease);
}

// The member behind slot is replaced, and the new holder goes on top of the row's other children.
// With no loader or an empty file it stays empty, which clears a badge left by the previous
// friend.
std::shared_ptr<ui::MxBitmap> FriendElements::holder(
    std::shared_ptr<ui::MxBitmap>& slot, double x, double y, double w, double h, const std::string& file)
{
    if (slot && slot->parent())
        removeChild(slot.get());
    slot = std::make_shared<ui::MxBitmap>();
    slot->setSize(w, h);
    slot->setX(x);
    slot->setY(y);
    addChild(slot);
    if (m_loader && !file.empty())
        m_loader->load(shell::GameConfig::resourcePath + file, slot);
    return slot;
}

void FriendElements::setValue(const Value& row)
{
    // Anything but an object is stored as an empty value, which onRelease() relies on to ignore
    // taps.
    m_row = row.isObject() ? row : Value();
    // Both badges go first: a reused row never shows the last friend's.
    for (auto* slot : {&vipBadge, &giftBadge, &marker}) {
        if (*slot && (*slot)->parent())
            removeChild(slot->get());
        slot->reset();
    }
    ui::putText(*txt_rank, std::to_string(shell::readInt(m_row, "friendId") + 1));
    ui::putText(*txt_name, shell::readText(m_row, "friendName"));
    ui::putText(*txt_level, "Lv." + shell::readText(m_row, "friendLevel"));
    const int vip = shell::readInt(m_row, "vipLevel");
    // Whether VIPs show is read now, for the name's colour and for the badge alike.
    const bool showVip = shell::UserConfig::ShowVip;
    ui::putTextColor(*txt_name, showVip && vip > 0 ? kRed : kBlack);

    const std::string file = shell::readText(m_row, "friendImage");
    holder(badge, 42, 11, 44, 44, file.empty() ? std::string() : "titleduihui/" + file);

    // Measured after the level text is set, since the badges follow its end. With a text 40 wide,
    // vipX is 92 + 40 + 7 = 139; the gift badge takes that place when vip is 0 and otherwise
    // stands one badge further, at 167.
    const double vipX = txt_level->x() + txt_level->textWidth() + 7;
    if (vip != 0 && showVip)
        holder(vipBadge, vipX, kLevelY - 4, kBadgeSize, kBadgeSize,
            "UI/friend/VIP/V" + std::to_string(vip) + ".png");
    if (shell::GameConfig::terrace == 0)
        holder(giftBadge, vip == 0 ? vipX : vipX + kBadgeSize, kLevelY - 4, kBadgeSize, kBadgeSize,
            "UI/friend/glimra/H" + shell::readText(m_row, "giftLevel") + ".png");
    if (m_row["friendMoney"].toBoolean())
        holder(marker, kWidth - 38, 22, 31, 21, "icon/keTou.png");
    // The marker has just been made anew, so the stored mode must be applied to it again; without
    // this it would show outside stadium mode.
    setMode(m_mode);
}

void FriendElements::setMode(Mode mode)
{
    // Kept even when the row has no marker, because a later setValue() may create one.
    m_mode = mode;
    if (marker)
        marker->setVisible(mode == Mode::Stadium);
}

void FriendElements::onRelease(MouseEvent&)
{
    if (!m_row.isObject())
        return;
    FriendRowEvent out(FriendRowEvent::FRIEND_TAP, m_row);
    m_list.dispatchEvent(out);
}

// ---- FriendFrame ----

FriendFrame::FriendFrame(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
{
    setName(std::string(names::drawer));
    setX(kClosedX);
    setY(kY);
    // The panel takes the pointer, so a tap on it never reaches the screen beneath.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(kPanelX, 0, kPanelWidth, kPanelHeight);
    graphics().endFill();
    auto panel = ui::addPicture(*this, "FriendBg", kPanelX, 0);
    ui::showPicture(*panel, "FriendBg", kPanelWidth, kPanelHeight);

    btn_FriendShow = std::make_shared<ButtonSkinCanChange>(kTabSize, kTabSize);
    btn_FriendShow->setName(std::string(names::pullTab));
    btn_FriendShow->setX(kTabX);
    addChild(btn_FriendShow);

    btn_addFriend = ui::DastroComponent::createButton(this,
        {.x = kPanelX + 6,
            .y = 10,
            .width = 124,
            .height = 45,
            .skin = "btn1",
            .label = "添加好友",
            .size = 18,
            .color = kBlack});
    btn_addFriend->setName(std::string(names::addFriend));
    btn_addFriend2 = ui::DastroComponent::createButton(this,
        {.x = kPanelX + 6 + 128,
            .y = 10,
            .width = 124,
            .height = 45,
            .skin = "btn2",
            .label = "摇一摇",
            .size = 18,
            .color = kBlack});
    btn_addFriend2->setName(std::string(names::shake));

    // Makes a sort button and hands its label back through text, so that pressSort() can recolour
    // it. The label is centred by its measured width: one 64 wide sits at (116 - 64) / 2 = 26.
    auto sortButton = [this](double x, std::string_view name, std::string_view label,
                          std::shared_ptr<platform::display::TextField>& text) {
        auto button = std::make_shared<ButtonSkinCanChange>(kSortWidth, kSortHeight);
        button->setName(std::string(name));
        button->setX(x);
        button->setY(62);
        addChild(button);
        text = ui::addLabel(*button, label, 0, 10, 16, kBlack, std::string(name) + "_label");
        text->setX((kSortWidth - text->width()) / 2);
        return button;
    };
    btn_dengji = sortButton(kPanelX + 14, names::byLevel, "等级排行", txt_dengji);
    btn_shengwang = sortButton(kPanelX + 14 + kSortWidth + 4, names::byReputation, "声望排行", txt_shengwang);
    btn_dengji->setValue("btnSkin_haoyouZuo_up");
    btn_shengwang->setValue("btnSkin_haoyouYou_up");

    fix = std::make_shared<ui::FixedList>(1, kRows, 0, FriendElements::kHeight);
    fix->build([loader](ui::FixedList& owner) { return std::make_shared<FriendElements>(owner, loader); });
    fix->setName("fix");
    fix->setX(kListX);
    fix->setY(kListY);
    addChild(fix);

    filp = ui::FlipPageBar::create<ui::FlipPageBar>();
    filp->setName(std::string(names::pageBar));
    // The bar is centred for a width of 217 and moved 7 right, 51 + 24 + 7 = 82; its top is 8
    // below the last row, 112 + 396 + 8 = 516.
    filp->setX(kPanelX + (kPanelWidth - 217) / 2 + 7);
    filp->setY(kListY + kRows * FriendElements::kHeight + 8);
    addChild(filp);
    filp->turnPagesWithWheelOver(fix);
    // These calls need the tab, the list and the bar, so they come after all three are made.
    clearRows();
    setMode(Mode::Main);
    showTab(false, Mode::Main);
}

void FriendFrame::setMode(Mode mode)
{
    btn_FriendShow->setY(mode == Mode::Stadium ? kStadiumTabY : kMainTabY);
    // The cast relies on fix being built from FriendElements alone. Rows without a friend are set
    // as well, so they are right when a later page fills them.
    for (const auto& row : fix->listElementArr)
        static_cast<FriendElements*>(row.get())->setMode(mode);
}

void FriendFrame::showTab(bool open, Mode mode)
{
    btn_FriendShow->setValue((open ? "closeFriend" : "openFriend") + suffixOf(mode));
}

void FriendFrame::pressSort(bool level)
{
    btn_dengji->setValue(level ? "btnSkin_haoyouZuo_down" : "btnSkin_haoyouZuo_up");
    btn_shengwang->setValue(level ? "btnSkin_haoyouYou_up" : "btnSkin_haoyouYou_down");
    txt_dengji->setTextColor(level ? kWhite : kBlack);
    txt_shengwang->setTextColor(level ? kBlack : kWhite);
}

void FriendFrame::showPage(const Value& rows, int page)
{
    const size_t n = rows.isArray() ? rows.length() : 0;
    Value shown = Value::array();
    // Page 2 of 8 friends copies rows 6 and 7. The page >= 1 test is what stops page 0, whose
    // start index wraps to a huge unsigned value; a page past the end copies nothing. Both cases
    // leave an empty list.
    for (size_t i = size_t(page - 1) * kRows; page >= 1 && i < n && i < size_t(page) * kRows; ++i)
        shown.push(rows[i]);
    fix->setDataProvider(shown);
    filp->setTotalCount(pagesOf(n));
    filp->setCurrentCount(page);
}

void FriendFrame::clearRows()
{
    fix->clear();
    filp->setTotalCount(0);
    filp->setCurrentCount(0);
}

FriendElements* FriendFrame::rowAt(size_t index) const
{
    // A row can be built and within the length and still be off the display list, so the parent is
    // checked too; such a row gives null.
    if (index >= fix->listElementArr.size() || int(index) >= fix->length()
        || !fix->listElementArr[index]->parent())
        return nullptr;
    return static_cast<FriendElements*>(fix->listElementArr[index].get());
}

} // namespace friends
