#include "ui/app.hpp"
#include "ui/pictures.hpp"

#include <QApplication>

namespace trevalon::ui {

int rungame(int argc, char** argv) {
    QApplication app(argc, argv);
    loadpictures();
    return 0;
}

}  // namespace trevalon::ui
