#include "ui/lists/FixedList.h"

namespace ui {

namespace {

// Whole steps while the counter stays below the value: 2.5 gives 3.
int stepsBelow(double value)
{
    int count = 0;
    for (double i = 0; i < value && count < 100000; ++i)
        ++count;
    return count;
}

} // namespace

FixedList::FixedList(double columns, double rows, double columnStep, double rowStep)
    : Sprite("FixedList")
    , m_columns(stepsBelow(columns))
    , m_rows(stepsBelow(rows))
    , m_columnStep(columnStep)
    , m_rowStep(rowStep)
{
}

FixedList::~FixedList()
{
    // A caller may keep a row after dropping the list.
    for (const auto& element : listElementArr)
        element->removeEventListener(platform::display::MouseEvent::CLICK, this, &FixedList::onRowClick);
}

void FixedList::build(const RowMaker& makeRow)
{
    if (m_built)
        return;
    m_built = true;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            auto element = makeRow(*this);
            element->setX(column * m_columnStep);
            element->setY(row * m_rowStep);
            element->addEventListener(platform::display::MouseEvent::CLICK, this, &FixedList::onRowClick);
            listElementArr.push_back(std::move(element));
        }
    }
}

int FixedList::attachedInOrder() const
{
    int attached = 0;
    while (size_t(attached) < listElementArr.size() && listElementArr[size_t(attached)]->parent() == this)
        ++attached;
    for (size_t i = size_t(attached); i < listElementArr.size(); ++i)
        if (listElementArr[i]->parent() == this)
            return -1;
    // Last in the list, as a fresh fill leaves them.
    const int first = numChildren() - attached;
    for (int i = 0; i < attached; ++i)
        if (getChildIndex(listElementArr[size_t(i)].get()) != first + i)
            return -1;
    return attached;
}

void FixedList::setDataProvider(const platform::Value& items)
{
    // The rows that stay shown stay attached where they stand and only show
    // their new items: a page turned or a list loaded again redraws what
    // changed in them, not every row whole. Rows put out of order by
    // someone else are all taken off and attached afresh.
    int kept = attachedInOrder();
    if (kept < 0) {
        clear();
        kept = 0;
    }
    const int count = items.isArray() ? int(items.length()) : 0;
    m_length = std::min(count, int(listElementArr.size()));
    for (int i = m_length; i < kept; ++i)
        removeChild(listElementArr[size_t(i)].get());
    for (int i = 0; i < m_length; ++i) {
        listElementArr[size_t(i)]->setValue(items[size_t(i)]);
        if (i >= kept)
            addChild(listElementArr[size_t(i)]);
    }
    coverRowPlaces();
}

void FixedList::clear()
{
    for (const auto& element : listElementArr) {
        if (element->parent() == this)
            removeChild(element.get());
    }
}

void FixedList::setSelected(int index)
{
    int seen = 0;
    for (const auto& child : children()) {
        auto* element = dynamic_cast<IListElement*>(child.get());
        if (!element)
            continue;
        if (seen++ == index) {
            const auto centre = element->localToGlobal({0, 0});
            platform::display::MouseEvent click(platform::display::MouseEvent::CLICK, centre.x, centre.y);
            element->dispatchEvent(click);
            return;
        }
    }
}

void FixedList::PaiXu(double gap)
{
    for (size_t i = 1; i < listElementArr.size(); ++i) {
        const auto& previous = listElementArr[i - 1];
        listElementArr[i]->setY(previous->y() + previous->height() + gap);
    }
    coverRowPlaces();
}

void FixedList::coverRowPlaces()
{
    platform::display::Rectangle places;
    for (const auto& row : listElementArr)
        places = places.unionWith(row->transformMatrix().transformRect(row->localBounds()));
    setWheelArea(places.isEmpty() ? std::nullopt : std::optional(places));
}

void FixedList::onRowClick(platform::display::MouseEvent& event)
{
    // Only a click on the row's own drawing selects: a button inside the
    // row is the target of its own clicks.
    auto* candidate = dynamic_cast<IListElement*>(event.target());
    if (!candidate || candidate != event.currentTarget() || candidate == selectedListElement())
        return;
    // Keep both rows alive whatever the listeners do with the list.
    auto keepCandidate = std::static_pointer_cast<IListElement>(candidate->shared_from_this());
    if (auto previous = m_selected.lock()) {
        ListEvent unselected(ListEvent::UNSELECTED, previous.get());
        previous->dispatchEvent(unselected);
    }
    m_selected = keepCandidate;
    ListEvent selected(ListEvent::SELECTED, candidate);
    candidate->dispatchEvent(selected);
    ListEvent changed(ListEvent::LISTELEMENT_SELECTED, candidate);
    dispatchEvent(changed);
}

} // namespace ui
