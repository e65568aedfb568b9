/*
 * Turns asset instances into display objects, converting each picture's pixels once. build()
 * chooses by the instance's kind and, for a display class, calls buildChild() for each child,
 * which calls build() again for nested instances. Both take their pixels from two caches, one by
 * picture and one by clip, that grow for as long as the builder lives.
 */
#include "platform/media/AssetDisplayBuilder.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {

std::shared_ptr<display::BitmapData> AssetDisplayBuilder::bitmapData(const SharedPicture& picture)
{
    if (!picture)
        return nullptr;
    // The key is an address, so the entry must hold the picture: if it were freed, a new picture
    // at the same address would be given the old pixels. Each caller gets the same BitmapData, so
    // a change to it shows wherever it is used.
    auto& entry = m_pixels[picture.get()];
    if (!entry.bitmap) {
        entry.picture = picture;
        entry.bitmap = display::BitmapData::fromPremultiplied(static_cast<int>(picture->width),
            static_cast<int>(picture->height), picture->pixels.data(), static_cast<int>(picture->stride()));
    }
    return entry.bitmap;
}

const std::vector<std::shared_ptr<display::BitmapData>>& AssetDisplayBuilder::frames(
    const std::shared_ptr<const ClipFrames>& clip)
{
    static const std::vector<std::shared_ptr<display::BitmapData>> kNone;
    if (!clip)
        return kNone;
    auto& entry = m_frames[clip.get()];
    // Tests the clip and not the list, so a clip without frames is also handled only once. The
    // returned reference stays good as the cache grows, since an unordered_map does not move its
    // elements.
    if (!entry.clip) {
        entry.clip = clip;
        auto sheet = bitmapData(clip->sheet);
        for (const FrameRect& r : clip->frames) {
            // Without a sheet each frame becomes a null, which keeps positions in step with the
            // clip's frames.
            entry.bitmaps.push_back(sheet
                    ? sheet->subRect({double(r.x), double(r.y), double(r.width), double(r.height)})
                    : nullptr);
        }
    }
    return entry.bitmaps;
}

std::shared_ptr<display::DisplayObject> AssetDisplayBuilder::build(const AssetInstance& instance)
{
    switch (instance.kind) {
    case AssetKind::Bitmap:
        return std::make_shared<display::Bitmap>(bitmapData(instance.picture));
    case AssetKind::Clip: {
        const auto& bitmaps = frames(instance.clip);
        return std::make_shared<display::Bitmap>(bitmaps.empty() ? nullptr : bitmaps.front());
    }
    case AssetKind::DisplayClass: {
        auto sprite = std::make_shared<display::Sprite>();
        for (const ChildInstance& child : instance.children) {
            // A sound or a child without an instance gives null and is skipped, so a sprite may
            // have fewer children than its instance. Adding in list order keeps the first child
            // lowest.
            if (auto made = buildChild(child))
                sprite->addChild(std::move(made));
        }
        return sprite;
    }
    case AssetKind::Sound:
        break;
    }
    return nullptr;
}

std::shared_ptr<display::DisplayObject> AssetDisplayBuilder::buildChild(const ChildInstance& child)
{
    std::shared_ptr<display::DisplayObject> made;
    switch (child.type) {
    case ChildType::Bitmap:
    // The nested instance's own kind decides what is built, not the child's type.
    case ChildType::Class:
        if (child.instance)
            made = build(*child.instance);
        break;
    case ChildType::Text: {
        auto field = std::make_shared<display::TextField>();
        const TextSpec& t = child.text;
        display::TextAlign align = t.align == TextAlign::Center ? display::TextAlign::Center
            : t.align == TextAlign::Right                       ? display::TextAlign::Right
                                                                : display::TextAlign::Left;
        display::TextFormat format;
        format.size = t.size;
        format.color = t.color;
        format.bold = t.bold;
        format.align = align;
        field->setDefaultTextFormat(format);
        field->setWidth(t.width);
        field->setHeight(t.height);
        field->setSelectable(false);
        field->setText(t.text);
        made = field;
        break;
    }
    case ChildType::Shape: {
        auto shape = std::make_shared<display::Shape>();
        const ShapeSpec& s = child.shape;
        display::Graphics& g = shape->graphics();
        // No line colour means that no line style is set, and the shape is only filled.
        if (s.lineColor)
            g.lineStyle(s.lineWidth, *s.lineColor);
        g.beginFill(s.fill, s.fillAlpha);
        switch (s.kind) {
        case ShapeKind::Rect:
            g.drawRect(0, 0, s.width, s.height);
            break;
        case ShapeKind::RoundRect:
            // The corner argument is twice the radius: a radius of 8 is passed as 16.
            g.drawRoundRect(0, 0, s.width, s.height, s.radius * 2);
            break;
        case ShapeKind::Ellipse:
            g.drawEllipse(0, 0, s.width, s.height);
            break;
        }
        g.endFill();
        made = shape;
        break;
    }
    }
    // Shapes are drawn from 0,0 and placed only here. An object built directly by build() gets
    // neither name nor position, as those belong to the child entry.
    if (made) {
        made->setName(child.name);
        made->setX(child.x);
        made->setY(child.y);
    }
    return made;
}

} // namespace platform
