#pragma once

namespace trevalon::ui {

// The window pictures are compiled into the ui library (assets/pictures.qrc, prefix
// /pictures: ":/pictures/hub_background.png", ":/pictures/notice.png"). A static library's
// resources are only linked in when registered, so the program and the window tests call
// this once after creating the application; further calls do nothing.
void loadpictures();

}  // namespace trevalon::ui
