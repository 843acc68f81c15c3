#include <QApplication>

#include "mainwindow.h"

int main(int argc, char *argv[])
{
    // Font point sizes are turned into pixels at 96 dpi; the screen's logical dpi is still read for the window size.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication a(argc, argv);
    MainWindow w;
    w.show();
    return a.exec();
}
