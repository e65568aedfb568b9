/*
 * Shows the box through the pop-up manager and checks its labels, the focus, the length limit and
 * the label's height.
 */
#include "ui/boxes/AlertInputTxt.h"

#include "ui/boxes/testing/BoxFixture.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using AlertInputFixture = testing::BoxFixture;

TEST_F(AlertInputFixture, TakesTheFocusAndFortyCharactersAtMost)
{
    auto box = std::make_shared<AlertInputTxt>();
    EXPECT_EQ(box->btn_ok->label(), "确定");
    EXPECT_EQ(box->btn_clear->label(), "");
    box->txt_message->setText("旧的宣言");
    app->popupManager().addPopUp(box);
    EXPECT_EQ(kit.stage().focus(), box->txt_message.get());
    // Selecting the old text lets the typing replace it; the 45 typed characters are then cut at
    // 40.
    box->txt_message->setSelection(0, box->txt_message->length());
    kit.type("我们的目标是冠军！我们的目标是冠军！我们的目标是冠军！我们的目标是冠军！我们的目标是冠军！");
    EXPECT_EQ(box->txt_message->length(), 40);
    // The OK label keeps its whole text height inside its field.
    const auto& label = *box->btn_ok->_text;
    EXPECT_GE(label.height(), label.textHeight()) << label.y() << " " << label.textHeight();
}

} // namespace
} // namespace ui
