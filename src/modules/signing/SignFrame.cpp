/*
 * Lays out the market screen and manages its list of offers, the squad figures and the refresh
 * countdown. creat() must run first, because it makes the labels, the scroll and the countdown's
 * callbacks that the other methods use. After that newList() puts an empty list into the scroll,
 * showOffers() fills it, and dropList() takes it away. When the countdown ends, the frame raises
 * UPDATE on itself and leaves the refresh to whoever listens.
 */
#include "modules/signing/SignFrame.h"

#include "modules/signing/SignElements.h"
#include "modules/signing/SignTexts.h"
#include "modules/signing/names.h"
#include "shell/framework/SignEvent.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace signing {

using platform::Value;

namespace {

constexpr double kHeaderY = 80;
constexpr double kBarY = 554;

} // namespace

SignFrame::SignFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
    , m_pictures(pictures)
{
}

// Runs its body once; later calls return at once, so the parts are not added a second time.
void SignFrame::creat()
{
    if (m_created)
        return;
    m_created = true;
    ui::addPicture(*this, "SignBG", kScrollX, kHeaderY);
    const double y = kHeaderY + 8;
    ui::addLabel(*this, "球员", 40, y, 18, 0xC8D8F0);
    txt_total = ui::addLabel(*this, "", 90, y, 18, 0xFFE38A, names::total);
    ui::addLabel(*this, "前锋", 300, y, 18, 0xC8D8F0);
    txt_qianfeng = ui::addLabel(*this, "", 350, y, 18, 0xFFFFFF, names::forwards);
    ui::addLabel(*this, "中场", 460, y, 18, 0xC8D8F0);
    txt_zhongchang = ui::addLabel(*this, "", 510, y, 18, 0xFFFFFF, names::midfielders);
    ui::addLabel(*this, "后卫", 620, y, 18, 0xC8D8F0);
    txt_houwei = ui::addLabel(*this, "", 670, y, 18, 0xFFFFFF, names::defenders);
    ui::addLabel(*this, "门将", 780, y, 18, 0xC8D8F0);
    txt_shoumen = ui::addLabel(*this, "", 830, y, 18, 0xFFFFFF, names::goalkeepers);

    scroll = std::make_shared<ui::ScrollSpriteContainer>(
        kScrollWidth, kScrollHeight, kScrollWidth + 2, 8, kBarHeight);
    scroll->setName(std::string(names::scroll));
    scroll->setX(kScrollX);
    scroll->setY(kScrollY);
    addChild(scroll);

    ui::addPicture(*this, "downBarBG", 26, kBarY);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = kBarY + 2, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::back));
    txt_free = ui::addLabel(*this, "", 170, kBarY + 16, 16, 0xFFFFFF, names::freeRefresh);
    ui::addLabel(*this, "刷新倒计时", 170, kBarY + 42, 16, 0xC8D8F0);
    txt_time = ui::addLabel(*this, "", 260, kBarY + 42, 16, 0xFFE38A, names::countDown);
    btn_refresh = ui::DastroComponent::createButton(this,
        {.x = 420,
            .y = kBarY + 16,
            .width = 156,
            .height = 50,
            .skin = "zhenrongUse",
            .label = "立即刷新",
            .size = 20});
    btn_refresh->setName(std::string(names::refresh));
    btn_duihuan = ui::DastroComponent::createButton(this,
        {.x = 600,
            .y = kBarY + 16,
            .width = 156,
            .height = 50,
            .skin = "zhenrongUse",
            .label = "球星兑换",
            .size = 20});
    btn_duihuan->setName(std::string(names::exchange));

    m_countDown.setEventFunc([this](int leftMs) { setCountDownText(leftMs); });
    m_countDown.setCompleteFunc([this] {
        shell::SignEvent update(shell::SignEvent::UPDATE);
        dispatchEvent(update);
    });
}

// Needs the scroll from creat(). A list still in place is dropped first, so its open questions are
// closed too.
void SignFrame::newList()
{
    dropList();
    fix = std::make_shared<ui::FixedList>(1, double(kOffers), 0, kRowStep);
    // Each row gets the list that owns it, as that is where it raises its events. The factory also
    // uses this frame's picture kit, so the list must not outlive the frame.
    fix->build([this](ui::FixedList& owner) { return std::make_shared<SignElements>(owner, m_pictures); });
    fix->setDataProvider(Value::array());
    scroll->addContainer(fix);
    scroll->update(0);
}

// Does nothing without a list, so it can be called repeatedly.
void SignFrame::dropList()
{
    if (!fix)
        return;
    // Closed while the rows can still be reached through listElementArr, which is emptied next.
    for (const auto& row : fix->listElementArr)
        static_cast<SignElements&>(*row).closeQuestion();
    fix->clear();
    fix->listElementArr.clear();
    fix.reset();
    if (scroll) {
        scroll->addContainer(nullptr);
        scroll->update(0);
    }
}

void SignFrame::showOffers(const std::vector<Value>& offers)
{
    // Offers that arrive after dropList() are ignored.
    if (!fix)
        return;
    // The rows are about to show other offers, so a question about an old one must not stay open.
    for (const auto& row : fix->listElementArr)
        static_cast<SignElements&>(*row).closeQuestion();
    fix->setDataProvider(Value::array(offers));
    scroll->addContainer(fix);
    // The scroll height follows the rows in use: three offers give 3 * kRowStep, and more than
    // kOffers count as kOffers, the size the list was built with.
    scroll->update(double(std::min(offers.size(), kOffers)) * kRowStep);
}

// The pointers belong to the list and hold until its rows are dropped, so callers should not keep
// them past dropList().
std::vector<SignElements*> SignFrame::rows() const
{
    std::vector<SignElements*> out;
    if (!fix)
        return out;
    // The smaller count keeps the index inside listElementArr and leaves out row objects beyond
    // the list's length.
    const int count = std::min(fix->length(), int(fix->listElementArr.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<SignElements*>(fix->listElementArr[size_t(i)].get()));
    return out;
}

// The groups in info run from the goalkeepers at 0 to the forwards at 3, the reverse of the order
// on screen. With 2, 8, 7 and 5 in places 0 to 3, the header reads 5 forwards, 7 midfielders, 8
// defenders and 2 goalkeepers.
void SignFrame::setValue(const TeamInfo& info)
{
    txt_total->setText(squadText(info));
    txt_qianfeng->setText(std::to_string(info[3]));
    txt_zhongchang->setText(std::to_string(info[2]));
    txt_houwei->setText(std::to_string(info[1]));
    txt_shoumen->setText(std::to_string(info[0]));
}

// Blanks the free-refresh text along with the squad figures; the countdown text is left to
// stopTime().
void SignFrame::emptyFigures()
{
    for (const auto& field : {txt_total, txt_qianfeng, txt_zhongchang, txt_houwei, txt_shoumen, txt_free})
        field->setText("");
}

void SignFrame::upTime(double ms)
{
    m_countDown.startCountDown(ms);
}

void SignFrame::stopTime()
{
    m_countDown.stopCountDown();
    // The label is missing until creat() has run, so stopping before then is allowed.
    if (txt_time)
        txt_time->setText("");
}

void SignFrame::setCountDownText(double ms)
{
    txt_time->setText(countDownText(ms));
}

} // namespace signing
