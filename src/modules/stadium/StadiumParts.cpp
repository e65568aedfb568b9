/*
 * Draws a building cell with its picture, gain button and count-down, the build dialog, and the
 * amount that floats up after a collection. A cell's update() takes a BuildVO and chooses between
 * locked, counting and ready; a count-down that ends moves the cell on to ready by itself and
 * writes that into the shared BuildVO. Clicks leave the cell as events that carry a facility id or
 * a slot number, and the mediator sends the requests. Pictures arrive late, so a number given to
 * each load tells a current answer from a replaced one.
 */
#include "modules/stadium/StadiumParts.h"

#include "data/BuildingSite.h"
#include "data/ClientData.h"
#include "platform/display/MouseEvent.h"
#include "shell/language/StringUtil.h"
#include "shell/records/GameConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/pictures/BitmapDataLoader.h"

#include <algorithm>
#include <cmath>

namespace stadium {

using platform::display::MouseEvent;
using shell::StringUtil;

namespace {

// The longest run of the shared count-down (it counts whole seconds in an int of milliseconds).
constexpr int64_t kLongestRun = 2'000'000;

// The walk starts at target itself, so the holder counts as within itself; a null target gives
// false.
bool within(const platform::display::DisplayObject* target, const platform::display::DisplayObject* holder)
{
    for (auto* at = target; at; at = at->parent())
        if (at == holder)
            return true;
    return false;
}

} // namespace

std::string buildingPictureUrl(const data::Building& row)
{
    return shell::GameConfig::resourcePath + "building/" + std::string(row.pic) + ".png";
}

std::string smallPictureUrl(const data::Building& row)
{
    // The first "dz" in the code is cut out: a pic of "dz101" gives "building/101_small.png" after
    // the resource path.
    std::string code(row.pic);
    if (const size_t dz = code.find("dz"); dz != std::string::npos)
        code.erase(dz, 2);
    return shell::GameConfig::resourcePath + "building/" + code + "_small.png";
}

std::string outputText(int32_t output)
{
    return output == -1 ? "--" : "+" + StringUtil::moneyFormat(double(output)) + "€";
}

std::string needLevelText(const data::Building* next)
{
    if (!next)
        return "建筑已达到最高等级";
    return "需要球队等级：" + std::to_string(next->openlv) + "级";
}

// ---- BitmapProxy ----

BitmapProxy::BitmapProxy(ui::PictureSource* source)
    : m_source(source)
{
}

void BitmapProxy::clear()
{
    m_url.clear();
    ++m_ticket; // a load under way is dropped
    setBitmapData(nullptr);
}

// Each call makes the loads before it stale. The picture on show is not cleared first, so it stays
// until the new one is decoded. An empty URL clears at once, and with no source only the URL is
// kept.
void BitmapProxy::setUrl(const std::string& url)
{
    if (url.empty())
        return clear();
    m_url = url;
    const uint64_t ticket = ++m_ticket;
    if (!m_source)
        return;
    ++m_loads;
    std::weak_ptr<char> life = m_life;
    ui::PictureSource* source = m_source;
    // In both callbacks life is tested before m_ticket, because once the proxy is gone its members
    // may not be read. The test is repeated after decoding, as the proxy may have gone or been
    // given another URL in between.
    source->fetch(url, nullptr, [this, life, ticket, source](std::optional<ui::Bytes> bytes) {
        if (life.expired() || ticket != m_ticket || !bytes)
            return; // replaced, gone, or failed: the picture shown stays
        source->decodePicture(std::move(*bytes), [this, life, ticket](ui::BitmapDataPtr picture) {
            if (life.expired() || ticket != m_ticket || !picture)
                return;
            setBitmapData(std::move(picture)); // the replaced picture goes with its last holder
        });
    });
}

bool BitmapProxy::hitTestContent(platform::display::Point local, bool shapeFlag) const
{
    if (!Bitmap::hitTestContent(local, shapeFlag))
        return false;
    // The top byte is alpha: 0x01FFFFFF >> 24 is 1 and counts as a hit, while 0x00FFFFFF gives 0
    // and is a miss.
    return (bitmapData()->getPixel32(int(std::floor(local.x)), int(std::floor(local.y))) >> 24) != 0;
}

// ---- GainButton ----

GainButton::GainButton()
{
    setName("gainButton");
}

void GainButton::createView(int32_t slot)
{
    const auto arrow = data::BuildingSite::getButtonFangXiang(slot);
    ui::addPicture(*this, arrow ? *arrow : "getRight");
}

// ---- BuildingElements ----

BuildingElements::BuildingElements(ui::PictureSource* source)
{
    img = std::make_shared<BitmapProxy>(source);
    img->setName("img");
    addChild(img);
    gainButton = std::make_shared<GainButton>();
    gainButton->setVisible(false);
    gainButton->setAccepting(false);
    addChild(gainButton);
    title = std::make_shared<platform::display::Sprite>();
    title->setName("title");
    ui::addPicture(*title, "coolDownBG");
    title->setMouseEnabled(false);
    title->setMouseChildren(false);
    countDownText = ui::addLabel(*title, "", 20, 10, 20, 0xFFFFFF, "countDownText");
    title->setVisible(false);
    addChild(title);
    countDown.setEventFunc([this](int leftMs) { onSecond(leftMs); });
    // A long wait runs in stretches: while m_after holds seconds the next stretch starts, and the
    // building becomes ready only after the last.
    countDown.setCompleteFunc([this] {
        if (m_after > 0)
            return startCountDown(m_after);
        clearCountDown();
    });
    m_press = addEventListener<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) { onPress(e); });
    m_gain
        = gainButton->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent& e) { onGain(e); });
}

