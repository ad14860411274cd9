#pragma once
// Small widgets the game's windows share.
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace trevalon::ui {

// The game uses labels as buttons: a click on the label carries out its action.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A window area that paints its picture scaled to fill it.
class PictureBackground : public QWidget {
    Q_OBJECT
public:
    explicit PictureBackground(const QString& resource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// Windows-1252 bytes of the game to what a label shows, and back.
QString shown(const std::string& cp1252);

}  // namespace trevalon::ui
