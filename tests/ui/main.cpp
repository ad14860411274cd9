#include "ui/pictures.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The offscreen platform offers the two screens every window is checked on: the smallest
// screen the game supports, first and so the primary one, and a common large one beside it.
QByteArray offscreenwithscreens() {
    const QString path = QDir::temp().filePath(QString("trevalon-screens-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "offscreen";
    file.write(R"({"screens": [
        {"name": "Small", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Large", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    return "offscreen:configfile=" + QFile::encodeName(path);
}

}  // namespace

// The window tests share one application object; they run on Qt's offscreen platform.
int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() || platform == "offscreen" ? offscreenwithscreens() : platform);
    QApplication app(argc, argv);
    trevalon::ui::loadpictures();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:configfile="))
        QFile::remove(QFile::decodeName(qgetenv("QT_QPA_PLATFORM").mid(21)));
    return result;
}