BuildingElements::~BuildingElements()
{
    // The callbacks given to countDown capture this, so it is cleared as the cell goes.
    countDown.clear();
}

void BuildingElements::reset()
{
    // inited is not reset here, so a cell that is filled again keeps the gain button's picture and
    // place.
    stopCounting();
    buildVO.reset();
    facilityId.clear();
    img->clear();
    gainButton->setVisible(false);
    gainButton->setAccepting(false);
    title->setVisible(false);
    setVisible(false);
}

void BuildingElements::stopCounting()
{
    m_after = 0;
    countDown.stopCountDown();
}

void BuildingElements::update(std::shared_ptr<BuildVO> vo)
{
    if (!vo || !vo->building)
        return reset();
    const data::Building& row = *vo->building;
    const int32_t slot = row.locationID;
    setVisible(true);
    // The id is compared with the cell's own copy, since the mediator may have changed the very
    // BuildVO held here: after an upgrade buildVO->facilityId is already the new one, and only the
    // copy shows that another picture is needed.
    if (!buildVO || vo->facilityId != facilityId)
        img->setUrl(buildingPictureUrl(row));
    // Has to be set before the count-down starts below: a wait that has ended runs
    // clearCountDown() at once, and that marks the building ready through buildVO.
    buildVO = vo;
    facilityId = vo->facilityId;
    if (const auto place = data::BuildingSite::placeOf(slot, vo->openStatus)) {
        setX(place->x);
        setY(place->y);
    }
    if (vo->openStatus) {
        if (!inited) {
            inited = true;
            gainButton->createView(slot);
            if (const auto at = data::BuildingSite::getBuildingGetButton(slot)) {
                // The button is a child of the cell, so the cell's position is taken off: a site
                // at (300, 200) and a cell at (250, 180) put it at (50, 20). The cell must
                // therefore be placed first. This is done once, so a cell has to stay with one
                // slot.
                gainButton->setX(at->x - x());
                gainButton->setY(at->y - y());
            }
        }
        if (vo->getReward) {
            gainButton->setVisible(true);
            gainButton->setAccepting(true);
            title->setVisible(false);
            stopCounting();
        } else {
            gainButton->setVisible(false);
            gainButton->setAccepting(false);
            title->setVisible(true);
            // Whole seconds in 64 bits; an ended wait counts as a count-down that has ended.
            startCountDown(int64_t(vo->overTime));
        }
    } else {
        title->setVisible(false);
        stopCounting();
        gainButton->setVisible(false);
        gainButton->setAccepting(false);
    }
    // Comes last because the steps above may have shown the title; at a friend's the count-down
    // still runs but is not seen.
    if (vo->isMe) {
        if (const auto at = data::BuildingSite::getBuildingCountDownByLocalID(slot)) {
            title->setX(at->x);
            title->setY(at->y);
        }
    } else {
        title->setVisible(false);
    }
}

void BuildingElements::startCountDown(int64_t seconds)
{
    if (seconds <= 0) {
        stopCounting();
        return clearCountDown();
    }
    // A wait of 5,000,000 seconds runs 2,000,000 and leaves 3,000,000 in m_after; the next stretch
    // leaves 1,000,000 and the last leaves 0.
    const int64_t run = std::min(seconds, kLongestRun);
    m_after = seconds - run;
    countDown.startCountDown(double(run) * 1000);
}

void BuildingElements::onSecond(int leftMs)
{
    // The seconds after this stretch are added, so the text shows the whole wait: 3,000,000 in
    // m_after and 1,500,000 ms left make 3,001,500,000 ms, more than a 32-bit int holds, hence the
    // double.
    countDownText->setText(StringUtil::formatTimeToHour(double(m_after) * 1000 + leftMs));
}

