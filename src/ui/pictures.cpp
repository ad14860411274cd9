#include "ui/pictures.hpp"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace, so it is called from here.
static void registerpictures() { Q_INIT_RESOURCE(pictures); }

namespace trevalon::ui {

void loadpictures() {
    static const bool done = (registerpictures(), true);
    (void)done;
}

}  // namespace trevalon::ui
