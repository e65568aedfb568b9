// The friend search, a pop-up of the friends module: a club name (or part
// of one) is sent to the server, the clubs found are listed with the first
// one picked, and the picked club is added as a friend; a successful add
// hands the new friend list to the drawer and tells the missions to reload.
// The add button's state lives for the run: a successful add greys it until
// a tap on a club not added during the current opening.
#pragma once

#include "modules/friends/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ListTap.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
struct ModuleContext;
} // namespace ui

namespace friends {

class mohuAddFriendItems;

// A tap on a search result; `item` is the tapped row.
class SearchPickEvent : public platform::Event {
public:
    static constexpr std::string_view SET_CLICK = "setClick";
    explicit SearchPickEvent(mohuAddFriendItems* picked)
        : Event(SET_CLICK)
        , item(picked)
    {
    }
    mohuAddFriendItems* item;
};

// One club found: badge, "name         Lv.level", the highlight when picked.
class mohuAddFriendItems : public ui::IListElement {
public:
    static constexpr double kRowStep = 87;

    mohuAddFriendItems(ui::FixedList& list, ui::PictureKit& pictures);
    void setValue(const platform::Value& row) override;
    void setBG(bool on);

    const platform::Value& row() const { return m_row; }
    std::string uid() const;
    bool highlighted() const;

    std::shared_ptr<ui::MxBitmap> highlight;
    std::shared_ptr<ui::MxBitmap> badge;
    std::shared_ptr<platform::display::TextField> txt;

private:
    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    platform::Value m_row;
    ui::ListTap m_taps;
};

class mohuAddFriendFrame : public platform::display::Sprite {
public:
    static constexpr double kWidth = 514;
    static constexpr double kHeight = 519;
    static constexpr int kMaxChars = 12;

    explicit mohuAddFriendFrame(ui::PictureKit& pictures);

    // Empty input, no results.
    void clear();
    // No results; the input stays.
    void dropResults();
    // A new result list of ROWS, scrolled to the top.
    void showResults(const platform::Value& rows);
    mohuAddFriendItems* rowAt(size_t index) const;

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<ui::Button> btn_SouSuo;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::FixedList> fix; // null while there are no results
    std::shared_ptr<ui::Button> btn_AddFriend;
    std::shared_ptr<ui::Button> btn_QuXiao;

private:
    ui::PictureKit& m_pictures;
};

class JiBenTianJiaMed : public shell::MediatorOf<mohuAddFriendFrame> {
public:
    static constexpr std::string_view kName = "jibenMed";

    JiBenTianJiaMed(ui::ModuleContext& context, std::shared_ptr<mohuAddFriendFrame> frame);
    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    const std::string& userUid() const { return _userUid; }
    const std::vector<std::string>& arrUid() const { return m_arrUid; }
    // The answers handled so far, for tests to wait on.
    int answers() const { return m_answers; }

private:
    void onShown(platform::Event& event);
    void onSearch();
    void onSearched(const Search& search);
    void onPick(platform::Event& event);
    void pick(mohuAddFriendItems* item);
    void onAdd();
    void onAdded(const AddFriend& reply, const std::string& uid, uint64_t opening);
    bool added(const std::string& uid) const;

    int m_answers = 0;
    ui::ModuleContext& m_context;
    std::string _userUid;
    mohuAddFriendItems* m_currItems = nullptr;
    std::vector<std::string> m_arrUid;
    uint64_t m_opening = 0;
    // The searches of one opening: only the latest answer is drawn.
    shell::CallbackScope m_search;
};

} // namespace friends