// The event goes out last, when getReward is already true, because the mediator answers it by
// reading the buildings again. A locked building, or none, gets no button.
void BuildingElements::clearCountDown()
{
    m_after = 0;
    gainButton->setVisible(buildVO && buildVO->openStatus);
    gainButton->setAccepting(buildVO && buildVO->openStatus);
    title->setVisible(false);
    if (buildVO)
        buildVO->getReward = true;
    ui::OneKeyEnableEvent ended;
    dispatchEvent(ended);
}

// A press on the gain button is left to onGain(), so collecting does not open the dialog as well.
void BuildingElements::onPress(MouseEvent& event)
{
    if (!buildVO
        || within(dynamic_cast<const platform::display::DisplayObject*>(event.target()), gainButton.get()))
        return;
    const auto& picture = img->bitmapData();
    if (!picture)
        return; // not loaded yet
    const auto local = img->globalToLocal({event.stageX(), event.stageY()});
    // Rounding down matters at the edge: -0.5 becomes -1 and is turned away, where a plain cast
    // would give pixel 0.
    const int px = int(std::floor(local.x));
    const int py = int(std::floor(local.y));
    if (px < 0 || py < 0 || px >= picture->width() || py >= picture->height())
        return;
    if (picture->getPixel(px, py) > 0) {
        shell::BaseEvent picked(
            BuildingSelectEvent::BUILDING_SELECTED_EVENT, platform::Value(buildVO->facilityId));
        dispatchEvent(picked);
    }
}

void BuildingElements::onGain(MouseEvent& event)
{
    event.stopPropagation();
    if (!buildVO || !gainButton->accepting())
        return;
    // Further clicks send nothing until update() or clearCountDown() turns the button on again, so
    // quick repeated clicks make one request.
    gainButton->setAccepting(false);
    shell::BaseEvent collect(ShowGetGoldEvent::SHOW_GET_GOLD_EVENT, platform::Value(buildVO->slot()));
    dispatchEvent(collect);
}

// ---- BuildingDialog ----

namespace {

// Dark ink on the dialog's light sheet.
constexpr uint32_t kInk = 0x2A2A2A;
constexpr uint32_t kLabel = 0x1F4E8C;

std::shared_ptr<platform::display::TextField> value(BuildingDialog& dialog, std::string_view name, double x,
    double y, double size = 18, uint32_t color = kInk)
{
    return ui::addLabel(dialog, "", x, y, size, color, name);
}

} // namespace

BuildingDialog::BuildingDialog(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
    , m_loader(loader)
{
    setName("BuildingDialog");
    ui::addPicture(*this, "buildingDialogBG");
    bmp_img = std::make_shared<ui::MxBitmap>();
    bmp_img->setName("bmp_img");
    bmp_img->setSize(262, 260);
    bmp_img->setX(22);
    bmp_img->setY(20);
    addChild(bmp_img);
    txt_buildngName = value(*this, "txt_buildngName", 300, 22, 26, 0x5A3410);
    txt_buildingLevel = value(*this, "txt_buildingLevel", 300, 56, 18, kInk);
    txt_jianzhujieshao = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 300,
            .y = 84,
            .width = 280,
            .height = 60,
            .size = 15,
            .color = 0x4A4A4A,
            .type = platform::display::TextFieldType::Dynamic});
    txt_jianzhujieshao->setName("txt_jianzhujieshao");
    txt_jianzhujieshao->setWordWrap(true);
    txt_jianzhujieshao->setMultiline(true);
    txt_jianzhujieshao->setMouseEnabled(false);
    ui::addLabel(*this, "当前等级", 300, 150, 18, kLabel);
    txt_buildingCurrentLevel = value(*this, "txt_buildingCurrentLevel", 430, 150);
    ui::addLabel(*this, "当前产出", 300, 178, 18, kLabel);
    growCoin = ui::addPicture(*this, "gold", 430, 176);
    txt_buildingGrow = value(*this, "txt_buildingGrow", 466, 178);
    ui::addLabel(*this, "下一等级产出", 300, 206, 18, kLabel);
    nextCoin = ui::addPicture(*this, "gold", 430, 204);
    txt_nextLevelGrow = value(*this, "txt_nextLevelGrow", 466, 206);
    ui::addLabel(*this, "升级消耗", 300, 234, 18, kLabel);
    txt_levelUpNeed = value(*this, "txt_levelUpNeed", 430, 234);
    txt_needLevel = value(*this, "txt_needLevel", 300, 266, 18, 0xD01010);
    // Both pictures share the place of the build button and are added before it, so the button
    // lies over them while visible; when update() hides it, the one that fits the building is left
    // to see.
    unAbleLevelUp = ui::addPicture(*this, "unAbleLevelUp", 220, 300);
    unBuild = ui::addPicture(*this, "unBuild", 220, 300);
    btn_buildingLevelUp = ui::DastroComponent::createButton(this,
        {.x = 220, .y = 300, .width = 120, .height = 44, .skin = "shengji", .label = "升级", .size = 22});
    btn_buildingLevelUp->setName("btn_buildingLevelUp");
    // The caption is the button's own label, so it goes and comes with the button.
    txt_buildingLevelUp = btn_buildingLevelUp->_text;
    btn_buildingQuXiao = ui::DastroComponent::createButton(this,
        {.x = 400, .y = 300, .width = 120, .height = 44, .skin = "quxiao", .label = "取消", .size = 22});
    btn_buildingQuXiao->setName("btn_buildingQuXiao");
    // The dialog hears its action button first and greys it at once.
    m_grey = btn_buildingLevelUp->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](MouseEvent&) { btn_buildingLevelUp->setEnable(false); });
}

