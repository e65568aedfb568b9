/*
 * Builds the fixed parts of the list screen once and swaps the card list in its scroll view for
 * each showing. creat has to run first, because showPlayers puts its list into the scroll view
 * made there. A showing goes from showPlayers, which makes the cards, to dropList, which releases
 * them. The pointers that cards hands out belong to that list and hold only until it is dropped.
 */
#include "modules/squad/PlayersListFrame.h"

#include "modules/squad/PlayersListElements.h"
#include "modules/squad/SquadParts.h"
#include "modules/squad/names.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace squad {

PlayersListFrame::PlayersListFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
    , m_pictures(pictures)
{
}

void PlayersListFrame::creat()
{
    // Without this guard a second call would add another set of pictures, labels and buttons on
    // top of the first.
    if (m_created)
        return;
    m_created = true;
    ui::addPicture(*this, "downBarBG", 26, 554);
    scroll = std::make_shared<ui::ScrollSpriteContainer>(
        kScrollWidth, kScrollHeight, kScrollWidth + 4, 20, kBarHeight);
    scroll->setName(std::string(names::scroll));
    scroll->setX(kScrollX);
    scroll->setY(kScrollY);
    addChild(scroll);
    label(*this, "", 180, 578, 20, 0xFFFFFF)->setText("球员上限");
    txt_count = label(*this, names::count, 270, 578, 20, 0xFFE38A, true);

    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = 556, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::listBack));
    btn_sign = ui::DastroComponent::createButton(this,
        {.x = 600,
            .y = 570,
            .width = 140,
            .height = 46,
            .skin = "zhenrongUse",
            .label = "前往签约",
            .size = 20});
    btn_sign->setName(std::string(names::goSign));
    btn_raise = ui::DastroComponent::createButton(this,
        {.x = 770,
            .y = 570,
            .width = 140,
            .height = 46,
            .skin = "zhenrongUse",
            .label = "扩展上限",
            .size = 20});
    btn_raise->setName(std::string(names::raiseCap));
}

void PlayersListFrame::showPlayers(const platform::Value& entries)
{
    // The earlier list has to leave the scroll view before fix is replaced, or its cards would
    // stay behind with nothing here to reach them.
    dropList();
    const double rows = double(entries.length());
    fix = std::make_shared<ui::FixedList>(1, rows, 0, kRowStep);
    fix->build(
        [this](ui::FixedList& owner) { return std::make_shared<PlayersListElements>(owner, m_pictures); });
    fix->setDataProvider(entries);
    scroll->addContainer(fix);
}

void PlayersListFrame::dropList()
{
    if (!fix)
        return;
    fix->clear();
    fix->listElementArr.clear();
    fix.reset();
    // dropList can run before creat, when there is no scroll view yet.
    if (scroll) {
        scroll->addContainer(nullptr);
        scroll->update(0);
    }
}

std::vector<PlayersListElements*> PlayersListFrame::cards() const
{
    std::vector<PlayersListElements*> out;
    if (!fix)
        return out;
    // The smaller of the two sizes bounds the loop: a length of 3 with 5 elements in the array
    // gives 3 cards. The cast below holds because the builder in showPlayers makes nothing but
    // PlayersListElements.
    const int count = std::min(fix->length(), int(fix->listElementArr.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<PlayersListElements*>(fix->listElementArr[size_t(i)].get()));
    return out;
}

} // namespace squad
