/*
 * Builds the QApplication before the window, as Qt widgets require, then runs the event loop.
 */
#include <QApplication>

#include "app/window/mainwindow.h"
#include "app/window/zapusk.h"

int main(int argc, char *argv[])
{
    podgotovit_zapusk();
    QApplication a(argc, argv);
    nastroit_prilozhenie();
    MainWindow w;
    w.show();
    okno_pokazano();
    return a.exec();
}
