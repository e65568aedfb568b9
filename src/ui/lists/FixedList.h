// The toolkit's list: a grid of rows that are all built with the list and
// reused for every data set, showing at most as many items as it has rows.
// A click on a row's own drawing selects it (single selection). The mouse
// wheel finds the list anywhere over the places of its rows, so a wheel
// between rows, or over the empty part of a short last page, still reaches
// whatever scrolls or pages it.
//
//   auto list = FixedList::create<MailCell>(1, items.size(), 0, 62);
//   list->setDataProvider(items);
//   list->addEventListener(FixListEvent::SET_CLICK, this, &MailMed::onUse);
#pragma once

#include "platform/core/Value.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ListEvent.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class FixedList : public platform::display::Sprite {
public:
    using RowMaker = std::function<std::shared_ptr<IListElement>(FixedList& list)>;

    // Builds ceil(columns) x ceil(rows) rows of ROW (constructed with the
    // list), placed in row-major order, all detached.
    template <class Row>
    static std::shared_ptr<FixedList> create(
        double columns = 1, double rows = 1, double columnStep = 0, double rowStep = 0)
    {
        auto list = std::make_shared<FixedList>(columns, rows, columnStep, rowStep);
        list->build([](FixedList& owner) { return std::make_shared<Row>(owner); });
        return list;
    }

    FixedList(double columns, double rows, double columnStep, double rowStep);
    ~FixedList() override;

    // Makes the rows; create() calls it. A second call does nothing.
    void build(const RowMaker& makeRow);

    int columns() const { return m_columns; }
    int capacity() const { return m_columns * m_rows; }

    // Shows the first min(items, capacity) items in the first rows, attached
    // in order; the rows already shown stay attached, the rest are
    // detached. The selection stays on the same row.
    void setDataProvider(const platform::Value& items);
    // Detaches every row; length and selection stay.
    void clear();
    // A synthetic click on the index-th attached row (in attachment order).
    void setSelected(int index);
    // Restacks every built row under the one before it, GAP apart.
    void PaiXu(double gap = 0);

    int length() const { return m_length; }
    IListElement* selectedListElement() const { return m_selected.lock().get(); }

    // Every row built, row-major; callers empty it when they drop the list.
    std::vector<std::shared_ptr<IListElement>> listElementArr;

private:
    void onRowClick(platform::display::MouseEvent& event);
    // How many rows from the first are attached, in order and last among
    // the children, as a fill leaves them; -1 when they are not such a run.
    int attachedInOrder() const;
    // The wheel area: every built row at its place, shown or not.
    void coverRowPlaces();

    int m_columns;
    int m_rows;
    double m_columnStep;
    double m_rowStep;
    int m_length = 0;
    std::weak_ptr<IListElement> m_selected;
    bool m_built = false;
};

} // namespace ui