void BuildingDialog::update(const BuildVO& vo, int clubLevel)
{
    // Undoes the greying left by an earlier click; a caller with a build still out has to grey the
    // button again afterwards.
    btn_buildingLevelUp->setEnable(true);
    if (!vo.building)
        return;
    const data::Building& row = *vo.building;
    // The next level is the row with the next id: buildid 7 looks for "8". Adding in 64 bits keeps
    // the largest 32-bit id from overflowing.
    m_next = data::ClientData::shared().getBuildingByID(std::to_string(int64_t(row.buildid) + 1));
    // A row of another slot is no next level.
    if (m_next && m_next->locationID != row.locationID)
        m_next = nullptr;
    btn_buildingLevelUp->setLabel(vo.openStatus ? "升级" : "建造");
    unAbleLevelUp->setVisible(vo.openStatus);
    unBuild->setVisible(!vo.openStatus);
    // With openlv 12, club level 11 hides the button and shows the level text, and 12 allows the
    // build. Without a next row the button is hidden too, and the text says the top level is
    // reached.
    const bool allowed = m_next && m_next->openlv <= clubLevel;
    btn_buildingLevelUp->setVisible(allowed);
    txt_needLevel->setVisible(!allowed);
    txt_buildngName->setText(row.name);
    txt_buildingLevel->setText(" level " + std::to_string(row.lv));
    txt_jianzhujieshao->setText(row.description);
    txt_buildingCurrentLevel->setText(std::to_string(row.lv));
    if (m_loader)
        m_loader->load(smallPictureUrl(row), bmp_img);
    txt_buildingGrow->setText(outputText(row.output));
    growCoin->setVisible(row.output != -1);
    const int32_t next = row.nextoutput;
    txt_nextLevelGrow->setText(outputText(next));
    nextCoin->setVisible(next != -1);
    // The cost is read from the next row, while the next output above is a field of the current
    // one.
    txt_levelUpNeed->setText(m_next ? StringUtil::moneyFormat(double(m_next->consume)) + "€" : "--");
    txt_needLevel->setText(needLevelText(m_next));
}

// ---- PormtShowGetGold ----

PormtShowGetGold::PormtShowGetGold()
{
    setName("PormtShowGetGold");
    setMouseEnabled(false);
    setMouseChildren(false);
    head = ui::addPicture(*this, "promtGetHead");
    middle = ui::addPicture(*this, "promtGetMiddle", 45, 0);
    tail = ui::addPicture(*this, "promtGetTail");
    amountText = ui::addLabel(*this, "", 45, 5, 18, 0x000000, "amountText");
}

void PormtShowGetGold::showNum(int32_t slot, double amount, platform::display::DisplayObjectContainer& layer)
{
    amountText->setText("+" + StringUtil::moneyFormat(amount) + "€");
    const double wide = amountText->textWidth();
    // The middle piece stretches only for wider text: a text of 80 on a middle of 60 widens both
    // to 90, and the tail moves to 45 + 90 = 135.
    if (wide > middle->width()) {
        middle->setWidth(wide + 10);
        amountText->setWidth(wide + 10);
    }
    tail->setX(middle->x() + middle->width());
    const auto at = data::BuildingSite::getBuildingGoldShowByLocalID(slot).value_or(data::SitePoint {});
    setX(at.x);
    setY(at.y - kDelay);
    count = 0;
    setAlpha(1);
    // shared_from_this() needs the object to be owned by a shared_ptr already.
    layer.addChild(shared_from_this());
    m_frames = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

// The float rises one pixel in each of the first kDelay - 1 frames, then loses 0.05 alpha a frame
// and is gone after about 20 more. The limit is 0.0001 and not 0 because repeated subtraction of
// 0.05 can leave a tiny rest. removeChild() comes last, as it may release the object.
void PormtShowGetGold::onFrame()
{
    ++count;
    if (count < kDelay) {
        setY(y() - 1);
        return;
    }
    setAlpha(alpha() - 0.05);
    if (alpha() <= 0.0001) {
        m_frames = {};
        if (auto* holder = parent())
            holder->removeChild(this);
    }
}

} // namespace stadium
