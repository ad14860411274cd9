#pragma once
// The record book: the fastest pacer and trotter ever timed at the raceway. It opens over the
// window that asked for it (the hub), which stays as it was, and closes by its close box.
#include "records/recordbook.hpp"
#include "ui/navigator.hpp"

#include <QLabel>
#include <QWidget>

namespace trevalon::ui {

class frmRecords : public QWidget {
    Q_OBJECT
public:
    // A top-level window of its own: it opens over the window that asked for it and stands
    // until it is closed.
    explicit frmRecords(GameContext& ctx);
    void load();

    // Pacer column.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    // Trotter column.
    QLabel* Label10;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;

private:
    friend frmRecords* showrecords(GameContext& ctx, QWidget* opener);
    GameContext& ctx_;
};

// Opens the record book over `opener`, at its own size, in the middle of the opener. Gives
// nothing when records.out could not be read (the game has ended).
frmRecords* showrecords(GameContext& ctx, QWidget* opener);

}  // namespace trevalon::ui
