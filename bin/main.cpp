#include "ui/app.hpp"

int main(int argc, char** argv) { return trevalon::ui::rungame(argc, argv); }
