/*
 * Shows a picture with a line of text centred below it; setValue fills both from one Value.
 */
#include "modules/missions/MissionPkgElements.h"

#include "shell/records/GameConfig.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace missions {

MissionPkgElements::MissionPkgElements(ui::FixedList&, ui::PictureKit& pictures)
    : IListElement("MissionPkgElements")
    , m_pictures(pictures)
    , m_picture(std::make_shared<ui::MxBitmap>())
{
    setName("MissionPkgElements");
    m_picture->setSize(kPictureSize, kPictureSize);
    addChild(m_picture);
    m_text = ui::addLabel(*this, "", 0, kPictureSize + 4, 14, 0xFFFFFF);
}

void MissionPkgElements::setValue(const platform::Value& data)
{
    m_text->setText(data["text"].toString());
    // Centred under the picture.
    m_text->setX((kPictureSize - m_text->width()) / 2);
    // Without a loader the text still changes and no picture is requested.
    if (auto* loader = m_pictures.bitmapLoader())
        loader->load(shell::GameConfig::resourcePath + data["file"].toString(), m_picture);
}

} // namespace missions
