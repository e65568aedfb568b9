// The shortcut bar over the main screen: the side features' buttons, the
// activities and settings buttons and the online reward. Built once with the
// main screen and reused. For now it holds nothing: the bar's buttons and
// the online reward come with the missions.
#pragma once

#include "ui/components/Canvas.h"

#include <string_view>

namespace mainscreen {

class MainKuoZhanFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.mainInterface::MainKuoZhanFrame";

    MainKuoZhanFrame()
        : Canvas(kQualifiedName)
    {
        setName("MainKuoZhanFrame");
    }
};

} // namespace mainscreen
