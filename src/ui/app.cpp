#include "ui/app.hpp"

#include <QApplication>

namespace trevalon::ui {

int rungame(int argc, char** argv) {
    QApplication app(argc, argv);
    return 0;
}

}  // namespace trevalon::ui
