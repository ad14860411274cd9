#include "ui/qtdialogs.hpp"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace trevalon;

TEST(QtDialogs, TheNameBoxTakesNoMoreCharactersThanTheFieldKeeps) {
    ui::QtDialogs dialogs;
    int maxlength = -1;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        maxlength = edit->maxLength();
        QTest::keyClicks(edit, "Kestmoor Farms and Stables of the North");
        box->accept();
    });
    const auto typed = dialogs.inputname("What is your stables name", 25);
    EXPECT_EQ(maxlength, 25);
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(*typed, "Kestmoor Farms and Stable");
}
