#include <QApplication>
#include <QFont>

#include "app/window/mainwindow.h"

int main(int argc, char *argv[])
{
    // Font point sizes are turned into pixels at 96 dpi; the screen's logical dpi is still read for the window size.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication a(argc, argv);
    // The form is laid out for a 9 pt Arial-sized font (Liberation Sans on Linux); wider desktop
    // defaults would cut its two-line captions.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
    MainWindow w;
    w.show();
    return a.exec();
}
