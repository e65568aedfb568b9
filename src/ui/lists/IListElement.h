// A row of a FixedList: a display object that shows one item. Rows are made
// by their list, each given the list, and report to the screen by
// dispatching their own events on it.
//
//   class MailCell : public IListElement {
//   public:
//       explicit MailCell(FixedList& list) : IListElement("MailCell"), m_list(list) { }
//       void setValue(const platform::Value& item) override { ... }
//   };
#pragma once

#include "platform/core/Value.h"
#include "platform/display/Sprite.h"

#include <string>

namespace ui {

class IListElement : public platform::display::Sprite {
public:
    // Replaces everything the row shows: rows are reused for every data set.
    virtual void setValue(const platform::Value& data) = 0;

protected:
    explicit IListElement(std::string className = "IListElement")
        : Sprite(std::move(className))
    {
    }
};

} // namespace ui
