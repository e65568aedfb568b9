// Tests: library pictures made on the spot and served by name through the
// toolkit's picture lookup, so no binary fixture is kept. Installs itself
// for its lifetime; names it does not hold are counted as misses.
#pragma once

#include "platform/display/BitmapData.h"
#include "ui/components/Toolkit.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui::testing {

class PictureBook {
public:
    PictureBook()
    {
        Toolkit::setPictureLookup([this](std::string_view name) -> BitmapDataRef {
            auto found = m_pictures.find(std::string(name));
            if (found == m_pictures.end()) {
                m_misses.emplace_back(name);
                return nullptr;
            }
            return found->second;
        });
    }
    ~PictureBook() { Toolkit::setPictureLookup(nullptr); }
    PictureBook(const PictureBook&) = delete;
    PictureBook& operator=(const PictureBook&) = delete;

    // A solid picture (0xAARRGGBB).
    BitmapDataRef add(const std::string& name, int width, int height, uint32_t argb)
    {
        auto picture = platform::display::BitmapData::create(width, height, true, argb);
        m_pictures[name] = picture;
        return picture;
    }
    // A picture whose left half is LEFT and right half RIGHT, to see tiling.
    BitmapDataRef addHalves(const std::string& name, int width, int height, uint32_t left, uint32_t right)
    {
        auto picture = add(name, width, height, left);
        picture->fillRect({double(width / 2), 0, double(width - width / 2), double(height)}, right);
        return picture;
    }
    const std::vector<std::string>& misses() const { return m_misses; }

private:
    std::map<std::string, BitmapDataRef> m_pictures;
    std::vector<std::string> m_misses;
};

} // namespace ui::testing
