/*
 * Builds the registration screen as three like rows, each with a label, a background, an input
 * field and a hint, and two buttons below them. The rows come from one loop over parallel arrays,
 * which also stores the widgets in the public members. The hints start empty; their texts and
 * colours are set later through setHint.
 */
#include "modules/account/RegisterFrame.h"

#include "modules/account/names.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace account {

using namespace platform::display;

namespace {

constexpr double kFieldX = 330;
constexpr double kFirstY = 230;
constexpr double kGap = 70;

} // namespace

RegisterFrame::RegisterFrame()
{
    setName("RegisterFrame");
}

// Colour and text are set together, so a hint does not keep the red or green of an earlier
// verdict.
void RegisterFrame::setHint(TextField& hint, std::string_view text, uint32_t color)
{
    hint.setTextColor(color);
    hint.setText(text);
}

void RegisterFrame::onBuild()
{
    ui::addPicture(*this, "RegeistFrameBg");
    const char* labels[] = {"账号", "密码", "确认密码"};
    const std::string_view fieldNames[] = {names::regName, names::regPassword, names::regRepeat};
    const std::string_view hintNames[] = {names::regNameHint, names::regPasswordHint, names::regRepeatHint};
    // Addresses of the members, so that the loop can fill them by index. The five arrays must keep
    // the same order, and a further row needs an entry in each as well as a higher loop bound.
    std::shared_ptr<TextField>* fields[] = {&txt_name, &txt_password, &txt_repassword};
    std::shared_ptr<TextField>* hints[] = {&hint_name, &hint_password, &hint_repassword};
    for (int i = 0; i < 3; ++i) {
        // The rows lie at y = 230, 300 and 370, with each hint at x = 330 + 290 = 620, past the
        // field's right edge at 590.
        const double y = kFirstY + i * kGap;
        ui::addLabel(*this, labels[i], kFieldX - 130, y + 6, 22, 0xFFFFFF);
        ui::addPicture(*this, "loginFrameInputBg", kFieldX - 8, y - 6);
        // The limit of 12 matches the upper length that the checks in RegisterMed accept.
        auto field = ui::DastroComponent::addInputTextField(this,
            {.x = kFieldX,
                .y = y,
                .width = 260,
                .height = 40,
                .size = 30,
                .color = 0x2B2B2B,
                .maxChars = 12});
        field->setName(std::string(fieldNames[i]));
        *fields[i] = field;
        *hints[i] = ui::addLabel(*this, "", kFieldX + 290, y + 10, 18, 0xFFFFFF, hintNames[i]);
    }
    txt_password->setDisplayAsPassword(true);
    txt_repassword->setDisplayAsPassword(true);
    btn_back = ui::DastroComponent::createButton(this,
        {.x = 300, .y = 470, .width = 120, .height = 44, .skin = "regeistBack", .label = "返回", .size = 20});
    btn_back->setName(std::string(names::regBack));
    btn_register = ui::DastroComponent::createButton(this,
        {.x = 540, .y = 470, .width = 120, .height = 44, .skin = "CreateId", .label = "注册", .size = 20});
    btn_register->setName(std::string(names::regSubmit));
}

} // namespace account
