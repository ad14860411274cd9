#include "ui/qtdialogs.hpp"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace trevalon;

namespace {

// A test before this one may have ended the game, and the exit it asked for stays standing in
// the thread until an application loop runs: a modal box's own loop would end on it at once.
// One turn of the application's loop clears it.
void clearendedgame() {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

}  // namespace

TEST(QtDialogs, TheNameBoxTakesNoMoreCharactersThanTheFieldKeeps) {
    clearendedgame();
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
